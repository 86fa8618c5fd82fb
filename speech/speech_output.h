#pragma once
// One voice's sound output: the engine synthesises, the output plays, one stream at a time.

#include "speech/pcm_player.h"
#include "speech/speech_engine.h"

#include <QObject>
#include <memory>

namespace speech
{

class SpeechOutput : public QObject
{
    Q_OBJECT
  public:
    /// A null sink plays through the system's sound output.
    explicit SpeechOutput(SpeechEngine& engine, std::unique_ptr<PcmSink> sink = {},
                          QObject* parent = nullptr);
    ~SpeechOutput() override;

    /// Speaks the text with the named voice at the speed, in place of whatever this output was saying.
    /// Returns the new stream's id, or 0 when no stream starts (the synthesiser is unavailable).
    StreamId speak(const QString& voice, int wordsPerMinute, const QString& text);

    /// Stops the speech at once and drops what was still to come; the stream raises no more events.
    void purge();
    /// purge(), but only while id is the stream being spoken.
    void cancel(StreamId id);

    void pause();
    void resume();
    bool isPaused() const { return m_player.isPaused(); }
    /// Whether a stream is being spoken (also while paused).
    bool isSpeaking() const { return m_player.isPlaying(); }

  signals:
    void streamStarted(speech::StreamId id);
    void streamEnded(speech::StreamId id);

  private:
    void abandonSynthesis();

    SpeechEngine& m_engine;
    PcmPlayer m_player;
    CancelMark m_cancelledThrough = std::make_shared<std::atomic<StreamId>>(0);
};

} // namespace speech
