#pragma once
// The colours every painted control picture takes for its state, and the empty picture they are painted on,
// so that buttons, menus, the scroll bar and the speed slider read alike: normal quiet, hover warm, pressed
// dark, lit green.

#include "controls/builtin_pictures.h"

#include <QColor>
#include <QImage>

namespace controls
{

struct PictureShades {
    QColor top;
    QColor bottom;
    QColor border;
    QColor mark; // arrows, grips and glyphs
};

PictureShades shadesFor(PictureSlot slot);

/// A transparent picture of the given size in twips (at least one pixel each way).
QImage blankPicture(int widthTwips, int heightTwips);

} // namespace controls
