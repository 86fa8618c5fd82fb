/*
 * Moves the slider's thumb inside a SpeedSliderLayout held by value, one method for each input:
 * arrow clicks, a drag and a strip press. Each move sets thumbLeft, brings the fill width up to
 * the thumb and calls the move callback with the layout's percent. The free functions turn a
 * percent into a rate and a rate into tip text.
 */
#include "speech/speed_slider_model.h"

#include <algorithm>
#include <cmath>

namespace speech
{

namespace
{

// With the default layout the track is 1815 - 250 = 1565 twips, the step 16, so a click moves 64
// twips.
constexpr int kArrowSteps = 4;
constexpr int kFillAtLowerEnd = 5;

} // namespace

SpeedSliderModel::SpeedSliderModel(std::function<void(int)> onMoveFinished, Layout layout)
    : m_onMoveFinished(std::move(onMoveFinished)), m_layout(layout)
{
}

bool SpeedSliderModel::clickLeftArrow()
{
    Layout& l = m_layout;
    if (!l.leftArrowMoves())
        return false;
    l.thumbLeft -= kArrowSteps * l.step();
    // At the lower end the fill is 5 wide: thumbLeft then equals fillLeft (270), so fillUpToThumb
    // leaves it unchanged.
    if (l.thumbLeft < l.arrowLowerEnd()) {
        l.thumbLeft = l.arrowLowerEnd();
        l.fillWidth = kFillAtLowerEnd;
    }
    fillUpToThumb();
    finishMove();
    return true;
}

bool SpeedSliderModel::clickRightArrow()
{
    Layout& l = m_layout;
    if (!l.rightArrowMoves())
        return false;
    l.thumbLeft = std::min(l.thumbLeft + kArrowSteps * l.step(), l.upperEnd());
    fillUpToThumb();
    finishMove();
    return true;
}

void SpeedSliderModel::grabThumb(float grabX)
{
    m_grabPoint = QString::number(grabX);
}

bool SpeedSliderModel::dragThumb(int buttons, float pointerX)
{
    if (buttons != 1)
        return false;
    Layout& l = m_layout;
    // The grabbed point stays under the pointer.
    const double wanted = l.thumbLeft + double(pointerX) - std::floor(m_grabPoint.toDouble());
    int left = int(std::lround(wanted));
    // The ends are tested on the unrounded position, so a position past either end lands exactly
    // on it.
    if (wanted <= l.dragLowerEnd())
        left = l.dragLowerEnd();
    else if (wanted >= l.upperEnd())
        left = l.upperEnd();
    l.thumbLeft = left;
    fillUpToThumb();
    finishMove();
    return true;
}

void SpeedSliderModel::pressStrip(float x)
{
    Layout& l = m_layout;
    // With the default layout the thumb jumps only for x between 540 and 1980; then each arrow
    // click that can move the thumb calls the callback.
    if (x > l.fillLeft + l.leftArrowWidth && x < l.rightArrowLeft) {
        // The thumb's right edge goes to the pointer.
        l.thumbLeft = int(std::lround(x)) - l.thumbWidth;
        l.fillWidth = l.thumbLeft - l.fillLeft;
    }
    clickRightArrow();
    clickLeftArrow();
}

void SpeedSliderModel::fillUpToThumb()
{
    // When the thumb stands at or left of fillLeft, the fill keeps its last width.
    if (m_layout.thumbLeft - m_layout.fillLeft > 0)
        m_layout.fillWidth = m_layout.thumbLeft - m_layout.fillLeft;
}

void SpeedSliderModel::finishMove()
{
    if (m_onMoveFinished)
        m_onMoveFinished(m_layout.percent());
}

int speechRateForPercent(int percent)
{
    // Integer division truncates: 0 gives -10, 50 gives 0, 100 gives 10, 37 gives -3.
    return percent / 5 - 10;
}

QString speedTipText(int rate)
{
    return QStringLiteral("混读音速：") + QString::number(rate);
}

} // namespace speech
