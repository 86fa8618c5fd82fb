#pragma once
// How long the window thread works on end: the longest stretch of its own processor time between the ticks
// of a 10 ms timer, so that a busy machine that keeps it waiting does not count. Tests hold it to a budget
// while the window does something slow behind the scenes.

#include <QTimer>
#include <QtGlobal>

/// The longest the window thread may work on end. A sanitized build does the same work several times slower,
/// so it is held to a budget as many times larger.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZENDREL_TEST_SANITIZED 1
#endif
#endif
#if defined(ZENDREL_TEST_SANITIZED) || defined(__SANITIZE_ADDRESS__)
inline constexpr qint64 kWindowWorkLimitMs = 400;
#else
inline constexpr qint64 kWindowWorkLimitMs = 100;
#endif

/// Measures from its making on; the window thread must run its event loop meanwhile.
class WindowWork
{
  public:
    WindowWork();
    /// The longest stretch so far, the one going on now included.
    qint64 longestMs();

  private:
    void tick();

    QTimer m_ticker;
    qint64 m_lastTick = 0;
    qint64 m_longestNs = 0;
};
