/*
 * Helpers that place widgets by twip coordinates converted to pixels, and fill a widget's
 * background with one colour.
 */
#pragma once
// Geometry of the word-list window's controls, designed in twips.

#include "platform/twips.h"

#include <QWidget>

namespace wordlists {

inline void placeTwips(QWidget* widget, int left, int top, int width, int height)
{
    using platform::twipsToPixels;
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

inline void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Both the Window and Button roles get the colour, and autofill makes the widget paint it.
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace wordlists
