#pragma once
// The frame every borderless tool window shares: a thin outline, a picture title strip that carries the
// title and the caption buttons and drags the window, a region that rounds the top corners, and Alt then
// F4 to close. Windows lay out their content and call layoutFrame; the frame redoes both on every resize.

#include "controls/alt_f4_sequence.h"
#include "platform/system_move.h"

#include <QObject>
#include <QPoint>
#include <functional>

class QLabel;
class QWidget;

namespace controls
{

class PictureButton;

/// How a window's frame differs from the standard one (the message box's variant).
struct FrameVariant {
    int closeMarginTwips = 80;       // from the strip's right end to the close button
    int buttonTopTwips = 30;         // caption buttons below the strip's top
    int titleLeftTwips = 180;        // the title's left in the strip
    bool maximiseButtons = true;     // maximiseButton / restoreButton and the strip's double-click
    bool cursorTrackingDrag = false; // the box follows the cursor instead of a system move
    bool altF4Closes = true;
    bool stripCaptionButtons = true; // false: the window keeps its caption buttons elsewhere
    int outlineInsetTwips = 15;      // the outline's left and top
};

class ToolWindowFrame : public QObject
{
    Q_OBJECT
  public:
    static FrameVariant messageBoxVariant() { return {60, 60, 120, false, true, false}; }
    /// The reading pacer: its caption buttons stand in its own tool row, its outline 5 twips in.
    static FrameVariant pacerVariant() { return {80, 30, 180, false, false, true, false, 5}; }

    /// Builds the frame's controls on window and makes it borderless.
    explicit ToolWindowFrame(QWidget* window, FrameVariant variant = {});

    /// Runs after a resize, before the frame lays itself out: the window's own content layout.
    void setContentLayout(std::function<void()> layout) { contentLayout_ = std::move(layout); }

    /// Off the screen, laid out, centred, top-most and rounded: what a window does when it loads.
    void placeAtLoad();
    /// Places the outline, the strip and the caption buttons for the window's size and paints the strip.
    void layoutFrame();
    /// Gives the window its rounded region for its current size.
    void setRoundRegion();

    QWidget* titleStrip() const { return strip_; }
    QLabel* titleLabel() const { return title_; }
    PictureButton* minimiseButton() const { return buttons_[0]; }
    PictureButton* maximiseButton() const { return buttons_[1]; }
    PictureButton* closeButton() const { return buttons_[2]; }
    PictureButton* restoreButton() const { return buttons_[3]; }
    /// The state of the Alt-then-F4 sequence ("18", "18115" or the last key's code).
    QString altF4KeysSoFar() const { return altF4_.keysSoFar(); }

  signals:
    /// Alt then F4, or the window manager's own close: the window's owner unloads it (hides or deletes it;
    /// it must not call close(), which comes back here).
    void unloadRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void maximise();
    void restore();
    void toggleMaximised();
    bool stripEvent(QEvent* event);
    void windowResized();

    QWidget* window_;
    const FrameVariant variant_;
    QWidget* outline_;
    QWidget* strip_;
    QLabel* title_;
    PictureButton* buttons_[4];
    AltF4Sequence altF4_;
    std::function<void()> contentLayout_;
    QPoint dragGrip_; // the press point in the strip, twips, while a cursor-tracking drag is under way
    bool dragging_ = false;
    platform::SystemMove systemMove_;
};

} // namespace controls
