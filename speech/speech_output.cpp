#include "speech/speech_output.h"

#include "speech/device_sink.h"

namespace speech
{

SpeechOutput::SpeechOutput(SpeechEngine& engine, std::unique_ptr<PcmSink> sink, QObject* parent)
    : QObject(parent), m_engine(engine), m_player(sink ? std::move(sink) : std::make_unique<DeviceSink>())
{
    connect(&engine, &SpeechEngine::audio, &m_player, &PcmPlayer::append);
    connect(&engine, &SpeechEngine::finished, &m_player, &PcmPlayer::finish);
    connect(&m_player, &PcmPlayer::streamStarted, this, &SpeechOutput::streamStarted);
    connect(&m_player, &PcmPlayer::streamEnded, this, &SpeechOutput::streamEnded);
    // The output stays open from now on: a word asked for is heard without waiting for the sound server.
    if (m_engine.isAvailable())
        m_player.prepare(m_engine.format());
}

SpeechOutput::~SpeechOutput()
{
    abandonSynthesis();
}

StreamId SpeechOutput::speak(const QString& voice, int wordsPerMinute, const QString& text)
{
    abandonSynthesis();
    if (!m_engine.isAvailable()) {
        m_player.purge();
        return 0;
    }
    const StreamId id = newStreamId();
    m_player.begin(id, m_engine.format());
    m_engine.synthesize(id, voice, wordsPerMinute, text, m_cancelledThrough);
    return id;
}

void SpeechOutput::purge()
{
    abandonSynthesis();
    m_player.purge();
}

void SpeechOutput::cancel(StreamId id)
{
    if (id != 0 && id == m_player.currentStream())
        purge();
}

void SpeechOutput::pause()
{
    m_player.pause();
}

void SpeechOutput::resume()
{
    m_player.resume();
}

void SpeechOutput::abandonSynthesis()
{
    // Every stream this output has asked for so far; the next one gets a larger id.
    if (const StreamId current = m_player.currentStream())
        m_cancelledThrough->store(current);
}

} // namespace speech
