#include "controls/button_logic.h"

namespace controls {

// The leftmost strip of a button does not count as over it.
static constexpr float kLeftDeadBand = 60;

ButtonLogic::ButtonLogic(QObject* parent) : PictureControlLogic(PictureSlot::Focus, parent) {}

void ButtonLogic::resized()
{
    tag_ = PictureSlot::Normal;
    showPicture(PictureSlot::Normal);
}

void ButtonLogic::setEnabled(bool enabled)
{
    if (enabled) {
        tag_ = PictureSlot::Hover;
        setInputEnabled(true);
        showPicture(PictureSlot::Hover);
    } else {
        showPicture(PictureSlot::Pressed);
        setInputEnabled(false);
    }
}

void ButtonLogic::showNormalPicture()
{
    showPicture(PictureSlot::Normal);
}

void ButtonLogic::showLoaded(bool enabled)
{
    replacePicture(enabled ? PictureSlot::Normal : PictureSlot::Pressed);
    setInputEnabled(enabled);
    drawCaption();
}

void ButtonLogic::onPress(const PointerArgs& args)
{
    tag_ = PictureSlot::Pressed;
    showPicture(PictureSlot::Pressed);
    emit MouseDownA(args.Button, args.Shift, args.X, args.Y);
}

void ButtonLogic::onMove(const PointerArgs& args)
{
    emit MouseMoveA(args.Button, args.Shift, args.X, args.Y);
    if (liang_) {
        // A lit button keeps its picture and takes no capture until the host puts it back.
        emit MouseIn();
        return;
    }
    if (countsAsInside(args.X, args.Y)) {
        emit MouseIn();
        ifgetFocouse_ = true;
        takeCapture();
        toolTip_ = args.X > 210 && args.X < 510 && args.Y > 120 && args.Y < 410;
        if (tag_ != PictureSlot::Hover) {
            showPicture(PictureSlot::Hover);
            tag_ = PictureSlot::Hover;
        }
        return;
    }
    emit MouseOut();
    ifgetFocouse_ = false;
    if (tag_ == PictureSlot::Normal)
        return;
    tag_ = PictureSlot::Normal;
    showPicture(PictureSlot::Normal);
    giveCaptureBack();
}

void ButtonLogic::onRelease(const PointerArgs& args)
{
    // The host's Click runs first; a host that lit or disabled the button there keeps its picture.
    emit Click();
    if (liang_ || !inputEnabled())
        return;
    tag_ = PictureSlot::Normal;
    showPicture(PictureSlot::Normal);
    emit MouseUpA(args.Button, args.Shift, args.X, args.Y);
}

bool ButtonLogic::countsAsInside(float x, float y) const
{
    return x > kLeftDeadBand && withinBox(x, y);
}

} // namespace controls
