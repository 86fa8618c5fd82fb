/*
 * Widget side of the picture-drawn scroll bar. It turns Qt's pixel events into twips, finds the
 * part they concern and hands press, move, release and keys to the owned ScrollBarLogic, which
 * keeps the geometry, value and capture. The logic's signals are forwarded as the widget's own.
 * stateChanged repaints the bar and starts or stops the notice timer, whose timeout calls back
 * into noticeFired. Properties go through a PropertyBag, and storedHeight_ and persistedValue_
 * hold the height and value to save.
 */
#include "controls/picture_scroll_bar.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_control.h"
#include "controls/property_bag.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace controls
{

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace
{

QRect toPixels(const QRectF& twips)
{
    // Each coordinate is divided by twips per pixel, then toRect rounds. At 15 twips per pixel, a
    // twip rect at 0,300 sized 240 by 1200 becomes 0,20 sized 16 by 80 pixels.
    const double tpp = platform::twipsPerPixel();
    return QRectF(twips.x() / tpp, twips.y() / tpp, twips.width() / tpp, twips.height() / tpp).toRect();
}

int stateIndex(PictureSlot slot)
{
    // Column in pictures_: Hover gives 1, Pressed gives 2, and Normal and Focus both give 0.
    return slot == PictureSlot::Hover ? 1 : slot == PictureSlot::Pressed ? 2 : 0;
}

} // namespace

PictureScrollBar::PictureScrollBar(QWidget* parent) : QWidget(parent)
{
    const ScrollPicture parts[4] = {ScrollPicture::UpArrow, ScrollPicture::DownArrow, ScrollPicture::Thumb,
                                    ScrollPicture::Grip};
    const PictureSlot states[3] = {PictureSlot::Normal, PictureSlot::Hover, PictureSlot::Pressed};
    // The row order here matches the indices paintEvent uses: 0 up arrow, 1 down arrow, 2 thumb, 3
    // grip.
    for (int p = 0; p < 4; ++p)
        for (int s = 0; s < 3; ++s)
            pictures_[p][s] = scrollPicture(parts[p], states[s]);
    track_ = scrollTrack();

    // Mouse tracking lets moves with no button held reach mouseMoveEvent, which drives the hover
    // pictures.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    notice_ = new QTimer(this);
    // The timer only relays its timeout; followLogic decides when it runs and at what interval.
    connect(notice_, &QTimer::timeout, this, [this] { logic_.noticeFired(); });
    connect(&logic_, &ScrollBarLogic::stateChanged, this, &PictureScrollBar::followLogic);
    connect(&logic_, &ScrollBarLogic::pointerMoved, this, &PictureScrollBar::pointerMoved);
    connect(&logic_, &ScrollBarLogic::actionTriggered, this, &PictureScrollBar::actionTriggered);
    connect(&logic_, &ScrollBarLogic::valueSet, this, &PictureScrollBar::valueSet);
    connect(&logic_, &ScrollBarLogic::upArrowClicked, this, &PictureScrollBar::upArrowClicked);
    connect(&logic_, &ScrollBarLogic::downArrowClicked, this, &PictureScrollBar::downArrowClicked);
    connect(&logic_, &ScrollBarLogic::thumbClicked, this, &PictureScrollBar::thumbClicked);
    connect(&logic_, &ScrollBarLogic::scrolled, this, &PictureScrollBar::scrolled);
    // The bar is sized and laid out for the default height before any properties are read.
    resize(twipsToPixels(ScrollBarLogic::kWidthTwips), twipsToPixels(storedHeight_));
    logic_.layout(storedHeight_);
}

void PictureScrollBar::followLogic()
{
    // An interval of 0 stops the timer. A timer already running at the same interval is left
    // alone, so a state change does not restart its countdown.
    const int interval = logic_.noticeInterval();
    if (interval == 0)
        notice_->stop();
    else if (!notice_->isActive() || notice_->interval() != interval)
        notice_->start(interval);
    update();
}

void PictureScrollBar::setEnabledFlag(bool enabled)
{
    enabled_ = enabled;
    emit propertyChanged(QStringLiteral("Enabled"));
}

void PictureScrollBar::setMaximum(qint64 max)
{
    logic_.setMaximum(max);
    emit propertyChanged(QStringLiteral("Max"));
}

qint64 PictureScrollBar::value()
{
    // Reading the value also stores it as the value to persist, so writeProperties saves what this
    // getter last returned.
    persistedValue_ = logic_.value();
    return persistedValue_;
}

void PictureScrollBar::setValue(qint64 value)
{
    persistedValue_ = value;
    // persistedValue_ takes the value even when the logic refuses it as out of range. Only an
    // accepted value announces the property change.
    if (logic_.setValue(value))
        emit propertyChanged(QStringLiteral("Value"));
}

int PictureScrollBar::heightInTwips()
{
    // The height is read back from the widget's pixels and stored as twips.
    storedHeight_ = pixelsToTwips(height());
    return storedHeight_;
}

void PictureScrollBar::setHeightInTwips(int heightTwips)
{
    storedHeight_ = heightTwips;
    resize(width(), twipsToPixels(heightTwips));
    logic_.layout(heightTwips); // the resize's own layout, also when the bar is not shown yet
    // layout fits the thumb for a maximum of 200; refitThumb then sizes it again for the real
    // maximum.
    logic_.refitThumb();
    emit propertyChanged(QStringLiteral("ChangeHeiht"));
}

void PictureScrollBar::setShowTip(bool show)
{
    showTip_ = show;
    emit propertyChanged(QStringLiteral("showTip"));
}

void PictureScrollBar::readProperties(const PropertyBag& bag)
{
    // Each default read here equals the default written below, so a key left out when writing
    // reads back as the same value.
    enabled_ = bag.read("Enabled", true).toBool();
    const qint64 max = bag.read("Max", qint64(200)).toLongLong();
    minimum_ = bag.read("Min", 0).toInt();
    persistedValue_ = bag.read("Value", qint64(0)).toLongLong();
    storedHeight_ = bag.read("ChangeHeiht", 1200).toInt();
    showTip_ = bag.read("showTip", false).toBool();
    // layout runs last in this sequence, so its fit decides the thumb's size and the range that
    // setValue accepts.
    logic_.setMaximum(max);
    logic_.refitThumb();
    resize(width(), twipsToPixels(storedHeight_));
    logic_.layout(storedHeight_);
}

void PictureScrollBar::writeProperties(PropertyBag& bag) const
{
    bag.write("Enabled", enabled_, true);
    bag.write("Max", logic_.maximum(), qint64(200));
    bag.write("Min", minimum_, 0);
    bag.write("Value", persistedValue_, qint64(0));
    bag.write("ChangeHeiht", storedHeight_, 1200);
    bag.write("showTip", showTip_, false);
}

void PictureScrollBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Drawing order: the track, then both arrows, then the thumb with its outline, and last the
    // grip, which lies over the thumb.
    p.drawImage(toPixels(logic_.partRect(ScrollPart::Track)), track_);
    // Both arrows share one picture state.
    const int arrows = stateIndex(logic_.arrowsPicture());
    p.drawImage(toPixels(logic_.partRect(ScrollPart::UpArrow)), pictures_[0][arrows]);
    p.drawImage(toPixels(logic_.partRect(ScrollPart::DownArrow)), pictures_[1][arrows]);
    const QRect thumb = toPixels(logic_.partRect(ScrollPart::Thumb));
    p.drawImage(thumb, pictures_[2][stateIndex(logic_.thumbPicture())]);
    p.setPen(QColor(128, 128, 128)); // the thumb's outline
    // The one-pixel shrink keeps the outline's right and bottom lines inside the thumb's
    // rectangle.
    p.drawRect(thumb.adjusted(0, 0, -1, -1));
    if (logic_.gripVisible())
        p.drawImage(toPixels(logic_.partRect(ScrollPart::Grip)),
                    pictures_[3][stateIndex(logic_.gripPicture())]);
}

