// Zendlink: shows the start-up splash in a process of its own while the main program loads, then ends by
// itself. It takes no arguments and exchanges nothing with the main program.
//
// A splash program that is still showing when another starts (the main program was ended and at once started
// again) is left to end by itself: the new splash shows over it at once, in the same place, so the learner
// sees one splash, timed from the new start. Had the new one ended instead, the old one would have gone
// before the new main window came, leaving the screen empty.

#include "splash/splash_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    splash::SplashWindow splash;
    splash.load();
    return app.exec();
}
