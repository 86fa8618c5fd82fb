#pragma once
// A sound output on a virtual clock: it plays only when the test advances time, and it keeps what it
// was given and what it played, so a test sees exactly when each stream starts, ends and falls silent.

#include "speech/pcm_sink.h"

#include <QCoreApplication>
#include <QElapsedTimer>

class VirtualClockSink : public speech::PcmSink
{
  public:
    void write(const speech::PcmFormat& format, const QByteArray& samples) override
    {
        if (!(format == m_format))
            m_queued.clear();
        m_format = format;
        m_queued += samples;
        m_received += samples;
    }
    void clear() override
    {
        m_queued.clear();
        ++m_clears;
    }
    void suspend() override { m_suspended = true; }
    void resume() override { m_suspended = false; }
    qint64 pendingBytes() const override { return m_queued.size(); }

    /// Plays ms of audio (nothing while suspended).
    void advance(int ms)
    {
        if (m_suspended || m_queued.isEmpty())
            return;
        const qint64 bytes = qint64(m_format.sampleRate) * m_format.bytesPerFrame() * ms / 1000;
        m_played += m_queued.left(bytes);
        m_queued.remove(0, qMin<qint64>(bytes, m_queued.size()));
        if (m_queued.isEmpty())
            reportDrained();
    }

    const QByteArray& received() const { return m_received; }
    const QByteArray& played() const { return m_played; }
    int clears() const { return m_clears; }
    bool suspended() const { return m_suspended; }

  private:
    speech::PcmFormat m_format;
    QByteArray m_queued;
    QByteArray m_received;
    QByteArray m_played;
    int m_clears = 0;
    bool m_suspended = false;
};

/// Lets the event loop run until the condition holds or the time is up; returns the condition.
template <typename Condition> bool processEventsUntil(Condition condition, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return condition();
}

/// Lets the event loop run for a while, e.g. to show that an event does not come.
inline void processEventsFor(int ms)
{
    processEventsUntil([] { return false; }, ms);
}
