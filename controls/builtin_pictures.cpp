/*
 * Paints the controls' built-in pictures with QPainter into blank images sized from twips.
 * Gradient panels come from fillPanel(), which gives a vertical gradient and a one-pixel border in
 * a slot's shades; arrows, caption glyphs and grip lines are then drawn over them in the mark
 * colour. Scroll-bar widths and part heights come from ScrollBarLogic, so the pictures match the
 * bar's geometry.
 */
#include "controls/builtin_pictures.h"

#include "controls/picture_shades.h"
#include "controls/scroll_bar_logic.h"
#include "platform/twips.h"

#include <QLinearGradient>
#include <QPainter>

namespace controls
{

namespace
{

// Every scroll picture is as wide as the scroll bar itself.
constexpr int kScrollWidth = ScrollBarLogic::kWidthTwips;

// Fills the whole image with a top-to-bottom gradient and a one-pixel border in the palette's
// colours, its corners rounded by radius pixels.
void fillPanel(QImage& image, const PictureShades& palette, int radius = 0)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, palette.top);
    gradient.setColorAt(1, palette.bottom);
    p.setBrush(gradient);
    p.setPen(QPen(palette.border, 1));
    // The half-pixel offset and the inset of one put the one-pixel pen on whole pixels, inside the
    // image.
    p.drawRoundedRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1), radius, radius);
}

// A blank picture of the given twips, filled as a panel in the slot's shades.
QImage panel(int widthTwips, int heightTwips, PictureSlot slot, int radius = 0)
{
    QImage image = blankPicture(widthTwips, heightTwips);
    fillPanel(image, shadesFor(slot), radius);
    return image;
}

void drawArrow(QImage& image, const QColor& color, bool up)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = image.width();
    const qreal h = image.height();
    // The triangle spans 56% of the width: in a 20 by 16 image an up arrow has its tip at (10,
    // 4.64) and its base at y 10.8, from x 4.4 to 15.6.
    const qreal half = w * 0.28;
    const qreal cy = h / 2;
    QPolygonF triangle;
    if (up)
        triangle << QPointF(w / 2, cy - half * 0.6) << QPointF(w / 2 - half, cy + half * 0.5)
                 << QPointF(w / 2 + half, cy + half * 0.5);
    else
        triangle << QPointF(w / 2, cy + half * 0.6) << QPointF(w / 2 - half, cy - half * 0.5)
                 << QPointF(w / 2 + half, cy - half * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(triangle);
}

void drawGlyph(QImage& image, CaptionGlyph glyph, const QColor& color)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, 1.6));
    // Glyphs are drawn in the middle 44% of the image each way.
    const QRectF box(image.width() * 0.28, image.height() * 0.28, image.width() * 0.44,
                     image.height() * 0.44);
    switch (glyph) {
    case CaptionGlyph::Minimise:
        p.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
        break;
    case CaptionGlyph::Maximise:
        p.drawRect(box);
        // A second line one pixel below the top thickens the window's title edge.
        p.drawLine(QPointF(box.left(), box.top() + 1), QPointF(box.right(), box.top() + 1));
        break;
    case CaptionGlyph::Restore: {
        // Two boxes, one cut toward the upper right and one toward the lower left by 30% of the
        // box's width, overlap as a restored window.
        const qreal shift = box.width() * 0.3;
        p.drawRect(box.adjusted(shift, 0, 0, -shift));
        p.drawRect(box.adjusted(0, shift, -shift, 0));
        break;
    }
    case CaptionGlyph::Close:
        p.drawLine(box.topLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomLeft());
        break;
    }
}

} // namespace

QImage buttonPicture(PictureSlot slot)
{
    return panel(375, 600, slot);
}

QImage menuItemBackground(PictureSlot slot)
{
    // Any slot other than Normal gets the lit Hover panel with corners of radius 3.
    if (slot != PictureSlot::Normal)
        return panel(2565, 390, PictureSlot::Hover, 3);
    // The normal item: a white row with the icon column set off at its left.
    QImage image = blankPicture(2565, 390);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(252, 252, 252));
    // The icon column is 390 twips wide, as wide as the row is high.
    p.fillRect(QRect(0, 0, platform::twipsToPixels(390), image.height()), QColor(226, 232, 242));
    return image;
}

