#pragma once
// errorForm: the main program's start object. It starts the splash program, runs the splash bar, shows the main
// window on the bar's first wrap and goes once the main window says it has loaded. In the normal course it stays
// hidden; it shows itself only while the main window is late.

#include "shell/startup_splash_sequence.h"
#include "splash/splash_face.h"

#include <QTimer>
#include <functional>

class errorForm : public SplashFace {
public:
    /// splashProgram: the splash program's path, started at load. showMainWindow: run on the first wrap; the
    /// main window's whole load runs inside it.
    errorForm(QString splashProgram, std::function<void()> showMainWindow);

    /// Starts the splash program without waiting for it, lays the hidden window out and starts the bar.
    void load();

private:
    void onTimer1();
    /// Stops the bar and frees the window once control is back in the event loop.
    void unload();

    QString m_splashProgram;
    std::function<void()> m_showMainWindow;
    StartupSplashSequence m_sequence;
    QTimer Timer1;
};