void PictureScrollBar::resizeEvent(QResizeEvent*)
{
    // Qt hands a hidden bar its size only when it is shown; a size the bar already laid out for is no
    // resize and must not undo the fit the host chose meanwhile.
    if (height() != twipsToPixels(qRound(logic_.controlHeight())))
        logic_.layout(pixelsToTwips(height()));
}

PictureScrollBar::PartPoint PictureScrollBar::partPoint(ScrollPart part, const QPointF& position) const
{
    // Converts a pixel point to twips relative to the part's top-left corner, which is what the
    // logic's inside test expects. At 15 twips per pixel, pixel y 30 on a thumb starting at 300
    // twips gives y 150.
    const double tpp = platform::twipsPerPixel();
    const QRectF r = logic_.partRect(part);
    return {part, position.x() * tpp - r.x(), position.y() * tpp - r.y()};
}

void PictureScrollBar::mousePressEvent(QMouseEvent* event)
{
    // The press is recorded too, so ReleasePlace can place a release that follows it directly.
    releasePlace_.seen(*event);
    const double tpp = platform::twipsPerPixel();
    const ScrollPart part = logic_.partAt(event->position().x() * tpp, event->position().y() * tpp);
    // A press on no part changes neither the focus part nor the capture.
    if (part == ScrollPart::None)
        return;
    // Keys go to the part that was last pressed.
    focusPart_ = part;
    const PartPoint at = partPoint(part, event->position());
    logic_.press(part, buttonMask(event->button()), at.x, at.y);
}

