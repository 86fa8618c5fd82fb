// What a lesson costs the program's own memory while it is opened: the lines read, the page content
// and the page as the page scheme holds it (UTF-8), for 4 MB of empty lines against 4 MB of text
// lines in words, the fair baseline of a lesson of the same size. The counters give the bytes held
// per byte of the file, taken from the allocator while all three are alive.

#include "platform/cp936.h"
#include "reader/page_lines.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace
{

constexpr qsizetype lessonBytes = 4 * 1000 * 1000;

QByteArray emptyLines()
{
    QByteArray bytes;
    while (bytes.size() < lessonBytes)
        bytes += "\r\n";
    return bytes;
}

QByteArray wordLines()
{
    const QByteArray line = "Tom and his cat live in a small town by the sea.\r\n";
    QByteArray bytes;
    while (bytes.size() < lessonBytes)
        bytes += line;
    return bytes;
}

// Small blocks from the heap and large ones mapped on their own, both in use.
size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void measure(benchmark::State& state, const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lesson.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    double held = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        const std::optional<QStringList> lines = reader::readDocumentLines(path);
        const QString content = reader::pageContent(*lines);
        const QByteArray served = content.toUtf8();
        held = double(heapInUse() - before);
        benchmark::DoNotOptimize(served.data());
    }
    state.counters["held_bytes_per_file_byte"] = held / double(bytes.size());
    state.counters["file_lines"] = double(bytes.count('\n'));
}

void BM_OpenLessonOfEmptyLines(benchmark::State& state)
{
    measure(state, emptyLines());
}

void BM_Baseline_OpenLessonOfWords(benchmark::State& state)
{
    measure(state, wordLines());
}

} // namespace

BENCHMARK(BM_OpenLessonOfEmptyLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_OpenLessonOfWords)->Unit(benchmark::kMillisecond);
