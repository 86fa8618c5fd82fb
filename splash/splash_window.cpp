/*
 * Runs the splash program's window on a 36 ms timer: load lays the window out, shows it and starts
 * the timer. Each timeout lets the sequence advance, places the strip at its new left edge and
 * shows any new text. On the second wrap it stops, hides and quits.
 */
#include "splash/splash_window.h"

#include <QCoreApplication>

namespace splash
{

namespace
{
constexpr int kTickMilliseconds = 36;
} // namespace

SplashWindow::SplashWindow()
    : SplashFace(QStringLiteral("即将进入Zendrel ...")), m_sequence(stripWidthTwips())
{
    m_barTimer.setInterval(kTickMilliseconds);
    connect(&m_barTimer, &QTimer::timeout, this, &SplashWindow::onBarTimer);
}

void SplashWindow::load()
{
    layoutSplash();
    placeOnScreen();
    show();
    activateWindow();
    m_barTimer.start();
}

void SplashWindow::onBarTimer()
{
    const TickActions actions = m_sequence.tick();
    placeStrip(m_sequence.stripLeft());
    if (actions.loadingText)
        setLoadingText(*actions.loadingText);
    if (actions.unload) {
        m_barTimer.stop();
        hide();
        // The window was the program's only one: the program ends with it.
        QCoreApplication::quit();
    }
}

} // namespace splash
