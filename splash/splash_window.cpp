#include "splash/splash_window.h"

#include <QCoreApplication>

namespace zendlink
{

namespace
{
constexpr int kTickMilliseconds = 36;
} // namespace

SplashWindow::SplashWindow()
    : SplashFace(QStringLiteral("即将进入Zendrel ...")), m_sequence(stripWidthTwips())
{
    Timer1.setInterval(kTickMilliseconds);
    connect(&Timer1, &QTimer::timeout, this, &SplashWindow::onTimer1);
}

void SplashWindow::load()
{
    layoutSplash();
    placeOnScreen();
    show();
    activateWindow();
    Timer1.start();
}

void SplashWindow::onTimer1()
{
    const TickActions actions = m_sequence.tick();
    placeStrip(m_sequence.stripLeft());
    if (actions.loadingText)
        setLoadingText(*actions.loadingText);
    if (actions.unload) {
        Timer1.stop();
        hide();
        // The window was the program's only one: the program ends with it.
        QCoreApplication::quit();
    }
}

} // namespace zendlink
