#pragma once
// The region of a borderless window: a rounded rectangle reaching 30 pixels below the window, so only the
// two top corners show rounded (16 by 16 pixel corner ellipse) and the bottom corners stay square.

#include <QRegion>

namespace controls
{

/// The region for a window of width by height pixels, in the window's own pixels.
QRegion roundTopRegion(int width, int height);

} // namespace controls
