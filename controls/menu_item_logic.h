#pragma once
// What the menu item does with the pointer: hovering and being lit are one state, and every press, release
// and move outside puts the item back to normal.

#include "controls/picture_control_logic.h"

namespace controls
{

class MenuItemLogic : public PictureControlLogic
{
    Q_OBJECT
  public:
    explicit MenuItemLogic(QObject* parent = nullptr);

  signals:
    void pointerMoved(int buttons, int modifiers, float x, float y);

  protected:
    void onPress(const PointerArgs& args) override;
    void onMove(const PointerArgs& args) override;
    void onRelease(const PointerArgs& args) override;

  private:
    void putBack();
};

} // namespace controls
