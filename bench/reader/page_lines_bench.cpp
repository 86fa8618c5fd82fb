// The loader from file to page bytes (the page content as UTF-8, as the page scheme serves it) over a
// lesson just under the reader's size ceiling, against `iconv -f GBK -t UTF-8` converting the same
// file in the same run, and against the line-list loader the one-pass loader replaced. Two lessons: one
// in words (English, Chinese, markup) and one of empty lines, where the page grows most per file byte.
// The file is read once before timing, so every side reads it from a warm cache. iconv is spawned per
// run and writes to /dev/null; BM_Baseline_IconvStartOnly gives the part of its time that is the
// spawn alone.

#include "bench/reader/loader_lessons.h"
#include "reader/full_text_search.h"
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

void BM_FileToPageBytes(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray page = reader::readPageContent(file.path).value().toUtf8();
        benchmark::DoNotOptimize(page.data());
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
        benchmark::DoNotOptimize(reader::searchFullText(file.path, QStringLiteral("cat"), false, true));
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(BM_FullTextHighlight)->Unit(benchmark::kMillisecond);

} // namespace
