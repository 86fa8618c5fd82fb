#pragma once
// When sound reaches the test sound server's null sink, heard through its monitor with a short buffer
// (parec, one process for the whole run). The server hands the monitor its samples as it plays them,
// so the arrival of the first loud sample is when a learner would hear it, give or take the 5 ms
// buffer.

#include "bench/support/x_desktop.h"

#include <QProcess>
#include <optional>

namespace desktop
{

class SinkClock
{
  public:
    /// A voice at full volume is far above this; silence stays below 300.
    static constexpr int audible = 2000;

    /// Starts listening; false when there is no test sound server (scripts/test-env.sh).
    bool start();
    ~SinkClock();

    /// Waits until nothing was heard for `quietMs` (or 5 s passed), then forgets what came so far.
    void waitForSilence(int quietMs = 300);

    /// Forgets what came so far: what is heard from now on counts.
    void listen();
    /// Takes what came since the last call; true once something audible was heard since listen().
    bool poll();
    /// When the first audible sample since listen() came, if one did.
    std::optional<Moment> heard() const { return m_heard; }
    /// Polls until something audible comes, for at most `limitMs`.
    std::optional<Moment> waitUntilHeard(int limitMs = 5000);

  private:
    QByteArray readSome();

    QProcess m_parec;
    std::optional<Moment> m_heard;
};

} // namespace desktop
