#pragma once
// The player of recorded pronunciations: close, open and play one file at a time.

#include "speech/pcm_player.h"

#include <QObject>
#include <QString>
#include <memory>

namespace speech
{

class RecordingPlayer : public QObject
{
    Q_OBJECT
  public:
    /// A null sink plays through the system's sound output.
    explicit RecordingPlayer(std::unique_ptr<PcmSink> sink = {}, QObject* parent = nullptr);

    /// Ends the recording being played, if any.
    void close();
    /// Plays the mp3 file from its start in place of what was playing. False when it cannot be decoded.
    bool play(const QString& path);
    bool isPlaying() const { return m_player.isPlaying(); }

  signals:
    void streamStarted(speech::StreamId id);
    void streamEnded(speech::StreamId id);

  private:
    PcmPlayer m_player;
};

} // namespace speech
