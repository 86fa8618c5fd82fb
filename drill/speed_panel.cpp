/*
 * Builds a slider from three picture buttons over a light-green fill bar and moves its thumb on
 * arrow clicks and drags. Each move reads the current layout from the widgets, with the thumb's
 * left taken from m_thumbTwips. The slider rules then give the new left. moveThumb places the
 * thumb, stretches the fill bar to it, stores the percent in the thumb's hostText and emits
 * percentChanged.
 */
#include "drill/speed_panel.h"

#include "controls/picture_button.h"
#include "controls/twips_place.h"
#include "platform/guarded_steps.h"
#include "platform/twips.h"
#include "speech/english_voice.h"

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace drill
{

SpeedPanel::SpeedPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wPicture1"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#wPicture1 { background: rgb(192, 192, 255); }"));
    const speech::SpeedSliderLayout design;
    fillBar = new QWidget(this);
    fillBar->setObjectName(QStringLiteral("PicChDu"));
    fillBar->setAttribute(Qt::WA_StyledBackground);
    fillBar->setStyleSheet(QStringLiteral("#PicChDu { background: rgb(192, 255, 192); }"));
    controls::placeTwips(fillBar, 240, 120, 675, 25);
    auto part = [this](int left, int width, const QString& caption) {
        auto* created = new controls::PictureButton(this);
        created->setCaption(caption);
        controls::placeTwips(created, left, 0, width, 270);
        return created;
    };
    leftArrowButton = part(design.leftArrowLeft, design.leftArrowWidth, QStringLiteral("<"));
    thumb = part(design.thumbLeft, design.thumbWidth, QString());
    rightArrowButton = part(design.rightArrowLeft, 270, QStringLiteral(">"));
    thumb->hostText = QString::number(m_percent);
    connect(leftArrowButton, &controls::PictureButton::clicked, this, &SpeedPanel::leftArrow);
    connect(rightArrowButton, &controls::PictureButton::clicked, this, &SpeedPanel::rightArrow);
    // Remembers where in the thumb the press landed, so a drag keeps that point under the pointer.
    connect(thumb, &controls::PictureButton::pressedAt, this,
            [this](int, int, float x, float) { m_grip = int(x); });
    connect(thumb, &controls::PictureButton::pointerMoved, this, [this](int button, int, float x, float) {
        // Only moves with button 1 held drag the thumb.
        if (button != 1)
            return;
        const speech::SpeedSliderLayout now = places();
        // The new left is the old left plus the pointer's offset from the grip, then clamped: with
        // the thumb at 600, grip 50 and pointer 80, the new left is 630.
        moveThumb(now, thumbDraggedTo(now, now.thumbLeft + int(x) - m_grip));
    });
}

speech::SpeedSliderLayout SpeedPanel::places() const
{
    speech::SpeedSliderLayout now;
    now.leftArrowLeft = pixelsToTwips(leftArrowButton->x());
    now.leftArrowWidth = pixelsToTwips(leftArrowButton->width());
    now.rightArrowLeft = pixelsToTwips(rightArrowButton->x());
    // Taken from m_thumbTwips rather than the pixel x, so repeated arrow steps keep their exact
    // twips.
    now.thumbLeft = m_thumbTwips;
    now.thumbWidth = pixelsToTwips(thumb->width());
    return now;
}

void SpeedPanel::leftArrow()
{
    const speech::SpeedSliderLayout now = places();
    const int left = leftArrowClicked(now);
    // At an end the left is unchanged, so nothing moves and percentChanged is not emitted.
    if (left != now.thumbLeft)
        moveThumb(now, left);
}

void SpeedPanel::rightArrow()
{
    const speech::SpeedSliderLayout now = places();
    const int left = rightArrowClicked(now);
    if (left != now.thumbLeft)
        moveThumb(now, left);
}

void SpeedPanel::moveThumb(speech::SpeedSliderLayout slider, int leftTwips)
{
    slider.thumbLeft = leftTwips;
    const int percent = slider.percent();
    m_thumbTwips = leftTwips;
    thumb->move(twipsToPixels(leftTwips), thumb->y());
    const int fill = twipsToPixels(leftTwips) - fillBar->x();
    // A thumb left of the bar's start keeps the old width instead of giving a negative one.
    if (fill >= 0)
        fillBar->resize(fill, fillBar->height());
    m_percent = percent;
    thumb->hostText = QString::number(percent);
    emit percentChanged(percent);
}

void applyEnglishSpeed(int percent)
{
    if (appliesSpeed(percent))
        platform::runGuarded([&] { speech::englishVoice().setSpeed(percent * 3); });
}

} // namespace drill
