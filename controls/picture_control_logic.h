#pragma once
// The mechanism the picture button, the menu item and the menu header share: which holder picture the inner
// box shows, the lit flag, the caption print, the bounds test in twips and the mouse capture. Each control's
// own logic decides what a press, a move and a release do; this class decides whether they arrive at all.

#include <QObject>

namespace controls
{

/// The hidden holder pictures: normal, hover, pressed and focus.
enum class PictureSlot { Normal, Hover, Pressed, Focus };

/// A pointer event as the inner box receives it: button and shift masks (1 left, 2 right, 4 middle;
/// 1 shift, 2 ctrl, 4 alt) and the point in twips within the inner box.
struct PointerArgs {
    int buttons = 0;
    int modifiers = 0;
    float x = 0;
    float y = 0;
};

class PictureControlLogic : public QObject
{
    Q_OBJECT
  public:
    ~PictureControlLogic() override;

    /// The inner box's size in twips; the bounds tests measure against it.
    void setBoxSize(float widthTwips, float heightTwips);
    float boxHeight() const { return boxHeight_; }

    PictureSlot shownPicture() const { return shown_; }
    /// Lit: the host lit the control through setLitState (or, for the menu item, the pointer is over it).
    bool isLit() const { return lit_; }
    bool hasCapture() const;

    /// A disabled inner box receives no pointer input at all.
    void setInputEnabled(bool enabled);
    bool inputEnabled() const { return inputEnabled_; }

    /// Pointer input from the inner box. Press takes the capture as the toolkit does; a move or a release
    /// away from the box arrives only while the capture is held, and a release gives the capture back.
    void press(const PointerArgs& args);
    void move(const PointerArgs& args);
    void release(const PointerArgs& args);

    /// -1 shows the lit picture and sets isLit, 0 shows the normal picture and clears it; any value
    /// prints the caption again.
    void setLitState(int value);
    /// Prints the caption again over the picture that is shown.
    void drawCaption();

  signals:
    /// A holder picture was put into the inner box and the caption printed over it.
    void pictureShown(controls::PictureSlot slot);
    /// The caption was printed again over the picture already shown.
    void captionPrinted();
    void clicked();
    /// Every move that reaches the control reports whether it was inside the box.
    void pointerMovedInside();
    void pointerMovedOutside();

  protected:
    PictureControlLogic(PictureSlot litPicture, QObject* parent);

    virtual void onPress(const PointerArgs& args) = 0;
    virtual void onMove(const PointerArgs& args) = 0;
    virtual void onRelease(const PointerArgs& args) = 0;

    /// The picture goes into the inner box and the caption is printed over it.
    void showPicture(PictureSlot slot);
    /// The picture goes into the inner box; the caption is not printed again.
    void replacePicture(PictureSlot slot) { shown_ = slot; }
    bool withinBox(float x, float y) const;
    void takeCapture();
    void giveCaptureBack();
    PictureSlot litPicture() const { return litPicture_; }

    bool lit_ = false;

  private:
    const PictureSlot litPicture_;
    PictureSlot shown_ = PictureSlot::Normal;
    float boxWidth_ = 0;
    float boxHeight_ = 0;
    bool inputEnabled_ = true;
};

} // namespace controls
