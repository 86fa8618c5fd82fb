#pragma once
// Rectangles between the twips the layouts compute in and the pixels the widgets take.

#include "platform/twips.h"

#include <QRect>

namespace shell
{

inline QRect twipsToPixels(const QRect& twips)
{
    return QRect(platform::twipsToPixels(twips.x()), platform::twipsToPixels(twips.y()),
                 platform::twipsToPixels(twips.width()), platform::twipsToPixels(twips.height()));
}

inline QRect pixelsToTwips(const QRect& pixels)
{
    return QRect(platform::pixelsToTwips(pixels.x()), platform::pixelsToTwips(pixels.y()),
                 platform::pixelsToTwips(pixels.width()), platform::pixelsToTwips(pixels.height()));
}

} // namespace shell
