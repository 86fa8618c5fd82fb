#pragma once
// Where the find box stands: beside the reader's page where the screen has room, and out of the way of
// the match that find next selects, wherever the learner has put it.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace reader
{

/// The first place of a find box of `box` size: right of the main `window`, else left of it, level with the
/// top of its `page`, when the work `area` has room there; otherwise over the page's top right corner, inside
/// the area. `margin` is the gap kept to the window and to the page's edges.
QPoint firstFindBoxPlace(QSize box, const QRect& window, const QRect& page, const QRect& area, int margin);

/// Where the find box at `box` moves so that it leaves `match` free with `margin` around it: unmoved when it
/// does already; else just below the match, just above it, right of it or left of it, the first of these that
/// lies inside the work `area`. All in screen pixels.
QPoint findBoxPlaceClearOf(const QRect& box, const QRect& match, const QRect& area, int margin);

} // namespace reader
