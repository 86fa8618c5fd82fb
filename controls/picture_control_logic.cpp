/*
 * Filters pointer input for the picture controls and keeps the shown holder picture, the lit flag
 * and the mouse capture. Capture goes through the shared MouseCapture registry with this object as
 * owner. press, move and release pass through here before reaching the subclass hooks onPress,
 * onMove and onRelease. setLitState and showPicture report through the pictureShown and
 * captionPrinted signals.
 */
#include "controls/picture_control_logic.h"

#include "controls/mouse_capture.h"

namespace controls
{

PictureControlLogic::PictureControlLogic(PictureSlot litPicture, QObject* parent)
    : QObject(parent), litPicture_(litPicture)
{
}

PictureControlLogic::~PictureControlLogic()
{
    // A capture still held when the object is destroyed is given back here.
    giveCaptureBack();
}

void PictureControlLogic::setBoxSize(float widthTwips, float heightTwips)
{
    boxWidth_ = widthTwips;
    boxHeight_ = heightTwips;
}

bool PictureControlLogic::hasCapture() const
{
    return MouseCapture::heldBy(this);
}

void PictureControlLogic::setInputEnabled(bool enabled)
{
    inputEnabled_ = enabled;
}

void PictureControlLogic::press(const PointerArgs& args)
{
    if (!inputEnabled_)
        return;
    // The capture is taken before onPress runs, so the hook already sees hasCapture() as true.
    takeCapture();
    onPress(args);
}

void PictureControlLogic::move(const PointerArgs& args)
{
    // withinBox measures in twips from the box's top-left corner, with the edges included: a 600
    // by 300 box counts x 600 as inside, and x 600.5 as outside.
    if (!inputEnabled_ || !MouseCapture::reaches(this, withinBox(args.x, args.y)))
        return;
    onMove(args);
}

void PictureControlLogic::release(const PointerArgs& args)
{
    // A release away from the box after the capture was given back belongs to whatever lies under the
    // pointer, so the control neither clicks nor repaints.
    if (!inputEnabled_ || !MouseCapture::reaches(this, withinBox(args.x, args.y)))
        return;
    onRelease(args);
    // The capture is given back only after onRelease, so the hook still runs while the capture is
    // held.
    giveCaptureBack();
}

void PictureControlLogic::setLitState(int value)
{
    // Values other than -1 and 0 leave both the lit flag and the picture as they are; they only
    // print the caption again.
    if (value == -1) {
        lit_ = true;
        showPicture(litPicture_);
    } else if (value == 0) {
        lit_ = false;
        showPicture(PictureSlot::Normal);
    } else {
        drawCaption();
    }
}

void PictureControlLogic::drawCaption()
{
    emit captionPrinted();
}

void PictureControlLogic::showPicture(PictureSlot slot)
{
    shown_ = slot;
    emit pictureShown(slot);
}

bool PictureControlLogic::withinBox(float x, float y) const
{
    return x >= 0 && x <= boxWidth_ && y >= 0 && y <= boxHeight_;
}

void PictureControlLogic::takeCapture()
{
    MouseCapture::take(this);
}

void PictureControlLogic::giveCaptureBack()
{
    MouseCapture::giveBack(this);
}

} // namespace controls
