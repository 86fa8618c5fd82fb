// How soon speech starts: from a speak request to the first sample handed to the sound output, for
// one word and for a 2000-character mixed text, beside espeak-ng's own time to its first sample (and
// to the whole text) for the same text, measured first in the same run.

#include "speech/Form33.h"
#include "speech/speech_engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <chrono>
#include <map>

namespace {

const QString kWord = QStringLiteral("中国");

QString mixedText()
{
    QString text;
    while (text.size() < 2000)
        text += QStringLiteral("我们每天学习英语。We study English every day, and we read it aloud. ");
    return text.left(2000);
}

// Seconds to the first sample, by case, from the baseline; the engine's cases report their ratio to it.
std::map<std::string, double> baselineFirstSample;

struct DirectSynthesis {
    QElapsedTimer clock;
    qint64 firstSampleNs = -1;
    bool stopAtFirst = true;
};

int onDirectSamples(short* samples, int count, espeak_EVENT* events)
{
    auto* run = static_cast<DirectSynthesis*>(events->user_data);
    if (samples && count > 0 && run->firstSampleNs < 0)
        run->firstSampleNs = run->clock.nsecsElapsed();
    return run->firstSampleNs >= 0 && run->stopAtFirst ? 1 : 0;
}

// espeak-ng alone on this thread, before the engine exists (the library holds one global state).
void espeakDirect(benchmark::State& state, const char* name, const QString& voice, const QString& text,
                  bool wholeText)
{
    // Loaded once and never terminated, as the engine does it (terminate can hang in espeak-ng 1.51).
    static const bool loaded = [] {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_Initialize(nullptr);
        return espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 50, nullptr) == ENS_OK;
    }();
    if (!loaded) {
        state.SkipWithError("espeak-ng did not load");
        return;
    }
    espeak_SetSynthCallback(onDirectSamples);
    espeak_ng_SetVoiceByName(voice.toUtf8().constData());
    const QByteArray utf8 = text.toUtf8();
    double firstSampleTotal = 0;
    for (auto _ : state) {
        DirectSynthesis run;
        run.stopAtFirst = !wholeText;
        run.clock.start();
        espeak_ng_Synthesize(utf8.constData(), size_t(utf8.size() + 1), 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                             nullptr, &run);
        const qint64 elapsed = wholeText ? run.clock.nsecsElapsed() : run.firstSampleNs;
        state.SetIterationTime(double(elapsed) / 1e9);
        firstSampleTotal += double(run.firstSampleNs) / 1e9;
    }
    if (!wholeText)
        baselineFirstSample[name] = firstSampleTotal / double(state.iterations());
}

/// Sound output that only notes when it got its first samples.
class FirstSampleSink : public speech::PcmSink {
public:
    void write(const speech::PcmFormat&, const QByteArray&) override { gotSamples = true; }
    void clear() override {}
    void suspend() override {}
    void resume() override {}
    qint64 pendingBytes() const override { return 0; }
    bool gotSamples = false;
};

// Through the voice service: the press, the engine's thread, and the audio's way back to the output.
void throughVoiceService(benchmark::State& state, const QString& text, bool mixedReading, const char* baseline)
{
    auto* sink = new FirstSampleSink;
    Form33 form(nullptr, std::unique_ptr<speech::PcmSink>(sink));
    bool synthesisOver = true;
    QObject::connect(&speech::SpeechEngine::shared(), &speech::SpeechEngine::finished, &form,
                     [&] { synthesisOver = true; });
    double total = 0;
    for (auto _ : state) {
        sink->gotSamples = false;
        synthesisOver = false;
        QElapsedTimer clock;
        clock.start();
        if (mixedReading)
            form.cmdReadHunHe.call(text);
        else
            form.TocmdRead.call(text);
        while (!sink->gotSamples)
            QCoreApplication::processEvents();
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds;
        // Leave the engine idle for the next request.
        form.cmdspeakend.press();
        while (!synthesisOver)
            QCoreApplication::processEvents();
    }
    const auto base = baselineFirstSample.find(baseline);
    if (base != baselineFirstSample.end() && base->second > 0)
        state.counters["x_espeak_first_sample"] = total / double(state.iterations()) / base->second;
}

} // namespace

// Registration order is run order: the baselines use the library before the engine takes it over.
BENCHMARK_CAPTURE(espeakDirect, word_first_sample, "espeak/word_first_sample", QStringLiteral("cmn"), kWord, false)
    ->Name("espeak/word_first_sample")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(espeakDirect, mixed2000_first_sample, "espeak/mixed2000_first_sample", QStringLiteral("cmn"), mixedText(), false)
    ->Name("espeak/mixed2000_first_sample")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(espeakDirect, mixed2000_whole_text, "espeak/mixed2000_whole_text", QStringLiteral("cmn"), mixedText(), true)
    ->Name("espeak/mixed2000_whole_text")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(throughVoiceService, word, kWord, false, "espeak/word_first_sample")
    ->Name("voice_service/word_first_sample")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(throughVoiceService, mixed2000, mixedText(), true, "espeak/mixed2000_first_sample")
    ->Name("voice_service/mixed2000_first_sample")->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
