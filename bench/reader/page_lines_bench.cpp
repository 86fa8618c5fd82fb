// The loader over a lesson just under the reader's size ceiling, against `iconv -f GBK -t UTF-8`
// converting the same file in the same run, and against the line-list loader the one-pass loader
// replaced. BM_FileToHeldText is what the loader does before the whole lesson is on the page: the file
// read and turned into the text the page holds. BM_FileToPageBytes adds the markup of every block as
// the page scheme serves it (UTF-8), as if the learner scrolled through the whole lesson: the same
// output iconv makes, and more. Two lessons: one in words (English, Chinese, markup) and one of empty
// lines, where the page grows most per file byte. The file is read once before timing, so every side
// reads it from a warm cache. iconv is spawned per run and writes to /dev/null;
// BM_Baseline_IconvStartOnly gives the part of its time that is the spawn alone.

#include "bench/reader/loader_lessons.h"
#include "platform/regular_file.h"
#include "reader/full_text_search.h"
#include "reader/library_file.h"
#include "reader/page_blocks.h"
#include "reader/page_lines.h"
#include "tests/reader/line_list_page.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace
{

using loader_lessons::iconvSeconds;
using loader_lessons::label;
using loader_lessons::lesson;
using loader_lessons::LessonFile;

std::shared_ptr<const reader::DocumentText> heldText(const QString& path)
{
    const platform::FileBytes file = platform::readRegularFile(path, reader::kDocumentSizeCeiling);
    return std::make_shared<const reader::DocumentText>(reader::documentTextOf(file.bytes, false).value());
}

void BM_FileToHeldText(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(heldText(file.path)->text().data());
    label(state, file);
}
BENCHMARK(BM_FileToHeldText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FileToPageBytes(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        const reader::PageBlocks blocks(heldText(file.path));
        qsizetype served = 0;
        for (int index = 0; index < blocks.count(); ++index)
            served += blocks.html(index).toUtf8().size();
        benchmark::DoNotOptimize(served);
    }
    label(state, file);
}
BENCHMARK(BM_FileToPageBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Baseline_LineListLoader(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        QFile input(file.path);
        input.open(QIODevice::ReadOnly);
        const QByteArray page = line_list_page::page(input.readAll(), false).toUtf8();
        benchmark::DoNotOptimize(page.data());
    }
    label(state, file);
}
BENCHMARK(BM_Baseline_LineListLoader)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Baseline_Iconv(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(iconvSeconds(file.path));
    label(state, file);
}
BENCHMARK(BM_Baseline_Iconv)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Baseline_IconvStartOnly(benchmark::State& state)
{
    static const LessonFile empty{QByteArray()};
    for (auto _ : state)
        state.SetIterationTime(iconvSeconds(empty.path));
}
BENCHMARK(BM_Baseline_IconvStartOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullTextHighlight(benchmark::State& state)
{
    const LessonFile& file = lesson(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reader::searchFullText(platform::RegularFile(file.path, reader::kDocumentSizeCeiling), false,
                                   QStringLiteral("cat"), false, true));
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(BM_FullTextHighlight)->Unit(benchmark::kMillisecond);

} // namespace
