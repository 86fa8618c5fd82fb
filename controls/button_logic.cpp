#include "controls/button_logic.h"

namespace controls
{

// The leftmost strip of a button does not count as over it.
static constexpr float kLeftDeadBand = 60;

ButtonLogic::ButtonLogic(QObject* parent) : PictureControlLogic(PictureSlot::Focus, parent) {}

void ButtonLogic::resized()
{
    chosen_ = PictureSlot::Normal;
    showPicture(PictureSlot::Normal);
}

void ButtonLogic::setEnabled(bool enabled)
{
    if (enabled) {
        chosen_ = PictureSlot::Hover;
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
    chosen_ = PictureSlot::Pressed;
    showPicture(PictureSlot::Pressed);
    emit pressedAt(args.buttons, args.modifiers, args.x, args.y);
}

void ButtonLogic::onMove(const PointerArgs& args)
{
    emit pointerMoved(args.buttons, args.modifiers, args.x, args.y);
    if (lit_) {
        // A lit button keeps its picture and takes no capture until the host puts it back.
        emit pointerMovedInside();
        return;
    }
    if (countsAsInside(args.x, args.y)) {
        emit pointerMovedInside();
        pointerOver_ = true;
        takeCapture();
        pointerInMiddle_ = args.x > 210 && args.x < 510 && args.y > 120 && args.y < 410;
        if (chosen_ != PictureSlot::Hover) {
            showPicture(PictureSlot::Hover);
            chosen_ = PictureSlot::Hover;
        }
        return;
    }
    emit pointerMovedOutside();
    pointerOver_ = false;
    if (chosen_ == PictureSlot::Normal)
        return;
    chosen_ = PictureSlot::Normal;
    showPicture(PictureSlot::Normal);
    giveCaptureBack();
}

void ButtonLogic::onRelease(const PointerArgs& args)
{
    // The host's click handler runs first; a host that lit or disabled the button there keeps its picture.
    emit clicked();
    if (lit_ || !inputEnabled())
        return;
    chosen_ = PictureSlot::Normal;
    showPicture(PictureSlot::Normal);
    emit releasedAt(args.buttons, args.modifiers, args.x, args.y);
}

bool ButtonLogic::countsAsInside(float x, float y) const
{
    return x > kLeftDeadBand && withinBox(x, y);
}

} // namespace controls
