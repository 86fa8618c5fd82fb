/*
 * Routes one stream at a time into a PcmSink and turns its progress into queued start and end
 * signals. Ids only grow, so a purge can drop every event of streams begun so far by remembering
 * the highest id.
 */
#include "speech/pcm_player.h"

#include <atomic>

namespace speech
{

StreamId newStreamId()
{
    static std::atomic<StreamId> lastId{0};
    // The atomic increment keeps ids unique across threads; the first id is 1, leaving 0 to mean
    // no stream.
    return ++lastId;
}

PcmPlayer::PcmPlayer(std::unique_ptr<PcmSink> sink, QObject* parent)
    : QObject(parent), m_sink(std::move(sink))
{
    m_sink->setDrainedHandler([this] { endIfPlayed(); });
}

void PcmPlayer::begin(StreamId id, const PcmFormat& format)
{
    purge();
    m_current = id;
    // The largest id begun is kept, so a later purge covers every stream begun before it.
    m_lastBegun = qMax(m_lastBegun, id);
    m_format = format;
    m_started = false;
    m_finished = false;
}

void PcmPlayer::append(StreamId id, const QByteArray& samples)
{
    if (id == 0 || id != m_current || samples.isEmpty())
        return;
    m_sink->write(m_format, samples);
    markStarted();
}

void PcmPlayer::prepare(const PcmFormat& format)
{
    m_sink->prepare(format);
}

void PcmPlayer::finish(StreamId id)
{
    if (id == 0 || id != m_current)
        return;
    m_finished = true;
    m_sink->drain();
    markStarted();
    endIfPlayed();
}

void PcmPlayer::purge()
{
    m_silencedThrough = m_lastBegun;
    m_current = 0;
    m_sink->clear();
}

void PcmPlayer::cancel(StreamId id)
{
    if (id != 0 && id == m_current)
        purge();
}

void PcmPlayer::pause()
{
    m_paused = true;
    m_sink->suspend();
}

void PcmPlayer::resume()
{
    m_paused = false;
    m_sink->resume();
}

void PcmPlayer::markStarted()
{
    if (m_started)
        return;
    m_started = true;
    post(m_current, true);
}

void PcmPlayer::endIfPlayed()
{
    // A stream ends only after finish() and once the sink holds nothing; the sink's drained
    // handler calls this again when it empties.
    if (m_current == 0 || !m_finished || m_sink->pendingBytes() > 0)
        return;
    post(m_current, false);
    m_current = 0;
}

void PcmPlayer::post(StreamId id, bool started)
{
    // Events go out through the event loop, never from inside a call, so a handler may speak or purge
    // freely; a purge in between keeps them from arriving at all.
    QMetaObject::invokeMethod(
        this,
        [this, id, started] {
            // For example, if streams 3 and 4 have begun and a purge sets this bound to 4, their
            // queued events are dropped, while stream 5's get through.
            if (id <= m_silencedThrough)
                return;
            if (started)
                emit streamStarted(id);
            else
                emit streamEnded(id);
        },
        Qt::QueuedConnection);
}

} // namespace speech
