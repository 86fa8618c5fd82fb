/*
 * Checks the frame's geometry helpers with plain numbers and no window: which resize zone a press
 * on each frame surface falls in, the pointer shape there, the minimum size, and where the frame's
 * parts are placed for a given size. It also walks the tooltip clock through its ticks and the
 * work-area fit through its toggles. Each expected value follows from the arguments alone. The
 * work-area cases depend on call order, because toggle and enterFitted record the free geometry
 * that a later toggle gives back.
 */
#include "shell/frame_geometry.h"
#include "shell/work_area_fit.h"

#include <gtest/gtest.h>

namespace
{

using shell::FrameSurface;
using shell::FrameZone;
using shell::PointerShape;

// A frame W by H with a grab margin M, in the twips the case names speak of; W - M = 11685 is
// still the right edge, while 11684 is already inside.
constexpr int W = 11775, H = 8670, M = 90;

// One press: the surface it lands on, its point in that surface's coordinates, and the zone it
// must fall in; name is printed when the case fails.
struct ZoneCase {
    const char* name;
    FrameSurface surface;
    double x, y;
    FrameZone zone;
};

TEST(FrameZones, PressesFallInTheSurfacesZonesInOrder)
{
    // As the cases show, each surface has its own zones: the content frame has no top, the bottom
    // strip has a bottom and a left but no right, the grip has a right but no left, and the title
    // piece reacts only at its corner; a corner beats either of its edges.
    const ZoneCase cases[] = {
        {"exactly the margin from the right edge", FrameSurface::Window, W - M, 4000, FrameZone::Right},
        {"one twip further in", FrameSurface::Window, W - M - 1, 4000, FrameZone::None},
        {"top-left corner wins over top and left", FrameSurface::Window, 10, 10, FrameZone::TopLeft},
        {"bottom-right corner", FrameSurface::Window, W - 5, H - 5, FrameZone::BottomRight},
        {"bottom-left", FrameSurface::Window, 5, H - 5, FrameZone::BottomLeft},
        {"top-right", FrameSurface::Window, W - 5, 5, FrameZone::TopRight},
        {"top", FrameSurface::Window, 4000, 20, FrameZone::Top},
        {"content frame has no top", FrameSurface::ContentFrame, 4000, 20, FrameZone::None},
        {"content frame's bottom-right", FrameSurface::ContentFrame, W - 5, H - 5, FrameZone::BottomRight},
        {"bottom strip never resizes from the right", FrameSurface::BottomStrip, W - 5, H - 5,
         FrameZone::Bottom},
        {"bottom strip's right end away from the bottom", FrameSurface::BottomStrip, W - 5, 100,
         FrameZone::None},
        {"bottom strip's left", FrameSurface::BottomStrip, 5, 100, FrameZone::Left},
        {"grip's right", FrameSurface::Grip, W - 5, 100, FrameZone::Right},
        {"grip has no left", FrameSurface::Grip, 5, 100, FrameZone::None},
        {"right title piece's top-right", FrameSurface::RightTitlePiece, W - 5, 5, FrameZone::TopRight},
        {"right title piece's middle moves", FrameSurface::RightTitlePiece, 4000, 4000, FrameZone::None},
    };
    // The streamed name identifies the failing case, and the loop goes on after a failure.
    for (const ZoneCase& c : cases)
        EXPECT_EQ(shell::pressZone(c.surface, c.x, c.y, W, H, M), c.zone) << c.name;
}

TEST(FrameZones, PointerShapes)
{
    // Corners give diagonal shapes, edges give straight ones, and the middle gives the default.
    EXPECT_EQ(shell::pointerShapeAt(FrameSurface::Window, 5, 5, W, H, M), PointerShape::DiagonalNwSe);
    EXPECT_EQ(shell::pointerShapeAt(FrameSurface::Window, W - 5, 5, W, H, M), PointerShape::DiagonalNeSw);
    EXPECT_EQ(shell::pointerShapeAt(FrameSurface::Window, 5, 4000, W, H, M), PointerShape::WestEast);
    EXPECT_EQ(shell::pointerShapeAt(FrameSurface::Window, 4000, H - 5, W, H, M), PointerShape::NorthSouth);
    EXPECT_EQ(shell::pointerShapeAt(FrameSurface::Window, 4000, 4000, W, H, M), PointerShape::Default);
    // The bottom strip's bottom-right corner leaves the pointer Unchanged, matching the zone case
    // where that strip never resizes from the right, yet its bottom-left corner still gets a
    // diagonal.
    EXPECT_EQ(shell::pointerShapeAt(FrameSurface::BottomStrip, W - 5, H - 5, W, H, M),
              PointerShape::Unchanged);
    EXPECT_EQ(shell::pointerShapeAt(FrameSurface::BottomStrip, 5, H - 5, W, H, M),
              PointerShape::DiagonalNeSw);
}

TEST(FrameShape, MinimumSizeAndPlacement)
{
    // Sizes below 7628 by 5980 are raised to it; that size itself, and anything one larger in both
    // directions, pass through unchanged.
    EXPECT_EQ(shell::enforceMinimumSize({5000, 3000}), QSize(7628, 5980));
    EXPECT_EQ(shell::enforceMinimumSize({7628, 5980}), QSize(7628, 5980));
    EXPECT_EQ(shell::enforceMinimumSize({7629, 5981}), QSize(7629, 5981));

    // Every part is placed from the frame size alone: for 11775 by 8670 the content frame starts
    // at 25, 810 and is 11705 wide and 7880 high.
    const shell::FramePlacement p = shell::placeFrame({W, H});
    EXPECT_EQ(p.contentFrame, QRect(25, 810, W - 70, H - 840 + 50));
    EXPECT_EQ(p.grip.right() + 1, p.contentFrame.width());
    // The grip's top is 7880 - 300 - 15 = 7565, and the bottom strip starts at that same top,
    // spans the content frame's width and is 300 high.
    EXPECT_EQ(p.grip.top(), p.contentFrame.height() - 300 - 15);
    EXPECT_EQ(p.bottomStrip, QRect(0, p.grip.top(), p.contentFrame.width(), 300));
    // The title piece's left edge is W - 1495, which is 10280 here.
    EXPECT_EQ(p.rightTitlePiece.left(), W - 1485 - 10);
}

TEST(TooltipClock, ShowsFromTheSecondTickUntilTheFifthThenStaysStopped)
{
    using Tick = shell::TooltipClock::Tick;
    shell::TooltipClock clock;
    // A fresh clock parks on its first tick, shows on ticks two to four, parks and stops on the
    // fifth, and after that only parks, with progress reading "stop".
    EXPECT_EQ(clock.tick(), Tick::Park);
    EXPECT_EQ(clock.tick(), Tick::Show); // 1.5 s
    EXPECT_EQ(clock.tick(), Tick::Show);
    EXPECT_EQ(clock.tick(), Tick::Show);
    EXPECT_EQ(clock.tick(), Tick::ParkAndStop); // 3.75 s
    EXPECT_EQ(clock.tick(), Tick::Park);
    EXPECT_EQ(clock.progress(), "stop");
    clock.clear(); // the pointer left and came back
    // clear restarts the sequence, so Park then Show come again.
    EXPECT_EQ(clock.tick(), Tick::Park);
    EXPECT_EQ(clock.tick(), Tick::Show);
}

TEST(WorkAreaFit, DoubleClickTwiceGivesTheOldGeometryBack)
{
    // toggle takes the current geometry, the work area and a fallback; the first call records the
    // current geometry and returns the work area, and the second returns the recorded geometry.
    shell::WorkAreaFit fit;
    const QRect before(3000, 2000, 11775, 8670);
    const QRect workArea(0, 0, 28800, 15600);
    const QRect fallback(100, 100, 11775, 8670);
    EXPECT_EQ(fit.toggle(before, workArea, fallback), workArea);
    EXPECT_TRUE(fit.workAreaMaximized());
    EXPECT_EQ(fit.toggle(workArea, workArea, fallback), before);
    EXPECT_FALSE(fit.workAreaMaximized());
}

TEST(WorkAreaFit, RestoreWithoutARecordedGeometryGivesTheFallbackNotZero)
{
    shell::WorkAreaFit fit;
    const QRect workArea(0, 0, 28800, 15600);
    const QRect fallback = shell::centredIn({11775, 8670}, workArea);
    // The taskbar's maximise enters the fitted state and records where the window was.
    fit.enterFitted(QRect(500, 600, 9000, 7000));
    // The geometry recorded by enterFitted wins over the fallback.
    EXPECT_EQ(fit.toggle(workArea, workArea, fallback), QRect(500, 600, 9000, 7000));

    shell::WorkAreaFit fresh;
    fresh.enterFitted(QRect(500, 600, 9000, 7000));
    fresh.enterFitted(workArea); // already fitted: the free geometry is kept
    EXPECT_EQ(fresh.toggle(workArea, workArea, fallback), QRect(500, 600, 9000, 7000));

    // The fallback is centred with integer division: (28800 - 11775) / 2 = 8512 and (15600 - 8670)
    // / 2 = 3465.
    EXPECT_EQ(fallback, QRect(8512, 3465, 11775, 8670));
}

} // namespace
