// What a lesson costs the program's own memory while it is opened: the file's bytes, the text the page
// holds, its blocks and the page as the page scheme serves it (UTF-8: the first blocks and
// the sizes of the later ones), for 4 MB of empty lines against 4 MB of text lines in words, the
// fair baseline of a lesson of the same size. The counters give the bytes held per byte of the file,
// taken from the allocator while all of them are alive (held_while_loading) and once the file's bytes
// are gone (held_while_shown).

#include "platform/cp936.h"
#include "platform/regular_file.h"
#include "reader/library_file.h"
#include "reader/page_blocks.h"
#include "reader/page_lines.h"
#include "reader/page_template.h"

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
        platform::FileBytes file = platform::readRegularFile(path, reader::kDocumentSizeCeiling);
        const reader::PageBlocks blocks(
            std::make_shared<const reader::DocumentText>(reader::documentTextOf(file.bytes, false).value()));
        // As the page scheme keeps it.
        QByteArray served = reader::composeBlockPage(QString(), blocks, {}, 2).toUtf8();
        served.squeeze();
        loading = double(heapInUse() - before);
        file = {};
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
