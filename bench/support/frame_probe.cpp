/*
 * Creates the one Qt application that the window benchmarks share, and measures stalls of its
 * event loop. If neither DISPLAY nor QT_QPA_PLATFORM is set, it picks the offscreen platform.
 * FrameProbe times the gaps between ticks of a 16 ms precise timer, which fires only while the
 * loop runs; start resets the clock and must come before longestGapMs.
 */
#include "bench/support/frame_probe.h"

#include <QApplication>

namespace benchsupport
{

void ensureApplication()
{
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QApplication keeps argc and argv by reference for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "window_bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

FrameProbe::FrameProbe()
{
    m_timer.setInterval(16);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 now = m_clock.nsecsElapsed();
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    });
}

void FrameProbe::start()
{
    m_clock.start();
    m_last = 0;
    m_longest = 0;
    m_timer.start();
}

double FrameProbe::longestGapMs() const
{
    return double(std::max(m_longest, m_clock.nsecsElapsed() - m_last)) / 1e6;
}

bool runEventsUntil(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace benchsupport
