#pragma once
// The background of the word-list window and its panels.

#include "controls/widget_look.h"

namespace wordlists
{

/// Fills widget's background with colour; the combo boxes and check boxes on it paint their faces in it too.
inline void setBackground(QWidget* widget, const QColor& colour)
{
    controls::setBackground(widget, colour, {QPalette::Button});
}

} // namespace wordlists
