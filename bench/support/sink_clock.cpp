/*
 * Times when sound arrives by reading a parec child process that streams raw signed 16-bit mono
 * samples at 16 kHz from a monitor device. listen drains the pipe and clears the mark, and poll
 * records the moment of the first chunk holding a sample at or above audible. waitUntilHeard
 * repeats poll; waitForSilence drains until quiet, then listens. Reads wait on the process
 * directly, with no event loop.
 */
#include "bench/support/sink_clock.h"

#include <cstdlib>

namespace desktop
{

namespace
{

int loudestIn(const QByteArray& chunk)
{
    int loudest = 0;
    const auto* samples = reinterpret_cast<const qint16*>(chunk.constData());
    // The loop runs over chunk.size()/2 samples, so an odd trailing byte is left out.
    for (qsizetype i = 0; i < chunk.size() / 2; ++i)
        loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
}

} // namespace

bool SinkClock::start()
{
    m_parec.start(QStringLiteral("parec"),
                  {QStringLiteral("--device=nul.monitor"), QStringLiteral("--format=s16le"),
                   QStringLiteral("--rate=16000"), QStringLiteral("--channels=1"),
                   QStringLiteral("--latency-msec=5"), QStringLiteral("--raw")});
    // Counts as started only once the first data has come, with each wait bounded by 3 s.
    return m_parec.waitForStarted(3000) && m_parec.waitForReadyRead(3000);
}

SinkClock::~SinkClock()
{
    m_parec.kill();
    m_parec.waitForFinished(3000);
}

QByteArray SinkClock::readSome()
{
    m_parec.waitForReadyRead(1);
    return m_parec.readAll();
}

void SinkClock::waitForSilence(int quietMs)
{
    const Moment limit = Clock::now() + std::chrono::seconds(5);
    Moment quietSince = Clock::now();
    // Every loud chunk restarts the quiet span; under endless noise the loop gives up after 5 s.
    while (Clock::now() - quietSince < std::chrono::milliseconds(quietMs) && Clock::now() < limit) {
        if (loudestIn(readSome()) >= audible)
            quietSince = Clock::now();
    }
    listen();
}

void SinkClock::listen()
{
    m_parec.waitForReadyRead(0);
    m_parec.readAll();
    m_heard.reset();
}

bool SinkClock::poll()
{
    if (m_heard)
        return true;
    // Without an event loop the process's output is taken from its pipe only while waiting for it.
    m_parec.waitForReadyRead(0);
    const QByteArray chunk = m_parec.readAll();
    if (loudestIn(chunk) >= audible)
        m_heard = Clock::now();
    return bool(m_heard);
}

std::optional<Moment> SinkClock::waitUntilHeard(int limitMs)
{
    const Moment limit = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!poll() && Clock::now() < limit)
        m_parec.waitForReadyRead(1);
    return m_heard;
}

} // namespace desktop
