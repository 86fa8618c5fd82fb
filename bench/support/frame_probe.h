#pragma once
// The longest time the window's thread left its event loop waiting: a 16 ms timer notes the largest gap
// between its ticks, which is what a learner sees as a frozen window. Also starts the one application the
// window benchmarks share (offscreen unless a display is named).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace benchsupport
{

/// The application for window benchmarks, made on first use.
void ensureApplication();

class FrameProbe : public QObject
{
  public:
    FrameProbe();
    void start();
    /// The longest gap so far, the one still open included, in milliseconds.
    double longestGapMs() const;

  private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

/// Runs the event loop until done() holds or limitMs pass; false on the limit.
bool runEventsUntil(const std::function<bool()>& done, int limitMs = 120000);

} // namespace benchsupport
