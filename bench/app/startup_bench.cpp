// Start-up as a learner meets it, timed from outside on the test display: from the launch of the main
// program to the splash program's window on the screen, against a plain Qt window's start (see
// LaunchToSplashMapped), and to its main window answering a lookup. As soon as the main window has the
// keyboard a word is typed into its lookup box, as a learner would, and the wait ends when the lookup bar
// shows the answer (its phonetics, read back from the X server). Each run is a new program, started from a
// program folder of the benchmark's own, with the test environment's runtime folder and sound server. Beside
// it, fixed: the splash's first wrap, 38 ticks of 36 ms after the launch (first_wrap_due_s), when the main
// window is due; and for each run, when the splash program's window showed painted (splash_painted_s), when
// the main window was mapped (main_window_mapped_s) and when it had the keyboard (keyboard_s). Last, how long
// the screen stays empty between the splash and the main window (SplashToMainWindowGap), which a busy machine
// shows (run it beside a load of busy processes to see it), and a start made again at once after one was
// ended (RestartedSplashToMainWindowGap).
//
// Run it alone, in a test environment of its own (the program's single-instance lock lives in its
// runtime folder):
//   bash -c 'source scripts/test-env.sh; start_test_env; trap stop_test_env EXIT; build/bench/startup_bench'

#include "bench/support/main_window_places.h"
#include "bench/support/program_run.h"
#include "bench/support/run_statistics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <benchmark/benchmark.h>

namespace
{

using namespace desktop;
using namespace std::chrono_literals;

constexpr double firstWrapSeconds = 38 * 0.036;

double secondsBetween(Moment from, Moment to)
{
    return msBetween(from, to) / 1000;
}

// The window on the screen of a process running `program` (a canonical path), or 0.
unsigned long windowOfProgram(XDesktop& desktop, const QString& program)
{
    for (const XDesktop::ClientWindow& client : desktop.clientWindows())
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(client.pid)).symLinkTarget() == program)
            return client.window;
    return 0;
}

// Whether the splash program's window is on the screen with its picture painted.
bool splashPainted(XDesktop& desktop, const QString& splashProgram)
{
    const unsigned long window = windowOfProgram(desktop, splashProgram);
    if (!window)
        return false;
    const QImage picture = desktop.grab(desktop.geometry(window));
    return picture.pixelColor(picture.width() / 2, picture.height() / 4) != Qt::black;
}

/// Whether the programs can be started and seen; says why not to the benchmark when they cannot.
bool readyToLaunch(benchmark::State& state, const XDesktop& desktop, const ProgramFolder& folder)
{
    if (!desktop.connected()) {
        state.SkipWithError("needs the test display: run it under scripts/test-env.sh");
        return false;
    }
    if (!folder.ok()) {
        state.SkipWithError("the program folder could not be copied");
        return false;
    }
    return true;
}

void LaunchToLookupAnswered(benchmark::State& state)
{
    XDesktop desktop;
    static const ProgramFolder folder({});
    if (!readyToLaunch(state, desktop, folder))
        return;
    const QString splashProgram = QFileInfo(folder.path() + QStringLiteral("/Zendlink")).canonicalFilePath();
    RunningProgram program(desktop);
    for (auto _ : state) {
        const Moment launched = program.start(folder.path());
        std::optional<Moment> splash, mapped, keyboard, answered;
        QRect answer;
        while (Clock::now() - launched < 60s && !answered && program.running()) {
            const Moment now = Clock::now();
            if (!splash && splashPainted(desktop, splashProgram))
                splash = now;
            if (!mapped) {
                const std::vector<unsigned long> main =
                    desktop.windowsOf(program.pid(), QStringLiteral("^Zendrel 2010$"));
                if (!main.empty()) {
                    mapped = now;
                    answer = places::lookupAnswer.translated(desktop.geometry(main.front()).topLeft());
                }
            } else if (!keyboard) {
                const std::vector<unsigned long> main =
                    desktop.windowsOf(program.pid(), QStringLiteral("^Zendrel 2010$"));
                if (!main.empty() && desktop.focusedTopLevel() == main.front()) {
                    keyboard = now;
                    // The window may still be placed by its load; the answer is looked for where it ends up.
                    desktop.type(QStringLiteral("good"));
                }
            } else {
                const std::vector<unsigned long> main =
                    desktop.windowsOf(program.pid(), QStringLiteral("^Zendrel 2010$"));
                if (!main.empty())
                    answer = places::lookupAnswer.translated(desktop.geometry(main.front()).topLeft());
                // The phonetics of the word, in their colour.
                if (pixelsOf(desktop.grab(answer), isOrange) >= 20)
                    answered = now;
            }
            idle();
        }
        if (!answered) {
            state.SkipWithError("the main window never answered the lookup");
            return;
        }
        state.SetIterationTime(secondsBetween(launched, *answered));
        state.counters["splash_painted_s"] = splash ? secondsBetween(launched, *splash) : -1;
        state.counters["main_window_mapped_s"] = secondsBetween(launched, *mapped);
        state.counters["keyboard_s"] = secondsBetween(launched, *keyboard);
        state.counters["first_wrap_due_s"] = firstWrapSeconds;
        program.end();
    }
}

