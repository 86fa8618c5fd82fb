/*
 * Grabs the primary screen's root window, once or repeatedly through waitFor.
 */
#include "screen_image.h"

#include "desktop_driver.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

QImage screenImage(const QString& savePath)
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (!savePath.isEmpty())
        screen.save(savePath);
    return screen;
}

QImage screenImageWhen(const std::function<bool(const QImage&)>& shows, const QString& savePath, int limitMs)
{
    QImage screen;
    // The assignment inside the check keeps the last grab, so a timeout still returns the final
    // look.
    waitFor([&] { return shows(screen = screenImage()); }, limitMs);
    // Saving after the wait writes only that final image.
    if (!savePath.isEmpty())
        screen.save(savePath);
    return screen;
}
