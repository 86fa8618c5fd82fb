/*
 * Paints the two splash pictures at their designed sizes with QPainter. The first has a
 * top-to-bottom gradient, two translucent discs, a title, a Chinese subtitle and a one-pixel
 * frame. The second is a strip of evenly spaced rounded blocks shaded green to blue. Each call
 * returns a new pixmap, and nothing is shared between them.
 */
#include "splash/splash_art.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace splash
{

QPixmap paintSplashPicture()
{
    // A new pixmap's pixels are undefined, so the gradient fill below covers the whole area before
    // anything else is drawn.
    QPixmap picture(kSplashPictureSize);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(0, 0), QSizeF(kSplashPictureSize));

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(246, 250, 253));
    sky.setColorAt(1.0, QColor(214, 228, 242));
    painter.fillRect(area, sky);

    // Two soft discs in the corners keep the plain gradient from looking empty.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(159, 183, 216, 70));
    painter.drawEllipse(QPointF(area.width() - 30, 20), 90, 90);
    painter.setBrush(QColor(221, 242, 232, 160));
    painter.drawEllipse(QPointF(20, area.height() - 10), 70, 70);

    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(34);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(31, 78, 121));
    painter.drawText(QRectF(0, 22, area.width(), 44), Qt::AlignCenter, QStringLiteral("Zendrel"));

    QFont subtitle(QStringLiteral("Noto Sans CJK SC"));
    subtitle.setPixelSize(14);
    painter.setFont(subtitle);
    painter.setPen(QColor(68, 98, 127));
    painter.drawText(QRectF(0, 68, area.width(), 22), Qt::AlignCenter, QStringLiteral("英语学习阅读器"));

    painter.setPen(QPen(QColor(159, 183, 216), 1));
    painter.setBrush(Qt::NoBrush);
    // Inset by half a pixel, the 1-pixel pen falls on the edge pixels themselves instead of
    // straddling them and half leaving the picture.
    painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    return picture;
}

QPixmap paintStripPicture()
{
    QPixmap strip(kStripPictureSize);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(strip.rect(), QColor(232, 238, 246));

    // The block pitch divides the track's width, so the jump back at a wrap does not show.
    constexpr int pitch = 14;
    // With width 504 and pitch 14 there are 36 cells (x = 0, 14, ..., 490); each block is 10
    // pixels wide, 2 in from each side of its cell, and 11 high (17 - 6).
    for (int x = 0; x < kStripPictureSize.width(); x += pitch) {
        const QRectF block(x + 2, 3, pitch - 4, kStripPictureSize.height() - 6);
        QLinearGradient shade(block.topLeft(), block.bottomLeft());
        shade.setColorAt(0.0, QColor(120, 196, 160));
        shade.setColorAt(1.0, QColor(46, 134, 193));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shade);
        painter.drawRoundedRect(block, 2, 2);
    }
    return strip;
}

} // namespace splash
