#include "controls/menu_item_logic.h"

namespace controls
{

MenuItemLogic::MenuItemLogic(QObject* parent) : PictureControlLogic(PictureSlot::Hover, parent) {}

void MenuItemLogic::onPress(const PointerArgs&)
{
    putBack();
}

void MenuItemLogic::onMove(const PointerArgs& args)
{
    // The menu bar lights the item from this handler, before the item looks at the point itself.
    emit pointerMoved(args.buttons, args.modifiers, args.x, args.y);
    if (withinBox(args.x, args.y)) {
        emit pointerMovedInside();
        takeCapture();
        if (shownPicture() == litPicture())
            return;
        lit_ = true;
        showPicture(litPicture());
        return;
    }
    emit pointerMovedOutside();
    putBack();
    giveCaptureBack();
}

void MenuItemLogic::onRelease(const PointerArgs&)
{
    // Normal again whatever the host's click handler did: the menu closes behind the item.
    emit clicked();
    putBack();
}

void MenuItemLogic::putBack()
{
    lit_ = false;
    showPicture(PictureSlot::Normal);
}

} // namespace controls
