/*
 * A 10 ms timer on the window thread calls tick, which keeps the largest gap in that thread's
 * processor time between two ticks. longestMs ticks once more first, so the stretch still going on
 * counts too.
 */
#include "window_work.h"

#include <algorithm>
#include <ctime>

namespace
{

qint64 threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace

WindowWork::WindowWork() : m_lastTick(threadCpuNs())
{
    m_ticker.setInterval(10);
    QObject::connect(&m_ticker, &QTimer::timeout, [this] { tick(); });
    m_ticker.start();
}

qint64 WindowWork::longestMs()
{
    tick();
    return m_longestNs / 1000000;
}

void WindowWork::tick()
{
    const qint64 now = threadCpuNs();
    m_longestNs = std::max(m_longestNs, now - m_lastTick);
    m_lastTick = now;
}
