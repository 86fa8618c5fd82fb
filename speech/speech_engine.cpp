#include "speech/speech_engine.h"

#include <QCoreApplication>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace speech
{

namespace
{

// Short pieces let the first sound reach the output soon after a request.
constexpr int kPieceMs = 50;

struct Synthesis {
    SpeechEngine* engine;
    StreamId id;
    const std::atomic<StreamId>* cancelledThrough;
};

int deliverPiece(short* samples, int count, espeak_EVENT* events)
{
    auto* synthesis = events ? static_cast<Synthesis*>(events->user_data) : nullptr;
    if (!synthesis)
        return 0;
    if (synthesis->id <= synthesis->cancelledThrough->load())
        return 1; // abandoned: stop synthesising
    if (samples && count > 0)
        emit synthesis->engine->audio(synthesis->id,
                                      QByteArray(reinterpret_cast<const char*>(samples), count * 2));
    return 0;
}

QString shortVoiceName(const espeak_VOICE* voice)
{
    const QString identifier = QString::fromUtf8(voice->identifier ? voice->identifier : voice->name);
    return identifier.section(u'/', -1);
}

} // namespace

/// Lives on the engine's thread; the synthesiser is touched nowhere else.
class SynthesisWorker : public QObject
{
  public:
    explicit SynthesisWorker(SpeechEngine* engine) : m_engine(engine) {}

    bool initialize(QStringList& voices, PcmFormat& format)
    {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            return false;
        }
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kPieceMs, nullptr) != ENS_OK)
            return false;
        espeak_SetSynthCallback(deliverPiece);
        format = {espeak_ng_GetSampleRate(), 1};
        for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice)
            voices.append(shortVoiceName(*voice));
        m_ready = true;
        return true;
    }

    void synthesize(StreamId id, const QString& voice, int wordsPerMinute, const QByteArray& text,
                    const CancelMark& cancel)
    {
        if (m_ready && id > cancel->load() && selectVoice(voice)) {
            espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
            Synthesis synthesis{m_engine, id, cancel.get()};
            // Plain text only: markup and phoneme input are not interpreted.
            espeak_ng_Synthesize(text.constData(), size_t(text.size() + 1), 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8, nullptr, &synthesis);
        }
        emit m_engine->finished(id);
    }

  private:
    bool selectVoice(const QString& voice)
    {
        if (voice == m_voice)
            return true;
        m_voice.clear();
        if (espeak_ng_SetVoiceByName(voice.toUtf8().constData()) != ENS_OK)
            return false;
        m_voice = voice;
        return true;
    }

    SpeechEngine* m_engine;
    bool m_ready = false;
    QString m_voice;
};

SpeechEngine::SpeechEngine(QObject* parent) : QObject(parent), m_worker(new SynthesisWorker(this))
{
    m_thread.setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_worker, [this] { m_available = m_worker->initialize(m_voices, m_format); },
        Qt::BlockingQueuedConnection);
}

SpeechEngine::~SpeechEngine()
{
    // The synthesiser is not terminated: its terminate can wait forever on the library's own event
    // thread (espeak-ng 1.51), and an engine lasts as long as the program anyway.
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

SpeechEngine& SpeechEngine::shared()
{
    static SpeechEngine* engine = nullptr;
    if (!engine) {
        engine = new SpeechEngine;
        // Ended while the application still exists, after the outputs made later than it.
        qAddPostRoutine([] {
            delete engine;
            engine = nullptr;
        });
    }
    return *engine;
}

void SpeechEngine::synthesize(StreamId id, const QString& voice, int wordsPerMinute, const QString& text,
                              CancelMark cancel)
{
    const QByteArray utf8 = text.toUtf8();
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, id, voice, wordsPerMinute, utf8, cancel = std::move(cancel)] {
            worker->synthesize(id, voice, wordsPerMinute, utf8, cancel);
        },
        Qt::QueuedConnection);
}

} // namespace speech
