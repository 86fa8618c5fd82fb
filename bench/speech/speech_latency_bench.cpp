// How soon a word is heard: from the request to the first audible sample at the sound server, taken from the
// monitor of the test sound server's null sink (run under test.sh's environment, or with start_test_env).
// The baseline is another program's beep on the same sink (paplay of a short tone), measured in the same run.
// Cold: the first word a freshly loaded voice service speaks. Warm: a word after an earlier one.

#include "platform/program_state.h"
#include "speech/Form22.h"
#include "speech/Form33.h"
#include "speech/device_sink.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr int kRate = 16000;
constexpr int kAudible = 2000;  // a voice at full volume is far above this; silence stays below 300
constexpr int kLimitMs = 5000;

/// Listens to the null sink's monitor with a short buffer and says when sound was first heard.
class MonitorClock {
public:
    bool start()
    {
        m_parec.start(QStringLiteral("parec"), {QStringLiteral("--device=nul.monitor"), QStringLiteral("--format=s16le"),
                                                QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                                                QStringLiteral("--latency-msec=5"), QStringLiteral("--raw")});
        return m_parec.waitForStarted(3000) && m_parec.waitForReadyRead(3000);
    }
    ~MonitorClock()
    {
        m_parec.kill();
        m_parec.waitForFinished(3000);
    }

    /// Waits until everything is quiet for quietMs.
    void waitForSilence(int quietMs = 300)
    {
        QElapsedTimer quiet;
        quiet.start();
        QElapsedTimer limit;
        limit.start();
        while (quiet.elapsed() < quietMs && limit.elapsed() < kLimitMs) {
            if (loudestIn(readSome()) >= kAudible)
                quiet.restart();
        }
    }

    /// Nanoseconds from `since` to the arrival of the first audible sample, or -1 when nothing was heard within
    /// the limit. The sound server hands the monitor its samples as it plays them (a null sink a little ahead),
    /// so the arrival is when the sample was heard, give or take the monitor's 5 ms buffer.
    qint64 firstAudibleAfter(const QElapsedTimer& since)
    {
        while (since.elapsed() < kLimitMs) {
            const QByteArray chunk = readSome();
            const qint64 arrived = since.nsecsElapsed();
            const auto* samples = reinterpret_cast<const qint16*>(chunk.constData());
            const qsizetype count = chunk.size() / 2;
            for (qsizetype i = 0; i < count; ++i)
                if (std::abs(int(samples[i])) >= kAudible)
                    return arrived;
        }
        return -1;
    }

private:
    QByteArray readSome()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        m_parec.waitForReadyRead(1);
        return m_parec.readAll();
    }
    static int loudestIn(const QByteArray& chunk)
    {
        int loudest = 0;
        const auto* samples = reinterpret_cast<const qint16*>(chunk.constData());
        for (qsizetype i = 0; i < chunk.size() / 2; ++i)
            loudest = std::max(loudest, std::abs(int(samples[i])));
        return loudest;
    }
    QProcess m_parec;
};

// One request timed to its first audible sample; the whole sound is let to end before the next.
bool timeRequest(benchmark::State& state, MonitorClock& monitor, const std::function<void()>& request,
                 const std::function<void()>& stop)
{
    monitor.waitForSilence();
    QElapsedTimer clock;
    clock.start();
    request();
    const qint64 heard = monitor.firstAudibleAfter(clock);
    stop();
    if (heard < 0) {
        state.SkipWithError("nothing was heard");
        return false;
    }
    state.SetIterationTime(double(heard) / 1e9);
    return true;
}

bool startMonitor(benchmark::State& state, MonitorClock& monitor)
{
    if (monitor.start())
        return true;
    state.SkipWithError("no test sound server: run with the test environment (scripts/test-env.sh)");
    return false;
}

// Baseline: another program plays a beep on the same sink.
void otherProgramBeep(benchmark::State& state)
{
    MonitorClock monitor;
    if (!startMonitor(state, monitor))
        return;
    QTemporaryDir folder;
    const QString beep = folder.filePath(QStringLiteral("beep.raw"));
    {
        QByteArray tone(22050 / 5 * 2, Qt::Uninitialized);
        auto* samples = reinterpret_cast<qint16*>(tone.data());
        for (int i = 0; i < tone.size() / 2; ++i)
            samples[i] = qint16(12000 * std::sin(i * 2 * M_PI * 440 / 22050));
        QFile file(beep);
        file.open(QIODevice::WriteOnly);
        file.write(tone);
    }
    for (auto _ : state) {
        QProcess paplay;
        const bool heard = timeRequest(
            state, monitor,
            [&] {
                paplay.start(QStringLiteral("paplay"), {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                                                        QStringLiteral("--rate=22050"), QStringLiteral("--channels=1"),
                                                        beep});
            },
            [&] { paplay.waitForFinished(5000); });
        if (!heard)
            break;
    }
}

// The Chinese voice service speaks a pointed Chinese character.
void chineseWord(benchmark::State& state, bool warm)
{
    MonitorClock monitor;
    if (!startMonitor(state, monitor))
        return;
    program::readAloudSwitch = QStringLiteral("yes");
    std::unique_ptr<Form33> form;
    for (auto _ : state) {
        if (!warm || !form) {
            form.reset();
            form = std::make_unique<Form33>();
        }
        if (warm) {
            // An earlier word, spoken to its end.
            form->TocmdRead.call(QStringLiteral("早"));
            monitor.waitForSilence(600);
        }
        if (!timeRequest(state, monitor, [&] { form->TocmdRead.call(QStringLiteral("中")); },
                         [&] { form->cmdspeakend.press(); }))
            break;
    }
}

// The English word speaker speaks a pointed English word with the synthetic voice.
void englishWord(benchmark::State& state, bool warm)
{
    MonitorClock monitor;
    if (!startMonitor(state, monitor))
        return;
    program::realVoiceSwitch = false;
    std::unique_ptr<Form22> form;
    for (auto _ : state) {
        if (!warm || !form) {
            form.reset();
            form = std::make_unique<Form22>();
        }
        if (warm) {
            form->TocmdRead2.call(QStringLiteral("good"));
            monitor.waitForSilence(600);
        }
        if (!timeRequest(state, monitor, [&] { form->TocmdRead2.call(QStringLiteral("morning")); },
                         [&] { form->Cmdstopspeak.press(); }))
            break;
    }
}

} // namespace

BENCHMARK(otherProgramBeep)->Name("baseline/paplay_beep_heard")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(chineseWord, cold, false)->Name("voice_service/chinese_word_heard/cold")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(chineseWord, warm, true)->Name("voice_service/chinese_word_heard/warm")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(englishWord, cold, false)->Name("word_speaker/english_word_heard/cold")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(englishWord, warm, true)->Name("word_speaker/english_word_heard/warm")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // As the program does before anything else runs.
    speech::requestLowLatencyOutput();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
