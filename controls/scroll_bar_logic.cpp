/*
 * Keeps the scroll bar's geometry, value and picture states in twips, without drawing anything.
 * layout and fit size the track and thumb. partAt and receiver choose the part a pointer event
 * goes to. press, move, release and the key handlers change the thumb, value and pictures, and
 * emit stateChanged so the widget repaints. Each part takes and gives back the shared MouseCapture
 * under its own captureOwner, which lets receiver find the part holding it. The interval set by
 * setInterval drives the widget's timer, whose noticeFired commits the value and emits scrolled.
 */
#include "controls/scroll_bar_logic.h"

#include "controls/mouse_capture.h"

#include <algorithm>
#include <cmath>

namespace controls
{

// kLeftButton is the left bit of the button mask; kUpKey and kDownKey are compared with the codes
// from platform::vkFromQtKey.
static constexpr int kLeftButton = 1;
static constexpr int kUpKey = 38;
static constexpr int kDownKey = 40;
// The shortest thumb, in twips; a thumb held at this length hides its grip.
static constexpr double kMinThumb = 100;
// Notice intervals in milliseconds: 10 while dragging, 100 after a track click or a key on the
// thumb or track.
static constexpr int kDragNoticeMs = 10;
static constexpr int kClickNoticeMs = 100;

ScrollBarLogic::ScrollBarLogic(QObject* parent) : QObject(parent)
{
    // The logic is laid out at controlHeight_'s initial value, so partRect is usable before the
    // widget lays it out.
    layout(controlHeight_);
}

ScrollBarLogic::~ScrollBarLogic()
{
    // The address of each element of captureOwners_ serves as a capture owner, so each one is
    // given back here.
    for (const char& owner : captureOwners_)
        MouseCapture::giveBack(&owner);
}

void ScrollBarLogic::layout(double controlHeightTwips)
{
    controlHeight_ = controlHeightTwips;
    // The track is the control's height minus both arrows, and never below 0.
    trackHeight_ = std::max(0.0, controlHeight_ - kUpArrowHeightTwips - kDownArrowHeightTwips);
    // layout always fits for a maximum of 200 with divisor 100, whatever max_ holds.
    fit(200, 100);
}

void ScrollBarLogic::refitThumb()
{
    // refitThumb uses divisor 300 for a maximum above 300, and 30 otherwise.
    fit(max_, max_ > 300 ? 300 : 30);
}

void ScrollBarLogic::setMaximum(qint64 max)
{
    max_ = max;
    fit(max, 30);
}

void ScrollBarLogic::fit(qint64 max, double divisor)
{
    sizingMax_ = max;
    // A maximum of 0 or below, or one below the divisor, would make the thumb longer than the track and the
    // travel negative: the thumb then fills the track and every position reads 0.
    double height = max > 0 ? trackHeight_ / (double(max) / divisor) : trackHeight_;
    if (height < kMinThumb)
        height = kMinThumb;
    // The grip is decided before the thumb is capped to the track, and it shows only when the
    // thumb is not at its minimum length.
    gripVisible_ = height != kMinThumb;
    thumbHeight_ = std::min(height, trackHeight_);
    ratio_ = max > 0 ? freeTravel() / double(max) : 0;
    // Each fit puts the thumb at the top without changing value_.
    thumbTop_ = 0;
    emit stateChanged();
}

qint64 ScrollBarLogic::thumbValue() const
{
    // The thumb's top stands for a whole value, never past the bar's range.
    return ratio_ > 0 ? std::min(qint64(std::floor(thumbTop_ / ratio_)), sizingMax_) : 0;
}

bool ScrollBarLogic::setValue(qint64 value)
{
    // A value outside 0..sizingMax_ is refused: nothing changes and no signal is sent.
    if (value < 0 || value > sizingMax_)
        return false;
    thumbTop_ = double(value) * ratio_;
    value_ = value;
    emit stateChanged();
    emit valueSet();
    return true;
}

QRectF ScrollBarLogic::partRect(ScrollPart part) const
{
    const double trackTop = kUpArrowHeightTwips;
    switch (part) {
    case ScrollPart::UpArrow:
        return {0, 0, double(kWidthTwips), double(kUpArrowHeightTwips)};
    case ScrollPart::DownArrow:
        // The down arrow is anchored to the bottom of the control, so it follows controlHeight_.
        return {0, controlHeight_ - kDownArrowHeightTwips, double(kWidthTwips),
                double(kDownArrowHeightTwips)};
    case ScrollPart::Track:
        return {0, trackTop, double(kWidthTwips), trackHeight_};
    case ScrollPart::Thumb:
        return {0, trackTop + thumbTop_, double(kWidthTwips), thumbHeight_};
    case ScrollPart::Grip:
        if (!gripVisible_)
            return {};
        return {0, trackTop + thumbTop_ + gripTop(), double(kWidthTwips), double(kGripHeightTwips)};
    case ScrollPart::None:
        break;
    }
    return {};
}

ScrollPart ScrollBarLogic::partAt(double x, double y) const
{
    // Order matters: the grip lies inside the thumb and the thumb inside the track, so the
    // innermost part is tested first.
    for (ScrollPart part : {ScrollPart::Grip, ScrollPart::Thumb, ScrollPart::UpArrow, ScrollPart::DownArrow,
                            ScrollPart::Track}) {
        const QRectF r = partRect(part);
        // Edges are half-open, so two adjoining parts never both match. The empty rectangle of a
        // hidden grip is skipped.
        if (!r.isEmpty() && x >= r.left() && x < r.right() && y >= r.top() && y < r.bottom())
            return part;
    }
    return ScrollPart::None;
}

ScrollPart ScrollBarLogic::receiver(ScrollPart underPointer) const
{
    // The first part found holding the capture wins, whatever lies under the pointer.
    for (ScrollPart part : {ScrollPart::UpArrow, ScrollPart::DownArrow, ScrollPart::Track, ScrollPart::Thumb,
                            ScrollPart::Grip}) {
        if (MouseCapture::heldBy(captureOwner(part)))
            return part;
    }
    return underPointer;
}

bool ScrollBarLogic::inside(ScrollPart part, double x, double y) const
{
    const QRectF r = partRect(part);
    // The test uses the part's own coordinates, with the edges included.
    return x >= 0 && x <= r.width() && y >= 0 && y <= r.height();
}

void ScrollBarLogic::setInterval(int ms)
{
    // stateChanged is sent only when the interval actually changes, so repeated calls with the
    // same value do not repaint.
    if (interval_ != ms) {
        interval_ = ms;
        emit stateChanged();
    }
}

void ScrollBarLogic::setPictures(PictureSlot arrows, PictureSlot thumb, PictureSlot grip)
{
    arrows_ = arrows;
    thumb_ = thumb;
    grip_ = grip;
    emit stateChanged();
}

void ScrollBarLogic::thumbLit(bool lit)
{
    const PictureSlot slot = lit ? PictureSlot::Hover : PictureSlot::Normal;
    setPictures(arrows_, slot, slot);
}

void ScrollBarLogic::press(ScrollPart part, int button, double, double y)
{
    // The capture is taken for every part, including the track and a press on the thumb with a
    // button other than the left one.
    MouseCapture::take(captureOwner(part)); // the toolkit's own capture while a button is down
    switch (part) {
    case ScrollPart::UpArrow:
    case ScrollPart::DownArrow:
        pressed_ = true;
        setPictures(PictureSlot::Pressed, thumb_, grip_);
        break;
    case ScrollPart::Thumb:
    case ScrollPart::Grip:
        // Only the left button starts a drag; any other button leaves pressed_ and the pictures
        // unchanged.
        if (button != kLeftButton)
            break;
        // grabOffset_ is the y within the pressed part, so a later move drags by the distance from
        // that grab point.
        grabOffset_ = y;
        pressed_ = true;
        // A grip press shows the hover pictures, while a thumb press shows the pressed ones.
        if (part == ScrollPart::Grip)
            setPictures(arrows_, PictureSlot::Hover, PictureSlot::Hover);
        else
            setPictures(arrows_, PictureSlot::Pressed, PictureSlot::Pressed);
        break;
    case ScrollPart::Track:
        trackClick(y);
        break;
    case ScrollPart::None:
        break;
    }
}

void ScrollBarLogic::trackClick(double y)
{
    // The click is a track-relative y. With travel 500 and a thumb of 300, y 200 sets the top to
    // 200, and y 650 sets it to 350. At y 500 both branches run, and the top ends at 200.
    setInterval(kClickNoticeMs);
    const double travel = freeTravel();
    if (y >= 0 && y <= travel) {
        thumbTop_ = y;
        value_ = thumbValue();
    }
    if (y >= travel) {
        thumbTop_ = y - thumbHeight_; // the thumb's lower edge at the click
        value_ = thumbValue();
    }
    // A track click commits its value at once.
    committedValue_ = value_;
    emit stateChanged();
    emit actionTriggered();
}

void ScrollBarLogic::move(ScrollPart part, int buttons, double x, double y)
{
    switch (part) {
    case ScrollPart::UpArrow:
    case ScrollPart::DownArrow:
        emit pointerMoved();
        // Leaving an arrow gives the capture back and shows it normal; coming back over it takes
        // the capture again and shows hover.
        if (!inside(part, x, y)) {
            setPictures(PictureSlot::Normal, thumb_, grip_);
            MouseCapture::giveBack(captureOwner(part));
        } else {
            MouseCapture::take(captureOwner(part));
            setPictures(PictureSlot::Hover, thumb_, grip_);
        }
        break;
    case ScrollPart::Thumb:
    case ScrollPart::Grip: {
        emit pointerMoved();
        // While the thumb is pressed, its hover pictures stay as they are.
        if (!pressed_) {
            // The hover test measures against the thumb, in the thumb's own coordinates.
            const double thumbY = part == ScrollPart::Grip ? y + gripTop() : y;
            if (!inside(ScrollPart::Thumb, x, thumbY)) {
                setPictures(PictureSlot::Normal, PictureSlot::Normal, PictureSlot::Normal);
                MouseCapture::giveBack(captureOwner(part));
            } else {
                MouseCapture::take(captureOwner(part));
                setPictures(PictureSlot::Hover, PictureSlot::Hover, PictureSlot::Hover);
            }
        }
        // Only a mask of exactly the left button keeps the 10 ms notice running and drags the
        // thumb; left plus another button does neither.
        setInterval(buttons == kLeftButton ? kDragNoticeMs : 0);
        if (buttons == kLeftButton)
            drag(y - grabOffset_);
        break;
    }
    case ScrollPart::Track:
        emit pointerMoved();
        break;
    case ScrollPart::None:
        break;
    }
}

void ScrollBarLogic::drag(double d)
{
    // Each test sees the top the previous one left, so a thumb within d of an end snaps to it.
    const double travel = freeTravel();
    // With travel 500, top 490 and d 20, the first test fails at 510 and the second puts the top
    // at 500. With top 5 and d -10, the third puts it at 0.
    if (thumbTop_ + d >= 0 && thumbTop_ + d <= travel) {
        thumbTop_ += d;
        value_ = thumbValue();
    }
    if (thumbTop_ + d >= travel) {
        thumbTop_ = travel;
        // At an end, both the value and the committed value jump straight to that end's value.
        value_ = committedValue_ = sizingMax_ > 0 ? sizingMax_ : 0;
    }
    if (thumbTop_ + d <= 0) {
        thumbTop_ = 0;
        value_ = committedValue_ = 0;
    }
    emit stateChanged();
}

void ScrollBarLogic::release(ScrollPart part, int, double x, double y)
{
    // Whether the release lands over the part is decided before the capture is given back.
    const bool wasOver = inside(part, x, y);
    MouseCapture::giveBack(captureOwner(part));
    switch (part) {
    case ScrollPart::UpArrow:
    case ScrollPart::DownArrow:
        pressed_ = false;
        setPictures(PictureSlot::Normal, thumb_, grip_);
        setInterval(0);
        // An arrow counts as clicked only when the button is released over it.
        if (wasOver)
            arrowClick(part);
        break;
    case ScrollPart::Thumb:
    case ScrollPart::Grip:
        // Releasing the thumb or grip commits the dragged value.
        committedValue_ = value_;
        emit actionTriggered();
        pressed_ = false;
        // thumbLit(false) returns the thumb and grip to normal and keeps the arrows' picture.
        thumbLit(false);
        setInterval(0);
        // A release on the grip never counts as a thumb click.
        if (part == ScrollPart::Thumb && wasOver)
            emit thumbClicked();
        break;
    case ScrollPart::Track:
    case ScrollPart::None:
        break;
    }
}

void ScrollBarLogic::arrowClick(ScrollPart arrow)
{
    if (arrow == ScrollPart::UpArrow)
        emit upArrowClicked();
    else
        emit downArrowClicked();
    emit actionTriggered();
}

void ScrollBarLogic::keyDown(ScrollPart focus, int virtualKey)
{
    if (focus == ScrollPart::UpArrow || focus == ScrollPart::DownArrow)
        setInterval(0);
    else if (focus == ScrollPart::Thumb || focus == ScrollPart::Track)
        setInterval(kClickNoticeMs);
    // Any key other than up or down only changes the interval.
    if (virtualKey != kUpKey && virtualKey != kDownKey)
        return;
    const ScrollPart arrow = virtualKey == kUpKey ? ScrollPart::UpArrow : ScrollPart::DownArrow;
    if (focus == ScrollPart::UpArrow) {
        // The up arrow reports the key without an actionTriggered.
        if (arrow == ScrollPart::UpArrow)
            emit upArrowClicked();
        else
            emit downArrowClicked();
    } else {
        arrowClick(arrow);
    }
    // The thumb and grip show hover until keyUp of the same arrow key clears it.
    thumbLit(true);
}

void ScrollBarLogic::keyUp(ScrollPart focus, int virtualKey)
{
    // With the grip as focus part, key up leaves the interval running.
    if (focus != ScrollPart::Grip)
        setInterval(0);
    if (virtualKey == kUpKey || virtualKey == kDownKey)
        thumbLit(false);
}

void ScrollBarLogic::noticeFired()
{
    // The value is committed from where the thumb stands. The interval is then set to 0, so the
    // widget stops the timer and the notice fires once until it is set again.
    committedValue_ = thumbValue();
    emit scrolled();
    setInterval(0);
}

} // namespace controls
