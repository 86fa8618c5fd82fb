// Start-up as a learner sees it, on the test display (run it under the test environment of test.sh): from launch
// to the splash program's window on the screen, and from launch to the main window on the screen, beside the
// splash's first wrap (38 ticks of 36 ms after the splash starts), when the main window is due. The main window's
// load, which sets its ready flag, is done before it shows.

#include "tests/app/desktop_driver.h"

#include "build_paths.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

const QString kProgramFolder = build_paths::programFolder();
constexpr double kFirstWrapSeconds = 38 * 0.036;

// Milliseconds since the clock started at which the search first finds a visible window; -1 after 30 s.
qint64 msUntilShown(const QElapsedTimer& clock, const QStringList& search)
{
    while (clock.elapsed() < 30000) {
        if (!xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + search).isEmpty())
            return clock.elapsed();
        QThread::msleep(5);
    }
    return -1;
}

void StartupToMainWindowShown(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs the test display (DISPLAY)");
        return;
    }
    double splashSeconds = 0;
    double mainSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir runtime; // a single-instance lock of its own
        QProcess zendrel;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        zendrel.setProcessEnvironment(environment);
        state.ResumeTiming();

        QElapsedTimer clock;
        clock.start();
        zendrel.start(kProgramFolder + QStringLiteral("/Zendrel"), {});
        zendrel.waitForStarted();
        const qint64 splashMs = msUntilShown(clock, {QStringLiteral("--classname"), QStringLiteral("Zendlink")});
        const qint64 mainMs = msUntilShown(clock, {QStringLiteral("--pid"), QString::number(zendrel.processId()),
                                                   QStringLiteral("--name"), QStringLiteral("^Zendrel 2010$")});

        state.PauseTiming();
        if (splashMs < 0 || mainMs < 0)
            state.SkipWithError("a window never showed");
        splashSeconds += splashMs / 1000.0;
        mainSeconds += mainMs / 1000.0;
        zendrel.kill();
        zendrel.waitForFinished();
        QThread::msleep(3000); // the splash program ends by itself
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.counters["splash_shown_s"] = splashSeconds / runs;
    state.counters["main_window_shown_s"] = mainSeconds / runs;
    state.counters["first_wrap_due_s"] = splashSeconds / runs + kFirstWrapSeconds;
}
BENCHMARK(StartupToMainWindowShown)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