// Each run starts a plain Qt Widgets window program and then the main program, the same way, and times each
// from its launch to its first window on the screen: the yardstick's window (bare_window_mapped_s) and the
// splash program's (the run's time, splash_mapped_s), the ratio of the two (splash_vs_bare), and when the
// splash showed painted (splash_painted_s). Both are polled alike, so the polling's cost falls on both.
void LaunchToSplashMapped(benchmark::State& state)
{
    XDesktop desktop;
    static const ProgramFolder folder({});
    if (!readyToLaunch(state, desktop, folder))
        return;
    const QString splashProgram = QFileInfo(folder.path() + QStringLiteral("/Zendlink")).canonicalFilePath();
    const QString bareProgram =
        QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/bare_window"))
            .canonicalFilePath();
    if (bareProgram.isEmpty()) {
        state.SkipWithError("the bare window program is not built next to the benchmark");
        return;
    }
    RunningProgram program(desktop);
    for (auto _ : state) {
        QProcess bare;
        prepareDesktopProcess(bare);
        const Moment bareLaunched = Clock::now();
        bare.start(bareProgram, {});
        std::optional<Moment> bareMapped;
        while (Clock::now() - bareLaunched < 30s && !bareMapped && bare.state() != QProcess::NotRunning) {
            if (windowOfProgram(desktop, bareProgram))
                bareMapped = Clock::now();
            idle();
        }
        bare.kill();
        bare.waitForFinished(10000);

        const Moment launched = program.start(folder.path());
        std::optional<Moment> mapped, painted;
        while (Clock::now() - launched < 30s && !painted) {
            const Moment now = Clock::now();
            if (!mapped && windowOfProgram(desktop, splashProgram))
                mapped = now;
            if (mapped && splashPainted(desktop, splashProgram))
                painted = now;
            idle();
        }
        program.end();
        if (!bareMapped || !painted) {
            state.SkipWithError(bareMapped ? "the splash program's window never showed painted"
                                           : "the bare window never showed");
            return;
        }
        state.SetIterationTime(secondsBetween(launched, *mapped));
        state.counters["bare_window_mapped_s"] = secondsBetween(bareLaunched, *bareMapped);
        state.counters["splash_mapped_s"] = secondsBetween(launched, *mapped);
        state.counters["splash_painted_s"] = secondsBetween(launched, *painted);
        state.counters["splash_vs_bare"] =
            msBetween(launched, *mapped) / std::max(1.0, msBetween(bareLaunched, *bareMapped));
    }
}

// Whether a line of the screen shows something of ours: the display's root is black, and so is a window that
// is mapped but not painted yet; a splash or a painted main window puts colour on a good part of the line.
bool showsSomething(const QImage& line)
{
    int coloured = 0;
    for (int x = 0; x < line.width(); ++x) {
        const QRgb pixel = line.pixel(x, 0);
        coloured += std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) > 8;
    }
    return coloured * 20 >= line.width();
}

// What a launch showed between the splash and the main window (see SplashToMainWindowGap).
struct ScreenBetween {
    double longestEmptyMs = 0;
    std::optional<Moment> splashGone, mapped, shown;
};

