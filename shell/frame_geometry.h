#pragma once
// The main window's frame in numbers (twips): which edge band a press or a pointer is in, the minimum size,
// where shapeWindow puts the frame pieces, and the caption buttons' tooltip clock.

#include <QRect>
#include <QString>

namespace shell
{

/// The edge bands of the frame, with the hit-test codes the window system gives them.
enum class FrameZone {
    None = 0,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

/// The frame surfaces that start resizes, each with its own zones in its own order.
enum class FrameSurface {
    Window,         // the window's own surface: the title bar and the narrow margins
    ContentFrame,   // the main window's contentFrame
    BottomStrip,    // the main frame's bottomStrip
    Grip,           // the main frame's grip
    RightTitlePiece // the main frame's rightTitlePiece
};

/// The zone a press at (x, y) falls in on a surface w by h, with an edge band of margin; the first zone of
/// the surface's order that matches wins. None when the press starts no resize.
FrameZone pressZone(FrameSurface surface, double x, double y, double w, double h, int margin);

/// The window's pointer shapes: the standard pointers by their toolkit numbers.
enum class PointerShape {
    Unchanged = -1,
    Default = 0,
    DiagonalNeSw = 6,
    NorthSouth = 7,
    DiagonalNwSe = 8,
    WestEast = 9
};

/// The pointer a move at (x, y) asks for on a surface (callers skip the surfaces that leave the pointer alone
/// while the window is maximised).
PointerShape pointerShapeAt(FrameSurface surface, double x, double y, double w, double h, int margin);

/// Minimum client size: a width or height not greater than these is set to them.
constexpr int kMinimumWidthTwips = 7628;
constexpr int kMinimumHeightTwips = 5980;
/// The window's size after the minimum is enforced.
QSize enforceMinimumSize(QSize sizeTwips);

/// Design sizes of the frame pieces (twips).
constexpr int kTitleBarHeightTwips = 840; // the title bar's middle and the title pieces
constexpr int kRightTitlePieceWidthTwips = 1485;
constexpr int kGripWidthTwips = 825;
constexpr int kGripHeightTwips = 315;
constexpr int kBottomStripHeightTwips = 300;

/// Where shapeWindow puts the frame pieces for a window of the given client size (twips). The content frame
/// and the right title piece are in window coordinates; the grip and the bottom strip in the content frame's.
struct FramePlacement {
    QRect contentFrame;
    QRect grip;
    QRect bottomStrip;
    QRect rightTitlePiece;
};
FramePlacement placeFrame(QSize clientTwips);

/// The caption buttons' tooltip clock (tooltipTimer, 750 ms): its progress counts ticks while the pointer
/// stays on a button; the tooltip shows from the second tick and goes on the fifth, then not again until the
/// pointer has left and come back.
class TooltipClock
{
  public:
    static constexpr int kIntervalMs = 750;
    enum class Tick { Park, Show, ParkAndStop };

    /// One tick: what becomes of the hovered button's tooltip.
    Tick tick();
    /// The pointer left the button.
    void clear() { progress_.clear(); }
    const QString& progress() const { return progress_; }

  private:
    QString progress_;
};

} // namespace shell
