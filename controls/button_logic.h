#pragma once
// What the picture button does with the pointer: hover beyond its leftmost 60 twips, the pressed picture
// while a button is down, and a release that clicks before the button decides how to repaint.

#include "controls/picture_control_logic.h"

namespace controls
{

class ButtonLogic : public PictureControlLogic
{
    Q_OBJECT
  public:
    explicit ButtonLogic(QObject* parent = nullptr);

    /// The pointer is over the button (set on every move inside, cleared on every move outside).
    bool pointerOver() const { return pointerOver_; }
    /// Set on every move inside: whether the pointer lies in the middle of the button; hosts may clear it.
    bool pointerInMiddle() const { return pointerInMiddle_; }
    void setPointerInMiddle(bool value) { pointerInMiddle_ = value; }
    /// Which of normal, hover and pressed the button last chose; lighting and putting back leave it alone.
    PictureSlot chosenPicture() const { return chosen_; }

    /// A resize shows the normal picture whatever state the button is in.
    void resized();
    /// Enabling shows the hover picture until the pointer has passed over and left; disabling shows the
    /// pressed picture and stops all pointer input.
    void setEnabled(bool enabled);
    /// A new normal picture goes into the inner box at once, whatever the button showed.
    void showNormalPicture();
    /// The picture a button shows when it is loaded: pressed when disabled, else normal.
    void showLoaded(bool enabled);

  signals:
    void pressedAt(int buttons, int modifiers, float x, float y);
    void pointerMoved(int buttons, int modifiers, float x, float y);
    void releasedAt(int buttons, int modifiers, float x, float y);

  protected:
    void onPress(const PointerArgs& args) override;
    void onMove(const PointerArgs& args) override;
    void onRelease(const PointerArgs& args) override;

  private:
    bool countsAsInside(float x, float y) const;

    PictureSlot chosen_ = PictureSlot::Normal;
    bool pointerOver_ = false;
    bool pointerInMiddle_ = false;
};

} // namespace controls
