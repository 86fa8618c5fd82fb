#pragma once
// The speech synthesiser (espeak-ng), owned by one worker thread. Requests queue up and are
// synthesised one after another; the audio comes back to the caller's thread as signals.

#include "speech/pcm_sink.h"

#include <QObject>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <memory>

namespace speech
{

class SynthesisWorker;

/// Streams with an id up to this mark are abandoned: their synthesis stops at its next piece of audio.
using CancelMark = std::shared_ptr<std::atomic<StreamId>>;

class SpeechEngine : public QObject
{
    Q_OBJECT
  public:
    /// Starts the worker and loads the synthesiser with the system's voice data; returns when it is ready.
    explicit SpeechEngine(QObject* parent = nullptr);
    ~SpeechEngine() override;

    /// The program's one engine, created on first use and ended with the application.
    static SpeechEngine& shared();

    /// Whether the synthesiser loaded; when it did not, every request ends without audio.
    bool isAvailable() const { return m_available; }
    /// The installed voices by their short names ("cmn", "en", "en-us", ...), in the synthesiser's order.
    const QStringList& voiceNames() const { return m_voices; }
    PcmFormat format() const { return m_format; }

    /// Queues the text for synthesis with the named voice at the speed and returns at once. The audio
    /// arrives through audio(), then finished(); a voice that does not exist gives no audio.
    void synthesize(StreamId id, const QString& voice, int wordsPerMinute, const QString& text,
                    CancelMark cancel);

  signals:
    void audio(speech::StreamId id, const QByteArray& samples);
    void finished(speech::StreamId id);

  private:
    QThread m_thread;
    SynthesisWorker* m_worker = nullptr;
    bool m_available = false;
    QStringList m_voices;
    PcmFormat m_format;
};

} // namespace speech
