/*
 * Drives the splash sequence from a 36 ms timer and carries out each tick's actions on this
 * window. load starts the clock and the timer and posts the main window's build to the event loop.
 * Each timeout catches up on the ticks the clock says are due, and the tick that unloads the
 * splash stops the timer and frees the window.
 */
#include "shell/startup_window.h"

#include "platform/guarded_steps.h"
#include "platform/program_state.h"

namespace shell
{

namespace
{
constexpr int kTickMilliseconds = 36;
} // namespace

StartupWindow::StartupWindow(std::function<void()> buildMainWindow, std::function<void()> showMainWindow)
    : splash::SplashFace(QStringLiteral("即将进入Zendrel ...")),
      m_buildMainWindow(std::move(buildMainWindow)), m_showMainWindow(std::move(showMainWindow)),
      m_sequence(stripWidthTwips(), platform::program::splashReadyFlags)
{
    m_barTimer.setInterval(kTickMilliseconds);
    connect(&m_barTimer, &QTimer::timeout, this, &StartupWindow::onBarTimer);
}

void StartupWindow::load()
{
    platform::runGuardedSteps([&] { layoutSplash(); }, [&] { placeOnScreen(); },
                              [&] {
                                  m_sinceStart.start();
                                  m_barTimer.start();
                              },
                              [&] {
                                  // Posted with zero delay, so the build runs once the event loop
                                  // runs, after the timer has started; no timeout fires while it
                                  // runs, and onBarTimer makes up those ticks afterwards.
                                  if (m_buildMainWindow)
                                      QTimer::singleShot(0, this, m_buildMainWindow);
                              });
}

void StartupWindow::onBarTimer()
{
    // E.g. a build that held the loop until 400 ms makes 11 ticks due, all run at once; each
    // timeout runs at least one tick, and the loop stops once the splash is unloaded.
    const qint64 ticksDue = m_sinceStart.elapsed() / kTickMilliseconds;
    do {
        runTick();
    } while (++m_ticksRun < ticksDue && !m_sequence.unloaded());
}

void StartupWindow::runTick()
{
    const StartupSplashActions actions = m_sequence.tick();
    platform::runGuardedSteps([&] { placeStrip(m_sequence.stripLeft()); },
                              [&] {
                                  if (actions.loadingText)
                                      setLoadingText(*actions.loadingText);
                              },
                              [&] {
                                  if (actions.showMainWindow && m_showMainWindow)
                                      m_showMainWindow();
                              },
                              [&] {
                                  if (actions.showSplash)
                                      show();
                              },
                              [&] {
                                  if (actions.unloadSplash)
                                      unload();
                              });
}

void StartupWindow::unload()
{
    m_barTimer.stop();
    hide();
    // Deferred because unload runs inside this window's own timer handler.
    deleteLater();
}

} // namespace shell
