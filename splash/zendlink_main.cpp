// Zendlink: shows the start-up splash in a process of its own while the main program loads, then ends by
// itself. It takes no arguments and exchanges nothing with the main program.

#include "splash/splash_window.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    // One splash at a time: a second start ends before it opens a window. A lock whose owner died is taken
    // over; a live owner's lock never goes stale, however long it runs.
    QString lockFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (lockFolder.isEmpty())
        lockFolder = QDir::tempPath();
    QLockFile instanceLock(lockFolder + QStringLiteral("/Zendlink.lock"));
    instanceLock.setStaleLockTime(0);
    if (!instanceLock.tryLock(0))
        return 0;

    QApplication app(argc, argv);
    splash::SplashWindow splash;
    splash.load();
    return app.exec();
}