// Watches the screen from a launch of `program` until the main window has shown for a second and a half after
// the splash program's window went. A line of pixels through the middle of the screen, as wide as the main
// window, is read without a pause of its own beyond idle(): both splashes and the main window cover it. From
// the moment something first shows there, the screen is empty whenever that line shows nothing of ours.
ScreenBetween watchScreenBetween(XDesktop& desktop, const RunningProgram& program,
                                 const QString& splashProgram, Moment launched)
{
    const QRect screen = desktop.screen();
    // The main window's designed width, 11775 twips at 15 twips per pixel.
    constexpr int mainWindowWidth = 785;
    const QRect line(screen.center().x() - mainWindowWidth / 2, screen.center().y(), mainWindowWidth, 1);
    ScreenBetween seen;
    Moment emptySince;
    bool empty = false;
    std::optional<Moment> firstShown, splashSeen;
    while (Clock::now() - launched < 60s && program.running() &&
           !(seen.shown && Clock::now() - *seen.shown > 1500ms)) {
        const Moment now = Clock::now();
        if (showsSomething(desktop.grab(line))) {
            if (empty)
                seen.longestEmptyMs = std::max(seen.longestEmptyMs, msBetween(emptySince, now));
            empty = false;
            if (!firstShown)
                firstShown = now;
            if (seen.splashGone && seen.mapped && !seen.shown)
                seen.shown = now;
        } else if (firstShown && !empty) {
            empty = true;
            emptySince = now;
        }
        if (!seen.splashGone) {
            if (windowOfProgram(desktop, splashProgram) != 0)
                splashSeen = now;
            else if (splashSeen)
                seen.splashGone = now;
        }
        if (!seen.mapped && !desktop.windowsOf(program.pid(), QStringLiteral("^Zendrel 2010$")).empty())
            seen.mapped = now;
        idle();
    }
    return seen;
}

// The run's time is the longest empty stretch (0 when the screen never went empty); beside it, when the
// splash program's window went (splash_gone_s), when the main window was mapped (main_window_mapped_s), and
// when the line first showed the main window painted after the splash program's window had gone
// (main_window_shown_s).
bool reportScreenBetween(benchmark::State& state, const ScreenBetween& seen, Moment launched)
{
    if (!seen.shown) {
        state.SkipWithError("the main window never showed after the splash program's window");
        return false;
    }
    state.SetIterationTime(seen.longestEmptyMs / 1000);
    state.counters["splash_gone_s"] = secondsBetween(launched, *seen.splashGone);
    state.counters["main_window_mapped_s"] = secondsBetween(launched, *seen.mapped);
    state.counters["main_window_shown_s"] = secondsBetween(launched, *seen.shown);
    return true;
}

// The screen between the splash and the main window, as a learner on a busy machine sees it: each run
// launches the main program and watches the screen (watchScreenBetween) until start-up is over. With
// `afterAnEndedStart` (RestartedSplashToMainWindowGap), each launch comes at once after a start that was
// ended 1.5 s after its own launch, while that start's splash program still shows: the old splash goes 1.3 s
// into the new start, before the new main window is due; splash_gone_s is then when the last splash program's
// window went.
void SplashToMainWindowGap(benchmark::State& state, bool afterAnEndedStart)
{
    XDesktop desktop;
    static const ProgramFolder folder({});
    if (!readyToLaunch(state, desktop, folder))
        return;
    const QString splashProgram = QFileInfo(folder.path() + QStringLiteral("/Zendlink")).canonicalFilePath();
    RunningProgram program(desktop);
    for (auto _ : state) {
        if (afterAnEndedStart) {
            QProcess ended;
            prepareDesktopProcess(ended);
            ended.start(folder.path() + QStringLiteral("/Zendrel"), {});
            ended.waitForStarted();
            QThread::msleep(1500);
            ended.kill();
            ended.waitForFinished(10000);
        }
        const Moment launched = program.start(folder.path());
        const ScreenBetween seen = watchScreenBetween(desktop, program, splashProgram, launched);
        program.end();
        if (!reportScreenBetween(state, seen, launched))
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench_runs::timedWaits(benchmark::RegisterBenchmark("LaunchToSplashMapped", LaunchToSplashMapped), 10);
    bench_runs::timedWaits(benchmark::RegisterBenchmark("LaunchToLookupAnswered", LaunchToLookupAnswered), 10)
        ->Unit(benchmark::kSecond);
    bench_runs::timedWaits(
        benchmark::RegisterBenchmark("SplashToMainWindowGap", SplashToMainWindowGap, false), 10);
    bench_runs::timedWaits(
        benchmark::RegisterBenchmark("RestartedSplashToMainWindowGap", SplashToMainWindowGap, true), 10);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
