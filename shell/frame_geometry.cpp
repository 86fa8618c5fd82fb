/*
 * Turns pointer positions on the frame's surfaces into resize zones and pointer shapes, sizes the
 * frame pieces and counts tooltip ticks. pressZone walks a surface's fixed zone order through
 * inZone and takes the first hit, so corners, listed first, beat the edges that overlap them.
 * pointerShapeAt maps that zone to a shape and treats the bottom strip apart. TooltipClock keeps
 * its count as the length of a string.
 */
#include "shell/frame_geometry.h"

#include <vector>

namespace shell
{

namespace
{

// A band is the strip within m of an edge, and a corner needs both of its edges. A plain edge only
// checks the other coordinate against the far side, so it also covers its corners. Example: w=100,
// h=50, m=5; the press (97, 48) is in BottomRight because 97+5 >= 100 and 48+5 >= 50, but it is in
// Right and Bottom too.
bool inZone(FrameZone zone, double x, double y, double w, double h, int m)
{
    switch (zone) {
    case FrameZone::BottomRight:
        return x + m >= w && y + m >= h;
    case FrameZone::BottomLeft:
        return y + m >= h && x <= m;
    case FrameZone::TopLeft:
        return y <= m && x <= m;
    case FrameZone::TopRight:
        return y <= m && x + m >= w;
    case FrameZone::Right:
        return x + m >= w && y <= h;
    case FrameZone::Bottom:
        return y + m >= h && x <= w;
    case FrameZone::Left:
        return x <= m && y <= h;
    case FrameZone::Top:
        return y <= m && x <= w;
    case FrameZone::None:
        break;
    }
    return false;
}

// Each surface offers only the zones its own position allows; the grip sits at the content's
// bottom right, so it has no left or top band.
std::vector<FrameZone> pressOrder(FrameSurface surface)
{
    using Z = FrameZone;
    switch (surface) {
    case FrameSurface::Window:
        return {Z::BottomRight, Z::BottomLeft, Z::TopLeft, Z::TopRight, Z::Right, Z::Bottom, Z::Left, Z::Top};
    case FrameSurface::ContentFrame:
        return {Z::BottomRight, Z::BottomLeft, Z::Right, Z::Bottom, Z::Left};
    case FrameSurface::BottomStrip:
        return {Z::BottomLeft, Z::Bottom, Z::Left};
    case FrameSurface::Grip:
        return {Z::BottomRight, Z::Right, Z::Bottom};
    case FrameSurface::RightTitlePiece:
        return {Z::TopRight, Z::Right, Z::Top};
    }
    return {};
}

FrameZone firstZone(const std::vector<FrameZone>& order, double x, double y, double w, double h, int m)
{
    for (FrameZone zone : order)
        if (inZone(zone, x, y, w, h, m))
            return zone;
    return FrameZone::None;
}

PointerShape shapeOf(FrameZone zone)
{
    switch (zone) {
    case FrameZone::TopLeft:
    case FrameZone::BottomRight:
        return PointerShape::DiagonalNwSe;
    case FrameZone::BottomLeft:
    case FrameZone::TopRight:
        return PointerShape::DiagonalNeSw;
    case FrameZone::Left:
    case FrameZone::Right:
        return PointerShape::WestEast;
    case FrameZone::Top:
    case FrameZone::Bottom:
        return PointerShape::NorthSouth;
    case FrameZone::None:
        break;
    }
    return PointerShape::Default;
}

} // namespace

FrameZone pressZone(FrameSurface surface, double x, double y, double w, double h, int margin)
{
    return firstZone(pressOrder(surface), x, y, w, h, margin);
}

PointerShape pointerShapeAt(FrameSurface surface, double x, double y, double w, double h, int margin)
{
    if (surface == FrameSurface::BottomStrip) {
        // The strip's right end lies under the grip, which owns the corner's pointer.
        if (inZone(FrameZone::BottomRight, x, y, w, h, margin))
            return PointerShape::Unchanged;
        // A point in both the left and bottom bands is already in BottomLeft, which is tried
        // first.
        return shapeOf(
            firstZone({FrameZone::BottomLeft, FrameZone::Left, FrameZone::Bottom}, x, y, w, h, margin));
    }
    return shapeOf(pressZone(surface, x, y, w, h, margin));
}

// For example, 7000 by 6500 twips becomes 7628 by 6500.
QSize enforceMinimumSize(QSize sizeTwips)
{
    if (sizeTwips.width() <= kMinimumWidthTwips)
        sizeTwips.setWidth(kMinimumWidthTwips);
    if (sizeTwips.height() <= kMinimumHeightTwips)
        sizeTwips.setHeight(kMinimumHeightTwips);
    return sizeTwips;
}

// For a 12000 by 9000 client, the content frame is (25, 810, 11930, 8210). The grip and the strip
// start at y 7895 inside it, with the grip at x 11105. The right title piece is at (10505, -60).
FramePlacement placeFrame(QSize clientTwips)
{
    FramePlacement placement;
    const int contentWidth = clientTwips.width() - 70;
    const int contentHeight = clientTwips.height() - kTitleBarHeightTwips + 50;
    placement.contentFrame = QRect(25, kTitleBarHeightTwips - 30, contentWidth, contentHeight);
    const int gripTop = contentHeight - kBottomStripHeightTwips - 15;
    placement.grip = QRect(contentWidth - kGripWidthTwips, gripTop, kGripWidthTwips, kGripHeightTwips);
    placement.bottomStrip = QRect(0, gripTop, contentWidth, kBottomStripHeightTwips);
    placement.rightTitlePiece = QRect(clientTwips.width() - kRightTitlePieceWidthTwips - 10, -60,
                                      kRightTitlePieceWidthTwips, kTitleBarHeightTwips);
    return placement;
}

// Each tick adds one letter; from empty the ticks give Park, Show, Show, Show, then ParkAndStop as
// the progress becomes "stop". After that every tick parks until clear() empties it.
TooltipClock::Tick TooltipClock::tick()
{
    if (progress_.compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0)
        return Tick::Park;
    progress_ += QLatin1Char('A');
    if (progress_.size() >= 5) {
        progress_ = QStringLiteral("stop");
        return Tick::ParkAndStop;
    }
    return progress_.size() >= 2 ? Tick::Show : Tick::Park;
}

} // namespace shell
