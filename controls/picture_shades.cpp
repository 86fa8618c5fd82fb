/*
 * Maps each picture slot to its four colours, and makes the transparent image that painted
 * pictures start from.
 */
#include "controls/picture_shades.h"

#include "platform/twips.h"

namespace controls
{

PictureShades shadesFor(PictureSlot slot)
{
    // Normal, and any value outside the listed cases, falls through to the quiet colours after the
    // switch.
    switch (slot) {
    case PictureSlot::Hover:
        return {QColor(255, 246, 214), QColor(255, 208, 120), QColor(214, 140, 30), QColor(150, 80, 0)};
    case PictureSlot::Pressed:
        return {QColor(92, 122, 172), QColor(140, 166, 210), QColor(40, 62, 110), QColor(255, 255, 255)};
    case PictureSlot::Focus:
        return {QColor(190, 240, 180), QColor(96, 196, 96), QColor(34, 120, 40), QColor(20, 80, 20)};
    case PictureSlot::Normal:
        break;
    }
    return {QColor(238, 243, 250), QColor(200, 213, 232), QColor(130, 152, 190), QColor(70, 86, 118)};
}

QImage blankPicture(int widthTwips, int heightTwips)
{
    // qMax keeps each side at least one pixel, so a size that rounds to 0 pixels still gives a
    // usable image.
    QImage image(qMax(1, platform::twipsToPixels(widthTwips)), qMax(1, platform::twipsToPixels(heightTwips)),
                 QImage::Format_ARGB32_Premultiplied);
    // A newly constructed QImage holds uninitialised data, so it is cleared to transparent first.
    image.fill(Qt::transparent);
    return image;
}

} // namespace controls
