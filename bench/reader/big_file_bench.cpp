// The big-file viewer over a generated 1 GB file of 10 million lines: how fast it indexes the file beside
// `wc -l` counting the same file, and how long showing the page at a line takes (index seek, block read,
// decoding, and the text box taking the page). Cold runs drop the page cache first when the system lets
// us; the file is written into /tmp and removed when the run ends. And the viewer window opening that file
// beside a sparse 5 GB file without a line feed: the time to its first page and the longest time its
// window thread went without answering meanwhile.

#include "reader/big_file_index.h"
#include "reader/big_file_pages.h"
#include "reader/big_file_viewer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace
{

constexpr qint64 kLines = 10'000'000;
constexpr int kLineBytes = 100; // with its CR LF

struct BigFile {
    QString path = QStringLiteral("/tmp/zendrel-big-file-bench-%1.txt").arg(getpid());
    qint64 bytes = 0;

    BigFile()
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        // Mixed English and code page 936 Chinese ("第" "课"), as the learners' files are.
        const std::string filler = "The quick brown fox jumps over the lazy dog \xB5\xDA\xBF\xCE and runs "
                                   "far away, then it comes back home.";
        std::string chunk;
        char number[16];
        for (qint64 n = 1; n <= kLines; ++n) {
            std::snprintf(number, sizeof number, "%09lld ", static_cast<long long>(n));
            chunk += number;
            chunk.append(filler, 0, kLineBytes - 2 - 10);
            chunk += "\r\n";
            if (chunk.size() >= (1u << 22)) {
                out.write(chunk.data(), std::streamsize(chunk.size()));
                chunk.clear();
            }
        }
        out.write(chunk.data(), std::streamsize(chunk.size()));
        out.close();
        bytes = QFile(path).size();
    }
    ~BigFile() { QFile::remove(path); }
};

BigFile& bigFile()
{
    static BigFile file;
    return file;
}

const reader::BigFileIndex& sharedIndex()
{
    static const reader::BigFileIndex index = *reader::indexBigFile(bigFile().path);
    return index;
}

bool dropPageCache()
{
    ::sync();
    QFile control(QStringLiteral("/proc/sys/vm/drop_caches"));
    return control.open(QIODevice::WriteOnly) && control.write("3\n") == 2;
}

/// Pauses the clock for a cold run; skips the run when the cache cannot be dropped.
bool prepare(benchmark::State& state, bool cold)
{
    if (!cold)
        return true;
    state.PauseTiming();
    const bool dropped = dropPageCache();
    state.ResumeTiming();
    if (!dropped)
        state.SkipWithError("the page cache cannot be dropped here: warm runs only");
    return dropped;
}

void BM_IndexFile(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    for (auto _ : state) {
        if (!prepare(state, cold))
            break;
        const auto index = reader::indexBigFile(bigFile().path);
        if (!index || index->lineCount != kLines)
            state.SkipWithError("wrong line count");
    }
    state.SetBytesProcessed(state.iterations() * bigFile().bytes);
    state.counters["index_KiB"] =
        double(sharedIndex().marks.size() * sizeof(reader::BigFileIndex::Mark)) / 1024;
}
BENCHMARK(BM_IndexFile)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The baseline: coreutils counting the lines of the same file.
void BM_WcLines(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    for (auto _ : state) {
        if (!prepare(state, cold))
            break;
        QProcess wc;
        wc.start(QStringLiteral("wc"), {QStringLiteral("-l"), bigFile().path});
        wc.waitForFinished(-1);
        if (wc.readAllStandardOutput().split(' ').value(0).toLongLong() != kLines)
            state.SkipWithError("wc counted otherwise");
    }
    state.SetBytesProcessed(state.iterations() * bigFile().bytes);
}
BENCHMARK(BM_WcLines)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Showing the page at a line of a freshly opened file: nothing cached but the index, so the page needs one
// seek and one block (or one direct read) and the text box takes the 60 lines.
void BM_ShowPageAtLine(benchmark::State& state)
{
    const bool cold = state.range(0) != 0;
    const qint64 tops[] = {5'000'000, 9'999'000, 1'234'567, 7'654'940, 1, kLines, 42'000};
    QPlainTextEdit box;
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reader::BigFilePages pages;
        pages.setIndex(sharedIndex());
        const qint64 top = tops[next++ % std::size(tops)];
        state.ResumeTiming();
        if (!prepare(state, cold))
            break;
        const auto page = pages.pageAt(top);
        if (!page) {
            state.SkipWithError("no page");
            break;
        }
        box.setPlainText(page->text);
    }
}
BENCHMARK(BM_ShowPageAtLine)
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(14)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// A file of 5 GB holding no line feed: one line of words for its first megabyte, the rest a hole that
/// takes the disk nothing.
struct OneLineFile {
    QString path = QStringLiteral("/tmp/zendrel-one-line-bench-%1.txt").arg(getpid());

    OneLineFile()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            QByteArray words;
            while (words.size() < (1 << 20))
                words += "a line without an end, which goes on and on ";
            file.write(words);
            file.resize(qint64(5) << 30);
        }
    }
    ~OneLineFile() { QFile::remove(path); }
};

// The viewer window opening a file until its first page shows: the window thread's longest stretch
// without an answer (an idle timer that fires whenever the thread is free measures it), and the whole time.
// Arg 0: the 1 GB file of 10 million lines (the baseline); arg 1: the 5 GB line without a line feed.
void BM_ViewerWindowOpens(benchmark::State& state)
{
    static const OneLineFile oneLine;
    const QString path = state.range(0) ? oneLine.path : bigFile().path;
    double longestFrameMs = 0;
    for (auto _ : state) {
        reader::BigFileViewer window;
        window.show();
        QEventLoop loop;
        QObject::connect(&window, &reader::BigFileViewer::pageShown, &loop, &QEventLoop::quit);
        QObject::connect(&window, &reader::BigFileViewer::fileLoaded, &loop, [&loop](bool ok) {
            if (!ok)
                loop.quit();
        });
        QElapsedTimer sinceTick;
        QTimer idle;
        idle.setInterval(0);
        QObject::connect(&idle, &QTimer::timeout, &loop, [&] {
            longestFrameMs = std::max(longestFrameMs, double(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.restart();
        });
        QTimer::singleShot(0, &window, [&] {
            sinceTick.start();
            idle.start();
            window.openFile(path);
        });
        loop.exec();
        if (window.lineCount() != (state.range(0) ? 1 : kLines))
            state.SkipWithError("the file was not shown");
    }
    state.counters["longest_frame_ms"] = longestFrameMs;
}
BENCHMARK(BM_ViewerWindowOpens)
    ->ArgName("one_line_5GB")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bigFile();
    sharedIndex();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
