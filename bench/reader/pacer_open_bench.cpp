// The reading pacer opening a generated 1 GB text file of 10 million lines: from the open to the first page
// shown, with the longest time the window's thread kept the window waiting (a frame probe), beside `wc -l`
// counting the same file and the pacer's count run on the window's own thread, in the same run. The file is
// written into /tmp, warm in the page cache, and removed when the run ends.

#include "bench/support/frame_probe.h"

#include "reader/reading_pacer.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

namespace
{

struct GigabyteFile {
    QString path = QStringLiteral("/tmp/zendrel-pacer-bench-%1.txt").arg(getpid());

    GigabyteFile()
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        std::string line =
            "A line of the practice text, long enough to be read in one run of the band \xB5\xDA\xBF\xCE.";
        line.resize(98, ' ');
        line += "\r\n";
        std::string chunk;
        for (int n = 0; n < 40000; ++n)
            chunk += line;
        for (int block = 0; block < 250; ++block)
            out.write(chunk.data(), std::streamsize(chunk.size()));
    }
    ~GigabyteFile() { QFile::remove(path); }
};

const QString& gigabyteFile()
{
    static GigabyteFile file;
    return file.path;
}

void PacerOpensGigabyteFile(benchmark::State& state)
{
    benchsupport::ensureApplication();
    const QString path = gigabyteFile();
    reader::ReadingPacer window;
    window.show();
    QSignalSpy opened(&window, &reader::ReadingPacer::fileOpened);
    benchsupport::FrameProbe probe;
    double longestFrame = 0;
    for (auto _ : state) {
        opened.clear();
        probe.start();
        window.openFile(path);
        if (!benchsupport::runEventsUntil([&] { return !opened.isEmpty(); }) ||
            !opened.first().at(0).toBool()) {
            state.SkipWithError("the file did not open");
            return;
        }
        QApplication::processEvents(); // the page drawn
        longestFrame = std::max(longestFrame, probe.longestGapMs());
    }
    state.counters["longest_frame_ms"] = longestFrame;
    state.counters["lines"] = double(window.logic().lineCount);
}

/// The same count on the window's thread, as the pacer did it: the window waits all of it.
void PacerCountOnWindowThread(benchmark::State& state)
{
    const QString path = gigabyteFile();
    reader::PacerLogic pacer([](const QString& text) { return int(text.size()) * 100; });
    for (auto _ : state)
        benchmark::DoNotOptimize(pacer.open(path));
}

void WcCountsLines(benchmark::State& state)
{
    const QString path = gigabyteFile();
    for (auto _ : state) {
        QProcess wc;
        wc.start(QStringLiteral("wc"), {QStringLiteral("-l"), path});
        wc.waitForFinished(-1);
        benchmark::DoNotOptimize(wc.readAllStandardOutput());
    }
}

BENCHMARK(WcCountsLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PacerCountOnWindowThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PacerOpensGigabyteFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