// The part under the pointer, none when the pointer is off the bar (a held button still reports there).
ScrollPart PictureScrollBar::partUnderPointer(const QPointF& position) const
{
    // Off the bar this returns None, so receiver can only pick a part that holds the capture.
    if (!rect().contains(position.toPoint()))
        return ScrollPart::None;
    const double tpp = platform::twipsPerPixel();
    return logic_.partAt(position.x() * tpp, position.y() * tpp);
}

void PictureScrollBar::mouseMoveEvent(QMouseEvent* event)
{
    releasePlace_.seen(*event);
    // receiver prefers the part holding the capture, so a drag keeps reaching the thumb after the
    // pointer leaves it.
    const ScrollPart part = logic_.receiver(partUnderPointer(event->position()));
    if (part == ScrollPart::None)
        return;
    if (part == ScrollPart::Track && showTip_)
        setToolTip(QString::number(logic_.value()));
    const PartPoint at = partPoint(part, event->position());
    logic_.move(part, buttonMask(event->buttons()), at.x, at.y);
}

void PictureScrollBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The release's position is corrected by ReleasePlace, in case a window-system move came with
    // it.
    const QPointF place = releasePlace_.of(*event);
    const ScrollPart part = logic_.receiver(partUnderPointer(place));
    if (part == ScrollPart::None)
        return;
    const PartPoint at = partPoint(part, place);
    logic_.release(part, buttonMask(event->button()), at.x, at.y);
}

void PictureScrollBar::leaveEvent(QEvent*)
{
    // A part holding the capture hears the move that takes the pointer off the bar.
    const ScrollPart part = logic_.receiver(ScrollPart::None);
    // With a button down, Qt keeps sending moves to this widget, so only a leave with no button
    // held is turned into a move here.
    if (part == ScrollPart::None || QApplication::mouseButtons() != Qt::NoButton)
        return;
    QPointF outside = mapFromGlobal(QCursor::pos());
    // When the cursor still maps inside the bar, (-1,-1) is used instead, so the part's inside
    // test fails and the part drops its hover and capture.
    if (rect().contains(outside.toPoint()))
        outside = QPointF(-1, -1);
    const PartPoint at = partPoint(part, outside);
    // A button mask of 0 keeps the thumb's drag branch from running.
    logic_.move(part, 0, at.x, at.y);
}

void PictureScrollBar::keyPressEvent(QKeyEvent* event)
{
    // The Qt key is translated to the virtual key code that the logic compares against.
    logic_.keyDown(focusPart_, platform::vkFromQtKey(event->key()));
    // Typed characters are reported only while the thumb is the focus part.
    if (focusPart_ == ScrollPart::Thumb && !event->text().isEmpty())
        emit characterTyped(event->text().at(0).unicode());
}

void PictureScrollBar::keyReleaseEvent(QKeyEvent* event)
{
    // Auto-repeat releases are dropped, so a held key ends with a single keyUp.
    if (!event->isAutoRepeat())
        logic_.keyUp(focusPart_, platform::vkFromQtKey(event->key()));
}

} // namespace controls
