#pragma once
// The content frame's inner layout in twips: the side bar, the content rectangle, the splitter with its ghost
// bar and the hidden second splitter, the two panes, and the rule that keeps the splitters inside the window
// as it shrinks.

#include <QRect>
#include <QString>

namespace shell
{

struct PaneRects {
    bool valid = false; // false for a mode other than "AB" or "B": nothing moves
    bool treeVisible = false;
    QRect tree;     // paneBoxes[0], in the content frame
    QRect reader;   // paneBoxes[1]
    QRect webView;  // readerView, in the reader pane
    QRect bookTree; // treeWidget, in the tree pane
};

class PaneLayout
{
  public:
    static constexpr int kHeaderStripHeight = 705;
    static constexpr int kSideBarLeft = -30;
    static constexpr int kSideBarWidth = 375;
    static constexpr int kSideBarHeight = 4215;
    static constexpr int kSplitterWidth = 90;
    static constexpr int kGhostWidth = 60;
    static constexpr int kDesignContentWidth = 11565;
    static constexpr int kDesignGhostLeft = 3020;
    static constexpr int kDesignSecondSplitterLeft = 6000;

    /// placeSideBarLines for a content frame of this width and client height.
    void placeSideBarLines(int contentWidth, int contentHeight);
    /// layoutPanes: mode "AB" or "B" in any case; any other mode gives an invalid result.
    PaneRects layoutPanes(const QString& mode) const;

    /// The resize handling's own steps: records the committed splitters the first time, lays out the side bar
    /// for the new size and pulls the splitters in when they come within 900 twips of the right edge.
    void resize(int contentWidth, int contentHeight);

    /// A splitter drag asks for a left; the ghost bar goes there within the limits.
    void dragSplitterTo(int askedLeft);
    /// The release: the splitter takes the ghost bar's place and becomes the committed one.
    void releaseSplitter();

    int contentWidth() const { return contentWidth_; }
    QRect contentOutline() const { return shape_; }
    int barsTop() const { return barsTop_; }
    int barsHeight() const { return barsHeight_; }
    int ghostLeft() const { return ghostLeft_; }
    int splitterBarLeft() const { return splitterLeft_; }
    int secondSplitterBarLeft() const { return secondLeft_; }
    int splitterLeft() const { return committedLeft_; }

  private:
    int contentWidth_ = kDesignContentWidth;
    QRect shape_;
    int barsTop_ = 0;
    int barsHeight_ = 0;
    int ghostLeft_ = kDesignGhostLeft;
    int splitterLeft_ = kDesignGhostLeft - 20;
    int secondLeft_ = kDesignSecondSplitterLeft;
    int committedLeft_ = 0;
    int committedSecondLeft_ = 0;
};

/// The speed slider's strip and picture after a resize, in window twips: 350 from the right edge, the strip's
/// bottom 10 above the window's bottom.
struct SliderPlacement {
    QRect speedSlider;
    QRect speakerPicture;
};
SliderPlacement placeSpeedSlider(int windowWidth, int windowHeight);

} // namespace shell
