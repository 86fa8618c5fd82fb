/*
 * Computes the content frame's rectangles in twips from the content size and the splitter
 * positions. placeSideBarLines sets the content outline and bar height and re-derives the drawn
 * splitter from the ghost bar; layoutPanes reads those to place the tree and reader panes. resize
 * takes the committed splitter lefts as fractions of the old width before laying out again, and
 * rescales the splitters when either comes within 900 twips of the new right edge. dragSplitterTo
 * moves only the ghost bar; releaseSplitter copies it into the splitter and the committed left.
 */
#include "shell/pane_layout.h"

#include <cmath>

namespace shell
{

namespace
{
// The side bar's right edge, less the 10 twips the content rectangle overlaps it.
constexpr int kSideBarEdge = PaneLayout::kSideBarLeft + PaneLayout::kSideBarWidth - 10;
constexpr int kKeepInside = 900;
constexpr int kLeftLimit = 1200;
constexpr int kRightReserve = 2400;
} // namespace

void PaneLayout::placeSideBarLines(int contentWidth, int contentHeight)
{
    contentWidth_ = contentWidth;
    // Bar height is the client height less the header strip and 1.6 side-bar widths: for a height
    // of 6000, 6000 - 705 - 600 = 4695.
    const int height = int(std::lround(contentHeight - kHeaderStripHeight - 1.6 * kSideBarWidth));
    barsTop_ = kHeaderStripHeight;
    barsHeight_ = height;
    // The outline starts 335 twips in and leaves 335 on the right, so a width of 11565 gives
    // 10895.
    shape_ = QRect(kSideBarEdge, barsTop_, contentWidth - 2 * kSideBarEdge, height);
    // The drawn splitter always sits 20 twips left of the ghost bar, so a dragged but unreleased
    // ghost also moves the splitter here.
    splitterLeft_ = ghostLeft_ - 20;
}

PaneRects PaneLayout::layoutPanes(const QString& mode) const
{
    PaneRects rects;
    const int left = shape_.left() + 20;
    const int top = shape_.top() + 20;
    const int height = shape_.height() - 30;
    const int right = contentWidth_ - kSideBarEdge - 40;
    if (mode.compare(QLatin1String("AB"), Qt::CaseInsensitive) == 0) {
        // Tree width is the splitter's left less 345; the design splitter at 3000 gives 2655.
        rects.tree = QRect(left, top, splitterLeft_ - kSideBarLeft - kSideBarWidth, height);
        const int readerLeft = splitterLeft_ + kSplitterWidth + 10;
        // The reader starts 100 past the splitter's left; with width 11565, right is 11190, so a
        // splitter at 3000 gives a reader 8100 wide.
        rects.reader = QRect(readerLeft, top, right - (splitterLeft_ + kSplitterWidth), height);
        rects.treeVisible = true;
        rects.bookTree = QRect(0, 0, rects.tree.width(), rects.tree.height());
    } else if (mode.compare(QLatin1String("B"), Qt::CaseInsensitive) == 0) {
        // "B" leaves the tree rectangle empty and treeVisible false; the reader takes the width
        // the tree would have used.
        rects.reader = QRect(left, top, right - kSideBarWidth + 20, height);
    } else {
        // Any other mode returns with valid still false and every rectangle empty.
        return rects;
    }
    // The web view overhangs its pane by 30 twips on every side, so the pane shows no border of the view.
    rects.webView = QRect(-30, -30, rects.reader.width() + 60, rects.reader.height() + 60);
    rects.valid = true;
    return rects;
}

void PaneLayout::resize(int contentWidth, int contentHeight)
{
    // A zero committed left counts as not yet recorded and is taken from the current splitter.
    if (committedLeft_ == 0)
        committedLeft_ = splitterLeft_;
    if (committedSecondLeft_ == 0)
        committedSecondLeft_ = secondLeft_;
    const int oldWidth = contentWidth_;
    // A zero old width gives ratio 0. Example: a committed 3000 of 11565 is about 0.259, so a new
    // width of 5000 places the splitter near 1297.
    const double r1 = oldWidth != 0 ? double(committedLeft_) / oldWidth : 0;
    const double r2 = oldWidth != 0 ? double(committedSecondLeft_) / oldWidth : 0;

    placeSideBarLines(contentWidth, contentHeight);

    // Example: shrinking to 6800 puts the second splitter at 6000 + 90 + 900 = 6990 >= 6800, so
    // both splitters are rescaled.
    if (secondLeft_ + kSplitterWidth + kKeepInside >= contentWidth ||
        splitterLeft_ + kSplitterWidth + kKeepInside >= contentWidth) {
        ghostLeft_ = int(std::lround(r1 * contentWidth));
        splitterLeft_ = ghostLeft_;
        secondLeft_ = int(std::lround(r2 * contentWidth));
        // If the rescaled second splitter lands within 300 of the outline's right edge, the
        // splitters go to one and two thirds of the outline width.
        if (secondLeft_ > shape_.left() + shape_.width() - 300) {
            splitterLeft_ = (contentWidth - 2 * kSideBarEdge) / 3;
            secondLeft_ = 2 * splitterLeft_;
        }
    }
}

void PaneLayout::dragSplitterTo(int askedLeft)
{
    const int limit = contentWidth_ - kRightReserve;
    int left = askedLeft;
    // Out-of-range asks are set 20 short so the ghost, 20 further on, lands exactly on 1200 or on
    // the width less 2400; for width 11565, asking 10000 puts it at 9165.
    if (left < kLeftLimit)
        left = kLeftLimit - 20;
    if (left > limit)
        left = limit - 20;
    ghostLeft_ = left + 20;
}

void PaneLayout::releaseSplitter()
{
    splitterLeft_ = ghostLeft_ - 20;
    committedLeft_ = splitterLeft_;
}

SliderPlacement placeSpeedSlider(int windowWidth, int windowHeight)
{
    constexpr int kStripWidth = 2250, kStripHeight = 300, kPictureWidth = 450, kPictureHeight = 270;
    SliderPlacement placement;
    // For a 12000-wide window, the strip starts at 9400 and the picture at 8950.
    const int stripLeft = windowWidth - kStripWidth - 350;
    const int pictureTop = windowHeight - kStripHeight + 20 - 15;
    placement.speakerPicture = QRect(stripLeft - kPictureWidth, pictureTop, kPictureWidth, kPictureHeight);
    placement.speedSlider = QRect(stripLeft, pictureTop - 15, kStripWidth, kStripHeight);
    return placement;
}

} // namespace shell
