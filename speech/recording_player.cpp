/*
 * Plays one mp3 recording at a time. Each play purges the player, decodes the whole file, and
 * hands it over as one new stream that is begun, filled and finished at once. The stream's start
 * and end signals are passed on.
 */
#include "speech/recording_player.h"

#include "speech/device_sink.h"
#include "speech/mp3_decoder.h"

namespace speech
{

RecordingPlayer::RecordingPlayer(std::unique_ptr<PcmSink> sink, QObject* parent)
    : QObject(parent), m_player(sink ? std::move(sink) : std::make_unique<DeviceSink>())
{
    connect(&m_player, &PcmPlayer::streamStarted, this, &RecordingPlayer::streamStarted);
    connect(&m_player, &PcmPlayer::streamEnded, this, &RecordingPlayer::streamEnded);
}

void RecordingPlayer::close()
{
    m_player.purge();
}

bool RecordingPlayer::play(const QString& path)
{
    close();
    const std::optional<DecodedAudio> decoded = decodeMp3File(path);
    if (!decoded)
        return false;
    const StreamId id = newStreamId();
    m_player.begin(id, decoded->format);
    m_player.append(id, decoded->samples);
    m_player.finish(id);
    return true;
}

} // namespace speech
