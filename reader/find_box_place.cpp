/*
 * Computes screen places for the find box: a first place beside the main window, and a later place
 * that leaves a selected match free. Each function tries fixed candidate rectangles in order and
 * falls back, using keptInside to slide a rectangle into the work area.
 */
#include "reader/find_box_place.h"

#include <algorithm>
#include <array>

namespace reader
{

namespace
{

// `place` moved inside `area` as far as it fits.
QRect keptInside(QRect place, const QRect& area)
{
    // The upper bound is the last left edge that still fits; std::max keeps it at area.left() when
    // the box is wider than the area, so clamp never gets a bound below its floor. Example: area
    // 0..999, width 200, left is clamped to 0..800.
    place.moveLeft(
        std::clamp(place.left(), area.left(), std::max(area.left(), area.right() + 1 - place.width())));
    place.moveTop(
        std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height())));
    return place;
}

} // namespace

QPoint firstFindBoxPlace(QSize box, const QRect& window, const QRect& page, const QRect& area, int margin)
{
    const int top = std::max(page.top(), area.top());
    const std::array beside{QRect(QPoint(window.right() + 1 + margin, top), box),
                            QRect(QPoint(window.left() - margin - box.width(), top), box)};
    for (const QRect& place : beside) {
        if (area.contains(place))
            return place.topLeft();
    }
    return keptInside(QRect(QPoint(page.right() + 1 - box.width() - margin, page.top() + margin), box), area)
        .topLeft();
}

QPoint findBoxPlaceClearOf(const QRect& box, const QRect& match, const QRect& area, int margin)
{
    // A match nearer than `margin` counts as covered, because the match is grown by the margin on
    // every side.
    const QRect kept = match.adjusted(-margin, -margin, margin, margin);
    if (!box.intersects(kept))
        return box.topLeft();
    const std::array candidates{
        QRect(QPoint(box.left(), kept.bottom() + 1), box.size()),
        QRect(QPoint(box.left(), kept.top() - box.height()), box.size()),
        QRect(QPoint(kept.right() + 1, box.top()), box.size()),
        QRect(QPoint(kept.left() - box.width(), box.top()), box.size()),
    };
    for (const QRect& candidate : candidates) {
        // Slid along its side into the area, a place still leaves the match free.
        const QRect place = keptInside(candidate, area);
        if (area.contains(place) && !place.intersects(kept))
            return place.topLeft();
    }
    // When no candidate fits, the box stays where it is even though it covers the match.
    return box.topLeft();
}

} // namespace reader