// The menu bar prints its header captions white (pointed at, open, driven by keys; a release leaves the
// white caption on the normal picture) or grey (128, 128, 128): every picture is dark enough for both.
QImage menuHeadBackground(PictureSlot slot)
{
    PictureShades shades{QColor(36, 46, 74), QColor(22, 30, 52), QColor(12, 18, 36), {}};
    // Hover and Focus share the warm shades.
    if (slot == PictureSlot::Hover || slot == PictureSlot::Focus)
        shades = {QColor(84, 40, 8), QColor(60, 28, 6), QColor(150, 80, 0), {}};
    else if (slot == PictureSlot::Pressed)
        shades = {QColor(14, 22, 40), QColor(28, 40, 66), QColor(8, 12, 24), {}};
    QImage image = blankPicture(1485, 315);
    fillPanel(image, shades, 2);
    return image;
}

QImage scrollPicture(ScrollPicture part, PictureSlot slot)
{
    const PictureShades palette = shadesFor(slot);
    switch (part) {
    case ScrollPicture::UpArrow:
    case ScrollPicture::DownArrow: {
        const bool up = part == ScrollPicture::UpArrow;
        // Arrow heights come from ScrollBarLogic, so the up and down pictures may differ in
        // height.
        QImage image = blankPicture(kScrollWidth, up ? ScrollBarLogic::kUpArrowHeightTwips
                                                     : ScrollBarLogic::kDownArrowHeightTwips);
        fillPanel(image, palette, 2);
        drawArrow(image, palette.mark, up);
        return image;
    }
    case ScrollPicture::Thumb:
        return panel(kScrollWidth, 600, slot, 3);
    case ScrollPicture::Grip: {
        QImage image = blankPicture(kScrollWidth, ScrollBarLogic::kGripHeightTwips);
        QPainter p(&image);
        p.setPen(QPen(palette.mark, 1));
        const int left = image.width() / 4;
        const int right = image.width() - left;
        // Three lines at a quarter, a half and three quarters of the height, across the middle
        // half of the width: a 16 by 12 grip gets lines at y 3, 6 and 9, from x 4 to 12.
        for (int row = 1; row <= 3; ++row) {
            const int y = image.height() * row / 4;
            p.drawLine(left, y, right, y);
        }
        return image;
    }
    }
    // Reached only by a value outside the enum; the result is a null image.
    return {};
}

QImage scrollTrack()
{
    QImage image = blankPicture(kScrollWidth, 600);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(236, 240, 246));
    p.setPen(QColor(208, 216, 228));
    // A flat track with a one-pixel line down each side.
    p.drawLine(0, 0, 0, image.height());
    p.drawLine(image.width() - 1, 0, image.width() - 1, image.height());
    return image;
}

QImage titleStripPicture()
{
    QImage image = blankPicture(1920, 375);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, QColor(112, 150, 228));
    gradient.setColorAt(0.5, QColor(82, 120, 206));
    gradient.setColorAt(1, QColor(58, 96, 184));
    p.fillRect(image.rect(), gradient);
    // A lighter line runs along the top edge.
    p.setPen(QColor(160, 190, 245));
    p.drawLine(0, 0, image.width(), 0);
    return image;
}

QImage captionButtonPicture(CaptionGlyph glyph, PictureSlot slot)
{
    PictureShades palette;
    switch (slot) {
    case PictureSlot::Normal:
        palette = {QColor(104, 142, 222), QColor(76, 112, 196), QColor(150, 180, 240), QColor(255, 255, 255)};
        break;
    case PictureSlot::Hover:
        // Hovering over Close turns it red; the other caption buttons only lighten.
        palette = glyph == CaptionGlyph::Close ? PictureShades{QColor(240, 110, 100), QColor(208, 60, 50),
                                                               QColor(255, 190, 180), Qt::white}
                                               : PictureShades{QColor(150, 186, 250), QColor(112, 152, 236),
                                                               QColor(220, 232, 255), Qt::white};
        break;
    case PictureSlot::Pressed:
        palette = {QColor(38, 62, 128), QColor(56, 84, 150), QColor(20, 36, 90), QColor(200, 210, 235)};
        break;
    case PictureSlot::Focus:
        // Focus uses the shared shades for that slot.
        palette = shadesFor(PictureSlot::Focus);
        break;
    }
    QImage image = blankPicture(300, 285);
    fillPanel(image, palette, 3);
    drawGlyph(image, glyph, palette.mark);
    return image;
}

} // namespace controls
