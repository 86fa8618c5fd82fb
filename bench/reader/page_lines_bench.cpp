// The loader's line transforms and the full-text highlighter over a 5 MB lesson, each beside the code
// page 936 decoding of the same bytes, which every load pays anyway.

#include "platform/cp936.h"
#include "reader/full_text_search.h"
#include "reader/page_lines.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr qsizetype documentBytes = 5 * 1000 * 1000;

QStringList lessonLines()
{
    const QStringList sample{QStringLiteral("Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。"),
                             QStringLiteral("<p>Every morning the <b>cat</b> sits by the window &amp; waits."),
                             QString()};
    QStringList lines;
    qsizetype bytes = 0;
    for (int i = 0; bytes < documentBytes; ++i) {
        lines << sample[i % sample.size()];
        bytes += lines.last().toLocal8Bit().size() + 2;
    }
    return lines;
}

struct LessonFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("lesson.txt"));
    qint64 bytes = 0;
    LessonFile()
    {
        platform::writeCp936Lines(path, lessonLines());
        bytes = QFileInfo(path).size();
    }
};

const LessonFile& lesson()
{
    static const LessonFile file;
    return file;
}

void BM_DecodeOnly(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::readCp936Lines(lesson().path));
    state.SetBytesProcessed(state.iterations() * lesson().bytes);
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

void BM_LoaderTransform(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reader::pageContent(*reader::readDocumentLines(lesson().path)));
    state.SetBytesProcessed(state.iterations() * lesson().bytes);
}
BENCHMARK(BM_LoaderTransform)->Unit(benchmark::kMillisecond);

void BM_FullTextHighlight(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(reader::searchFullText(lesson().path, QStringLiteral("cat"), false, true));
    state.SetBytesProcessed(state.iterations() * lesson().bytes);
}
BENCHMARK(BM_FullTextHighlight)->Unit(benchmark::kMillisecond);

} // namespace
