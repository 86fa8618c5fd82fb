#pragma once
// Placing a control by the twips of its window's design.

#include "platform/twips.h"

#include <QWidget>

namespace controls
{

/// Moves widget to (left, top), in twips, keeping its size.
inline void placeTwips(QWidget* widget, int left, int top)
{
    widget->move(platform::twipsToPixels(left), platform::twipsToPixels(top));
}

/// Moves widget to (left, top) and sizes it, all in twips. A size worked out below zero leaves the control
/// empty rather than at a size of an earlier layout.
inline void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    placeTwips(widget, left, top);
    widget->resize(platform::twipsToPixels(width), platform::twipsToPixels(height));
}

} // namespace controls
