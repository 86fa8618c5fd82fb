// How soon a word is heard: from the request to its first loud sample reaching the test sound server's
// null sink, heard through the sink's monitor. Three kinds of word, each a random one of its kind:
// - chinese: a character spoken by the voice service (VoiceService);
// - english: a word spoken by the word speaker's synthetic voice (EnglishWordSpeaker);
// - recorded: a word the word speaker plays from its recording (an mp3 of the program folder's trueV,
//   decoded on the window thread).
// Warm: one process, and each word follows one of the other voice, as when a learner points along a line
// of English and Chinese. Cold: the first word of a new process (this program started again with
// --cold=<kind>), once its voice window has loaded as at the program's start.
// The baseline, measured the same way in the same run: a tone of 200 ms written to the sink by a client
// already running (pacat, started once and fed through its standard input, asking the sound server for the
// buffer the program asks for). Beside it the same tone through the program's own sound output: already
// open (warm), and the first of a new process (cold, --cold=tone).
// voice_leading_silence_ms is the silence the voice or the recording itself begins with (its samples
// before the first loud one), which is part of every figure and no fault of the program's.
//
// Run it under the test environment (its sound server with the null sink):
//   bash -c 'source scripts/test-env.sh; start_test_env; trap stop_test_env EXIT;
//   build/bench/speech_latency_bench'

#include "bench/support/run_statistics.h"
#include "bench/support/sink_clock.h"
#include "build_paths.h"
#include "platform/process_end.h"
#include "platform/program_state.h"
#include "speech/device_sink.h"
#include "speech/english_voice.h"
#include "speech/english_word_speaker.h"
#include "speech/mp3_decoder.h"
#include "speech/speech_engine.h"
#include "speech/voice_service.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace
{

using namespace desktop;

enum class Kind { chinese, english, recorded, tone };

constexpr int toneRate = 22050;

QByteArray toneSamples()
{
    QByteArray tone(toneRate / 5 * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(tone.data());
    for (int i = 0; i < tone.size() / 2; ++i)
        samples[i] = qint16(12000 * std::sin(i * 2 * M_PI * 440 / toneRate));
    return tone;
}

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::chinese:
        return "chinese";
    case Kind::english:
        return "english";
    case Kind::recorded:
        return "recorded";
    case Kind::tone:
        return "tone";
    }
    return "";
}

QString randomWord(Kind kind)
{
    static QRandomGenerator random(22);
    static const QStringList chinese =
        QStringLiteral("中 早 好 人 大 小 天 书 水 山 月 火 木 学 生 家 国 我 你 他").split(u' ');
    static const QStringList english =
        QStringLiteral("morning good house table river garden window yellow friend letter market summer")
            .split(u' ');
    // The words the sample program folder has recordings of.
    static const QStringList recorded = QStringLiteral("water teacher orange hello apple").split(u' ');
    const QStringList& words = kind == Kind::chinese ? chinese : kind == Kind::english ? english : recorded;
    return words[random.bounded(int(words.size()))];
}

// Keeps what it is given, to find where the sound begins.
class KeptSamples : public speech::PcmSink
{
  public:
    explicit KeptSamples(QByteArray& kept, speech::PcmFormat& format) : m_kept(kept), m_format(format) {}
    void write(const speech::PcmFormat& format, const QByteArray& samples) override
    {
        m_format = format;
        m_kept += samples;
    }
    void clear() override {}
    void suspend() override {}
    void resume() override {}
    qint64 pendingBytes() const override { return 0; }

  private:
    QByteArray& m_kept;
    speech::PcmFormat& m_format;
};

// Milliseconds of `samples` before the first loud one; -1 when none is.
double leadingSilenceMs(const QByteArray& samples, const speech::PcmFormat& format)
{
    const auto* values = reinterpret_cast<const qint16*>(samples.constData());
    for (qsizetype i = 0; i < samples.size() / 2; ++i)
        if (std::abs(int(values[i])) >= SinkClock::audible)
            return double(i / format.channels) * 1000 / format.sampleRate;
    return -1;
}

