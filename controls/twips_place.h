#pragma once
// Placing a control by the twips of its window's design.

#include "platform/twips.h"

#include <QWidget>

namespace controls {

/// Moves widget to (left, top) and, when width and height are given, sizes it; all in twips.
inline void placeTwips(QWidget* widget, int left, int top, int width = -1, int height = -1)
{
    using platform::twipsToPixels;
    widget->move(twipsToPixels(left), twipsToPixels(top));
    if (width >= 0 && height >= 0)
        widget->resize(twipsToPixels(width), twipsToPixels(height));
}

} // namespace controls
