#include "screen_image.h"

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