// The silence the voice or the recording begins `word` with, made away from the sound output.
double voiceLeadingSilenceMs(Kind kind, const QString& word)
{
    QByteArray samples;
    speech::PcmFormat format;
    if (kind == Kind::recorded) {
        const QString folder =
            platform::program::appFolder + QStringLiteral("/trueV/") + word.left(1).toLower();
        for (const QString& file : QDir(folder).entryList({QStringLiteral("*.mp3")}))
            if (file.compare(word + QStringLiteral(".mp3"), Qt::CaseInsensitive) == 0)
                if (const auto decoded = speech::decodeMp3File(folder + u'/' + file))
                    return leadingSilenceMs(decoded->samples, decoded->format);
        return -1;
    }
    std::unique_ptr<QObject> speaker;
    if (kind == Kind::chinese) {
        auto form =
            std::make_unique<speech::VoiceService>(nullptr, std::make_unique<KeptSamples>(samples, format));
        form->speakButton.call(word);
        speaker = std::move(form);
    } else {
        auto voice = std::make_unique<speech::EnglishVoice>(speech::SpeechEngine::shared(),
                                                            std::make_unique<KeptSamples>(samples, format));
        voice->setSpeed(speech::englishVoice().speed());
        voice->speak(word);
        speaker = std::move(voice);
    }
    QElapsedTimer limit;
    limit.start();
    while (leadingSilenceMs(samples, format) < 0 && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return leadingSilenceMs(samples, format);
}

// The voices as the program has them once its windows have loaded.
struct Voices {
    speech::VoiceService service;
    speech::EnglishWordSpeaker speaker;
    speech::DeviceSink output;

    /// With `outputOpen` the tone's sound output is opened at once, as a client already running has it;
    /// else the tone opens it.
    explicit Voices(bool outputOpen)
    {
        platform::program::readAloudSwitch = QStringLiteral("yes");
        if (outputOpen)
            output.prepare(speech::PcmFormat{toneRate, 1});
    }

    void request(Kind kind, const QString& word)
    {
        switch (kind) {
        case Kind::chinese:
            service.speakButton.call(word);
            break;
        case Kind::english:
        case Kind::recorded:
            platform::program::realVoiceSwitch = kind == Kind::recorded;
            speaker.speakWordButton.call(word);
            break;
        case Kind::tone:
            output.write(speech::PcmFormat{toneRate, 1}, toneSamples());
            break;
        }
    }
};

// The milliseconds from the request of `word` to its first loud sample at the sink; -1 when nothing
// was heard.
double heardAfterMs(SinkClock& sink, Voices& voices, Kind kind, const QString& word)
{
    sink.waitForSilence();
    const Moment asked = Clock::now();
    voices.request(kind, word);
    const Moment limit = asked + std::chrono::seconds(5);
    while (!sink.poll() && Clock::now() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return sink.heard() ? msBetween(asked, *sink.heard()) : -1;
}

bool listening(benchmark::State& state, SinkClock& sink)
{
    if (sink.start())
        return true;
    state.SkipWithError("no test sound server: run it under scripts/test-env.sh");
    return false;
}

Voices& voices()
{
    static Voices* theVoices = new Voices(true);
    return *theVoices;
}

void WordHeardWarm(benchmark::State& state, Kind kind)
{
    SinkClock sink;
    if (!listening(state, sink))
        return;
    Voices& v = voices();
    for (auto _ : state) {
        // The other voice speaks first, to its end.
        if (kind != Kind::tone) {
            const Kind other = kind == Kind::chinese ? Kind::english : Kind::chinese;
            heardAfterMs(sink, v, other, randomWord(other));
        }
        const QString word = kind == Kind::tone ? QString() : randomWord(kind);
        const double heard = heardAfterMs(sink, v, kind, word);
        if (heard < 0) {
            state.SkipWithError("nothing was heard");
            return;
        }
        state.SetIterationTime(heard / 1000);
        if (kind != Kind::tone)
            state.counters["voice_leading_silence_ms"] = voiceLeadingSilenceMs(kind, word);
    }
}

// The reference: the tone written to a client of the sound server that is already running.
void ToneHeardFromARunningClient(benchmark::State& state)
{
    SinkClock sink;
    if (!listening(state, sink))
        return;
    QProcess pacat;
    pacat.start(QStringLiteral("pacat"),
                {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                 QStringLiteral("--rate=%1").arg(toneRate), QStringLiteral("--channels=1"),
                 QStringLiteral("--latency-msec=%1").arg(speech::requestedServerLatencyMs)});
    if (!pacat.waitForStarted(5000)) {
        state.SkipWithError("pacat did not start");
        return;
    }
    QThread::msleep(1000); // connected, its stream made
    const QByteArray tone = toneSamples();
    for (auto _ : state) {
        sink.waitForSilence();
        const Moment written = Clock::now();
        pacat.write(tone);
        pacat.waitForBytesWritten(1000);
        const std::optional<Moment> heard = sink.waitUntilHeard();
        if (!heard) {
            state.SkipWithError("nothing was heard");
            return;
        }
        state.SetIterationTime(msBetween(written, *heard) / 1000);
    }
    pacat.closeWriteChannel();
    pacat.waitForFinished(3000);
}

// One cold word: this program started again, with --cold=<kind> <word>; it prints its figure.
void WordHeardCold(benchmark::State& state, Kind kind)
{
    for (auto _ : state) {
        const QString word = kind == Kind::tone ? QString() : randomWord(kind);
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--cold=") + QString::fromLatin1(nameOf(kind)), word});
        child.waitForFinished(60000);
        bool read = false;
        const double heard = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toDouble(&read);
        if (!read || heard < 0) {
            state.SkipWithError("nothing was heard, or the test sound server is not there");
            return;
        }
        state.SetIterationTime(heard / 1000);
        if (kind != Kind::tone)
            state.counters["voice_leading_silence_ms"] = voiceLeadingSilenceMs(kind, word);
    }
}

int coldWord(Kind kind, const QString& word)
{
    SinkClock sink;
    if (!sink.start())
        return 1;
    Voices v(false);
    printf("%f\n", heardAfterMs(sink, v, kind, word));
    return 0;
}

void registerAll()
{
    bench_runs::timedWaits(
        benchmark::RegisterBenchmark("baseline/ToneHeard/running_client", ToneHeardFromARunningClient), 20);
    for (const Kind kind : {Kind::tone, Kind::chinese, Kind::english, Kind::recorded}) {
        const std::string name = kind == Kind::tone ? std::string("ToneHeard/program_output")
                                                    : std::string("WordHeard/") + nameOf(kind);
        bench_runs::timedWaits(benchmark::RegisterBenchmark((name + "/warm").c_str(), WordHeardWarm, kind),
                               20);
        bench_runs::timedWaits(benchmark::RegisterBenchmark((name + "/cold").c_str(), WordHeardCold, kind),
                               7);
    }
}

/// The benchmarks, or one cold word when the arguments ask for it.
int runBenchmarks(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::program::appFolder = build_paths::programFolder();
    const QStringList arguments = app.arguments();
    if (arguments.size() >= 2 && arguments[1].startsWith(QStringLiteral("--cold="))) {
        const QString kind = arguments[1].mid(7);
        for (const Kind each : {Kind::tone, Kind::chinese, Kind::english, Kind::recorded})
            if (kind == QLatin1String(nameOf(each)))
                return coldWord(each, arguments.value(2));
        return 2;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    platform::endProcess(runBenchmarks(argc, argv));
}
