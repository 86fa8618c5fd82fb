#pragma once
// One sound output that plays one stream at a time and tells when each stream starts and ends.

#include "speech/pcm_sink.h"

#include <QObject>
#include <memory>

namespace speech
{

/// A new id for a stream, unique in the program and larger than every id handed out before.
StreamId newStreamId();

class PcmPlayer : public QObject
{
    Q_OBJECT
  public:
    explicit PcmPlayer(std::unique_ptr<PcmSink> sink, QObject* parent = nullptr);

    /// Starts the stream id in place of the current one, which falls silent and raises nothing more.
    void begin(StreamId id, const PcmFormat& format);
    /// Plays the samples after those already given; ignored unless id is the current stream.
    void append(StreamId id, const QByteArray& samples);
    /// No more samples will come for id; it ends once everything given has been played.
    void finish(StreamId id);

    /// Gets the sound output ready for streams of this format.
    void prepare(const PcmFormat& format);

    /// Silences the current stream at once; no event of it arrives afterwards.
    void purge();
    /// purge(), but only when id is still the current stream.
    void cancel(StreamId id);

    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    /// Whether a stream has begun and not yet ended or been purged (also while paused).
    bool isPlaying() const { return m_current != 0; }
    StreamId currentStream() const { return m_current; }

  signals:
    /// The first audio of the stream reached the sound output (or the stream turned out to have none).
    void streamStarted(speech::StreamId id);
    /// Everything of the stream has been played.
    void streamEnded(speech::StreamId id);

  private:
    void markStarted();
    void endIfPlayed();
    void post(StreamId id, bool started);

    std::unique_ptr<PcmSink> m_sink;
    PcmFormat m_format;
    StreamId m_current = 0;
    StreamId m_lastBegun = 0;
    StreamId m_silencedThrough = 0; // events of these streams, still on their way, are dropped
    bool m_started = false;
    bool m_finished = false;
    bool m_paused = false;
};

} // namespace speech
