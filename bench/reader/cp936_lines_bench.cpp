// The lesson file read and cut into lines of text, as the loader does before it makes the page, against
// the converter-driven splitter the table decoder replaced and against `iconv -f GBK -t UTF-8`
// converting the same file (BM_Baseline_Iconv, in the same run). Each side reads the file from the
// warm cache; visiting a line only reads its first unit and length.

#include "bench/reader/loader_lessons.h"
#include "platform/cp936.h"
#include "platform/regular_file.h"
#include "tests/platform/converter_cp936.h"

#include <benchmark/benchmark.h>

namespace
{

using loader_lessons::label;
using loader_lessons::lesson;
using loader_lessons::LessonFile;

// Cuts the lesson's bytes, held in memory, or as read from the file on each run, into lines.
template <typename Splitter> void cutLines(benchmark::State& state, bool fromFile, Splitter split)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray bytes =
            fromFile ? platform::readRegularFile(file.path, file.bytes.size()).bytes : file.bytes;
        char16_t touched = 0;
        split(bytes, [&touched](QStringView line) {
            touched += char16_t(line.size());
            if (!line.isEmpty())
                touched += line.front().unicode();
            return true;
        });
        benchmark::DoNotOptimize(touched);
    }
    label(state, file);
}

// The lambda goes to the line reader as it is, inline; the old splitter took a std::function.
const auto tableLines = [](QByteArrayView bytes, auto&& visit) { platform::forEachCp936Line(bytes, visit); };
const auto converterLines = [](QByteArrayView bytes, auto&& visit) {
    converter_cp936::forEachLine(bytes, visit);
};

void BM_Cp936Lines(benchmark::State& state)
{
    cutLines(state, false, tableLines);
}
BENCHMARK(BM_Cp936Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Baseline_ConverterCp936Lines(benchmark::State& state)
{
    cutLines(state, false, converterLines);
}
BENCHMARK(BM_Baseline_ConverterCp936Lines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Cp936LinesFromFile(benchmark::State& state)
{
    cutLines(state, true, tableLines);
}
BENCHMARK(BM_Cp936LinesFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Baseline_ConverterCp936LinesFromFile(benchmark::State& state)
{
    cutLines(state, true, converterLines);
}
BENCHMARK(BM_Baseline_ConverterCp936LinesFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
