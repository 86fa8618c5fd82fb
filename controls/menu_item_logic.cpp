#include "controls/menu_item_logic.h"

namespace controls {

MenuItemLogic::MenuItemLogic(QObject* parent) : PictureControlLogic(PictureSlot::Hover, parent) {}

void MenuItemLogic::onPress(const PointerArgs&)
{
    putBack();
}

void MenuItemLogic::onMove(const PointerArgs& args)
{
    // The menu bar lights the item from this handler, before the item looks at the point itself.
    emit MouseMove(args.Button, args.Shift, args.X, args.Y);
    if (withinBox(args.X, args.Y)) {
        emit MouseIn();
        takeCapture();
        if (shownPicture() == litPicture())
            return;
        liang_ = true;
        showPicture(litPicture());
        return;
    }
    emit MouseOut();
    putBack();
    giveCaptureBack();
}

void MenuItemLogic::onRelease(const PointerArgs&)
{
    // Normal again whatever the host's Click did: the menu closes behind the item.
    emit Click();
    putBack();
}

void MenuItemLogic::putBack()
{
    liang_ = false;
    showPicture(PictureSlot::Normal);
}

} // namespace controls
