/*
 * Turns header input into signals: moves report in or out and move the capture but leave the
 * picture alone, a press shows Pressed, and a release clicks and restores Normal.
 */
#include "controls/menu_head_logic.h"

namespace controls
{

MenuHeadLogic::MenuHeadLogic(QObject* parent) : PictureControlLogic(PictureSlot::Hover, parent) {}

void MenuHeadLogic::relayKeyDown(int virtualKey)
{
    // Set before emitting, so keyRelayed handlers read the new code through lastKeyCode.
    lastKeyCode_ = QString::number(virtualKey);
    emit keyRelayed();
}

void MenuHeadLogic::onPress(const PointerArgs&)
{
    showPicture(PictureSlot::Pressed);
}

void MenuHeadLogic::onMove(const PointerArgs& args)
{
    if (withinBox(args.x, args.y)) {
        emit pointerMovedInside();
        takeCapture();
    } else {
        emit pointerMovedOutside();
        giveCaptureBack();
    }
}

void MenuHeadLogic::onRelease(const PointerArgs&)
{
    emit clicked();
    lit_ = false;
    showPicture(PictureSlot::Normal);
}

} // namespace controls
