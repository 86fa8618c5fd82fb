#pragma once
// StartupWindow: the main program's start object. It runs the splash bar, shows the main window on the bar's
// first wrap and goes once the main window says it has loaded. In the normal course it stays hidden: the
// learner sees the splash program, which the main program started first; it shows itself only while the
// main window is late. The main window is built and loaded while the splash program is already on the
// screen, so that it is ready by the first wrap.

#include "shell/startup_splash_sequence.h"
#include "splash/splash_face.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace shell
{

class StartupWindow : public splash::SplashFace
{
  public:
    /// buildMainWindow: run once the event loop runs; the main window's whole load runs inside it.
    /// showMainWindow: run on the first wrap.
    StartupWindow(std::function<void()> buildMainWindow, std::function<void()> showMainWindow);

    /// Lays the hidden window out and starts the bar.
    void load();

  private:
    void onBarTimer();
    /// One tick of the bar and what it asks for.
    void runTick();
    /// Stops the bar and frees the window once control is back in the event loop.
    void unload();

    std::function<void()> m_buildMainWindow;
    std::function<void()> m_showMainWindow;
    StartupSplashSequence m_sequence;
    QTimer m_barTimer;
    // The bar keeps to the clock: ticks that a long step (building the main window) held up are run when it
    // ends.
    QElapsedTimer m_sinceStart;
    qint64 m_ticksRun = 0;
};

} // namespace shell
