// The word-list window choosing a course of 32 MB: a bank of ordinary entries (the baseline) beside a bank of
// nothing but line feeds, 32 million empty lines. Measured: from the choice to the bank taken, the longest
// time the window thread goes without answering (a frame probe; the bank is read on a thread of its own), the
// memory the loaded bank keeps (what the allocator holds after the choice beside before it) and the peak of
// the resident size while it loads. The banks are written into a temporary program folder and removed after.

#include "bench/process_memory.h"
#include "bench/support/frame_probe.h"
#include "ciphers/headword_coder.h"
#include "platform/program_state.h"
#include "wordlists/course_bank.h"
#include "wordlists/word_list_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace
{

constexpr qint64 kBankBytes = 32 * 1024 * 1024;
const QString kEntriesCourse = QStringLiteral("ordinary");
const QString kFeedsCourse = QStringLiteral("feeds");

/// The bytes the program's allocations hold now, in megabytes.
double heldMegabytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024 * 1024);
}

struct ProgramFolder {
    QTemporaryDir dir;

    ProgramFolder()
    {
        QDir().mkpath(dir.filePath(QStringLiteral("codText")));
        QByteArray entries;
        for (int i = 0; entries.size() < kBankBytes; ++i) {
            const QString word = QStringLiteral("word") + QString::number(i, 26).replace(u'0', u'z');
            entries += ciphers::encodeHeadwordWith(word, ciphers::courseHeadwordSet).toLatin1() +
                       "2]n. an ordinary entry of the bank, as long as most]]v. and a second sense3[w3:d\r\n";
        }
        write(kEntriesCourse, entries.left(kBankBytes));
        write(kFeedsCourse, QByteArray(kBankBytes, '\n'));
        platform::program::appFolder = dir.path();
    }

    void write(const QString& course, const QByteArray& bytes)
    {
        QFile file(wordlists::coursePathOf(dir.path(), course));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
};

ProgramFolder& programFolder()
{
    static ProgramFolder folder;
    return folder;
}

void BM_ChooseCourseOf32MB(benchmark::State& state)
{
    const QString course = state.range(0) ? kFeedsCourse : kEntriesCourse;
    programFolder();
    benchsupport::FrameProbe probe;
    double longestFrameMs = 0;
    double keptMb = 0;
    double peakMb = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<wordlists::WordListWindow>();
        // The window's own load chooses its first course on a thread too: it is over before anything is
        // measured.
        if (!benchsupport::runEventsUntil([&] { return !window->readingFiles(); }))
            state.SkipWithError("the window did not load");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->courseBox->setCurrentIndex(window->courseBox->findText(course));
        const double residentBefore = ownStatusMegabytes("VmRSS");
        const double heldBefore = heldMegabytes();
        resetOwnPeak();
        state.ResumeTiming();

        probe.start();
        window->chooseCourse();
        if (!benchsupport::runEventsUntil([&] { return !window->readingFiles(); })) {
            state.SkipWithError("the course was not taken");
            return;
        }
        longestFrameMs = std::max(longestFrameMs, probe.longestGapMs());

        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the reading thread's object
        keptMb = std::max(keptMb, heldMegabytes() - heldBefore);
        peakMb = std::max(peakMb, ownStatusMegabytes("VmHWM") - residentBefore);
        lines = window->bank().lineCount();
        window.reset();
        state.ResumeTiming();
    }
    if (lines == 0)
        state.SkipWithError("the course was not loaded");
    state.counters["longest_frame_ms"] = longestFrameMs;
    state.counters["kept_MB"] = keptMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ChooseCourseOf32MB)
    ->ArgName("line_feeds")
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
