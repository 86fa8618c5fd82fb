// What a lesson costs the program's own memory while it is opened: the page content and the page as
// the page scheme holds it (UTF-8), for 4 MB of empty lines against 4 MB of text lines in words, the
// fair baseline of a lesson of the same size. The counters give the bytes held per byte of the file,
// taken from the allocator while both are alive (held_while_loading) and once the content is gone
// and only the served page stays (held_while_shown).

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
    double loading = 0;
    double shown = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        std::optional<QString> content = reader::readPageContent(path);
        // As the page scheme keeps it.
        QByteArray served = content.value().toUtf8();
        served.squeeze();
        loading = double(heapInUse() - before);
        content.reset();
        shown = double(heapInUse() - before);
        benchmark::DoNotOptimize(served.data());
    }
    state.counters["held_while_loading_per_file_byte"] = loading / double(bytes.size());
    state.counters["held_while_shown_per_file_byte"] = shown / double(bytes.size());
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
