#include "controls/menu_head_logic.h"

namespace controls {

MenuHeadLogic::MenuHeadLogic(QObject* parent) : PictureControlLogic(PictureSlot::Hover, parent) {}

void MenuHeadLogic::relayKeyDown(int virtualKey)
{
    myKeyPress_ = QString::number(virtualKey);
    emit Change();
}

void MenuHeadLogic::onPress(const PointerArgs&)
{
    showPicture(PictureSlot::Pressed);
}

void MenuHeadLogic::onMove(const PointerArgs& args)
{
    if (withinBox(args.X, args.Y)) {
        emit MouseIn();
        takeCapture();
    } else {
        emit MouseOut();
        giveCaptureBack();
    }
}

void MenuHeadLogic::onRelease(const PointerArgs&)
{
    emit Click();
    liang_ = false;
    showPicture(PictureSlot::Normal);
}

} // namespace controls
