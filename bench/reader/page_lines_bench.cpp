// The loader over a lesson just under the reader's size ceiling, against `iconv -f GBK -t UTF-8`
// converting the same file in the same run, and against the line-list loader the one-pass loader
// replaced. BM_FileToHeldTextAndBlocks is what the thread that reads a lesson does before the page gets
// the whole of it: the file read, made into the text the page holds and cut into the page's blocks.
// BM_FileToPageBytes adds the markup of every block as the page scheme serves it (UTF-8), as if the
// learner scrolled through the whole lesson: the same output iconv makes, and more. Three lessons: one in
// words (English, Chinese, markup), one of empty lines, where the page grows most per file byte, and one of
// long lines (paragraphs of some 16 KB). The loader and iconv get the same file's bytes.
// Warm: the file read once before, so every side reads it from the page cache. Cold: a new process
// reading the file dropped from the page cache (posix_fadvise DONTNEED after writing it out), as the first
// lesson opened after the program starts: this program started again with --cold-held-text=<file>,
// timing itself from its first read; beside iconv started on the file dropped the same way. iconv is
// spawned per run and writes to /dev/null; BM_Baseline_IconvStartOnly gives the part of its time that is
// the spawn alone. Each is given by the spread of ten runs (the cold ones seven).
// Run it as it is, no display or sound server needed: build/bench/reader_bench

#include "bench/reader/loader_lessons.h"
#include "bench/support/page_cache.h"
#include "bench/support/run_statistics.h"
#include "platform/regular_file.h"
#include "reader/full_text_search.h"
#include "reader/library_file.h"
#include "reader/page_blocks.h"
#include "reader/page_lines.h"
#include "tests/reader/line_list_page.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace
{

using loader_lessons::iconvSeconds;
using loader_lessons::label;
using loader_lessons::lesson;
using loader_lessons::LessonFile;

void spread(benchmark::internal::Benchmark* bench)
{
    bench_runs::withSpread(bench);
}

void coldSpread(benchmark::internal::Benchmark* bench)
{
    bench_runs::withSpread(bench->UseManualTime()->Unit(benchmark::kMillisecond), 7);
}

reader::PageBlocks fileToBlocks(const QString& path)
{
    return *reader::readDocumentBlocks(platform::RegularFile(path, reader::kDocumentSizeCeiling), false);
}

void BM_FileToHeldTextAndBlocks(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fileToBlocks(file.path).count());
    label(state, file);
}
BENCHMARK(BM_FileToHeldTextAndBlocks)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Apply(spread);

void BM_FileToHeldTextAndBlocks_Cold(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        desktop::dropFromPageCache(file.path);
        QProcess cold;
        cold.start(QCoreApplication::applicationFilePath(), {u"--cold-held-text="_qs + file.path});
        cold.waitForFinished(60000);
        bool read = false;
        const double ms = QString::fromLatin1(cold.readAllStandardOutput()).trimmed().toDouble(&read);
        if (!read) {
            state.SkipWithError("the cold run gave no time");
            return;
        }
        state.SetIterationTime(ms / 1000);
    }
    label(state, file);
}
BENCHMARK(BM_FileToHeldTextAndBlocks_Cold)->Arg(0)->Arg(1)->Arg(2)->Apply(coldSpread);

void BM_FileToPageBytes(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        const reader::PageBlocks blocks = fileToBlocks(file.path);
        qsizetype served = 0;
        for (int index = 0; index < blocks.count(); ++index)
            served += blocks.html(index).toUtf8().size();
        benchmark::DoNotOptimize(served);
    }
    label(state, file);
}
BENCHMARK(BM_FileToPageBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(spread);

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
BENCHMARK(BM_Baseline_LineListLoader)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Apply(spread);

void BM_Baseline_Iconv(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(iconvSeconds(file.path));
    label(state, file);
}
BENCHMARK(BM_Baseline_Iconv)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Apply(spread);

void BM_Baseline_Iconv_Cold(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        desktop::dropFromPageCache(file.path);
        state.SetIterationTime(iconvSeconds(file.path));
    }
    label(state, file);
}
BENCHMARK(BM_Baseline_Iconv_Cold)->Arg(0)->Arg(1)->Arg(2)->Apply(coldSpread);

void BM_Baseline_IconvStartOnly(benchmark::State& state)
{
    static const LessonFile empty{QByteArray()};
    for (auto _ : state)
        state.SetIterationTime(iconvSeconds(empty.path));
}
BENCHMARK(BM_Baseline_IconvStartOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(spread);

void BM_FullTextHighlight(benchmark::State& state)
{
    const LessonFile& file = lesson(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            reader::searchFullText(platform::RegularFile(file.path, reader::kDocumentSizeCeiling), false,
                                   QStringLiteral("cat"), false, true));
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(BM_FullTextHighlight)->Unit(benchmark::kMillisecond)->Apply(spread);

} // namespace
