/*
 * Paints the slider's pictures with QPainter onto blank images sized in twips. The arrows and the
 * thumb share paintKnob, a rounded box with a top-to-bottom gradient and a border in the slot's
 * shades, and then add a mark in the slot's mark colour: a triangle on each arrow, grip lines on
 * the thumb. The strip and the speaker use fixed colours and are drawn in proportion to the
 * image's real size.
 */
#include "speech/speed_slider_pictures.h"

#include "controls/picture_shades.h"
#include "platform/twips.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace speech
{

namespace
{

using controls::PictureSlot;

// The gradient runs from the box's top edge to its bottom edge, so each knob is light or dark from
// top to bottom as its shades say.
void paintKnob(QPainter& p, const QRectF& box, const controls::PictureShades& shades, qreal radius)
{
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0, shades.top);
    gradient.setColorAt(1, shades.bottom);
    p.setBrush(gradient);
    p.setPen(QPen(shades.border, 1));
    p.drawRoundedRect(box, radius, radius);
}

} // namespace

QImage sliderStripPicture()
{
    QImage image = controls::blankPicture(2250, 300);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, QColor(236, 242, 236));
    gradient.setColorAt(1, QColor(214, 224, 214));
    p.fillRect(image.rect(), gradient);
    // The groove lies where the fill bar runs (from 270 twips across, 120 down, 25 high).
    const qreal scale = qreal(image.width()) / 2250;
    // Spans 250 to 2000 twips across and 105 to 160 down, so it encloses the fill bar's 120 to
    // 145.
    const QRectF groove(250 * scale, 105 * scale, 1750 * scale, 55 * scale);
    p.setPen(QPen(QColor(150, 164, 150), 1));
    p.setBrush(QColor(250, 252, 250));
    // A radius of half the height rounds the ends into semicircles.
    p.drawRoundedRect(groove, groove.height() / 2, groove.height() / 2);
    return image;
}

QImage sliderArrowPicture(bool pointsLeft, PictureSlot slot)
{
    // The heights follow the buttons: 300 for the left arrow, 270 for the right.
    QImage image = controls::blankPicture(270, pointsLeft ? 300 : 270);
    const controls::PictureShades shades = controls::shadesFor(slot);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on pixel centres inside the image.
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintKnob(p, box, shades, 3);
    const QPointF centre = box.center();
    // The triangle's point lies at centre plus tip and its base at centre minus tip, so the sign
    // of tip alone picks the direction.
    const qreal half = qMin(box.width(), box.height()) * 0.26;
    const qreal tip = pointsLeft ? -half : half;
    QPainterPath triangle;
    triangle.moveTo(centre.x() + tip, centre.y());
    triangle.lineTo(centre.x() - tip, centre.y() - half);
    triangle.lineTo(centre.x() - tip, centre.y() + half);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(shades.mark);
    p.drawPath(triangle);
    return image;
}

QImage sliderThumbPicture(PictureSlot slot)
{
    QImage image = controls::blankPicture(165, 255);
    const controls::PictureShades shades = controls::shadesFor(slot);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A radius of a third of the width rounds the thumb's ends.
    paintKnob(p, box, shades, box.width() / 3);
    // Grip lines across the middle.
    p.setPen(QPen(shades.mark, 1));
    const qreal left = box.width() * 0.3, right = box.width() * 0.7;
    // Rows 2 to 4 of six put the grip lines at a third, a half and two thirds of the height.
    for (int row = 2; row <= 4; ++row) {
        const qreal y = box.height() * row / 6;
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    return image;
}

QImage speakerPicture()
{
    QImage image = controls::blankPicture(450, 270);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width(), h = image.height();
    const QColor ink(60, 96, 60);
    QPainterPath speaker;
    // The speaker's body is a six-point outline: a small box with a cone widening to the right.
    speaker.moveTo(w * 0.18, h * 0.38);
    speaker.lineTo(w * 0.30, h * 0.38);
    speaker.lineTo(w * 0.46, h * 0.16);
    speaker.lineTo(w * 0.46, h * 0.84);
    speaker.lineTo(w * 0.30, h * 0.62);
    speaker.lineTo(w * 0.18, h * 0.62);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(speaker);
    p.setBrush(Qt::NoBrush);
    // The wave pen grows with the height but never drops below one pixel.
    p.setPen(QPen(ink, qMax(1.0, h / 14), Qt::SolidLine, Qt::RoundCap));
    for (int wave = 1; wave <= 2; ++wave) {
        const qreal r = h * 0.16 * wave;
        // Angles are in sixteenths of a degree: each arc spans -45 to 45 degrees, right of the
        // speaker, with radii 0.16 and 0.32 of the height.
        p.drawArc(QRectF(w * 0.5 - r, h * 0.5 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return image;
}

} // namespace speech
