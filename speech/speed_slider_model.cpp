#include "speech/speed_slider_model.h"

#include <algorithm>
#include <cmath>

namespace speech
{

namespace
{

constexpr int kArrowSteps = 4;
// The thumb's left edge already stands 15 percent along the track when the thumb is at the drag's lower end.
constexpr int kPercentOffset = 15;
constexpr int kLeftArrowSlack = 10;
constexpr int kDragOvershoot = 20;
constexpr int kFillAtLowerEnd = 5;

} // namespace

SpeedSliderModel::SpeedSliderModel(std::function<void(int)> onMoveFinished, Layout layout)
    : m_onMoveFinished(std::move(onMoveFinished)), m_layout(layout)
{
}

int SpeedSliderModel::trackLength() const
{
    return upperEnd() - dragLowerEnd();
}

int SpeedSliderModel::step() const
{
    const int length = trackLength();
    int whole = length / 100;
    const int rest = length % 100;
    if (rest > 50 || (rest == 50 && whole % 2 == 1))
        ++whole;
    return whole;
}

int SpeedSliderModel::upperEnd() const
{
    return m_layout.rightArrowLeft - m_layout.thumbWidth;
}

int SpeedSliderModel::dragLowerEnd() const
{
    return arrowLowerEnd() - kDragOvershoot;
}

int SpeedSliderModel::arrowLowerEnd() const
{
    return m_layout.leftArrowLeft + m_layout.leftArrowWidth;
}

int SpeedSliderModel::percent() const
{
    // Whole percent, rounded down, in exact arithmetic so a thumb on a percent boundary counts as there.
    const int along = int(std::floor(double(m_layout.thumbLeft) * 100 / trackLength()));
    return std::clamp(along - kPercentOffset, 0, 100);
}

bool SpeedSliderModel::clickLeftArrow()
{
    Layout& l = m_layout;
    if (l.thumbLeft < arrowLowerEnd() - kLeftArrowSlack)
        return false;
    l.thumbLeft -= kArrowSteps * step();
    if (l.thumbLeft < arrowLowerEnd()) {
        l.thumbLeft = arrowLowerEnd();
        l.fillWidth = kFillAtLowerEnd;
    }
    fillUpToThumb();
    finishMove();
    return true;
}

bool SpeedSliderModel::clickRightArrow()
{
    Layout& l = m_layout;
    if (l.thumbLeft > upperEnd())
        return false;
    l.thumbLeft = std::min(l.thumbLeft + kArrowSteps * step(), upperEnd());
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
    // The grabbed point stays under the pointer.
    const double wanted = m_layout.thumbLeft + double(pointerX) - std::floor(m_grabPoint.toDouble());
    int left = int(std::lround(wanted));
    if (wanted <= dragLowerEnd())
        left = dragLowerEnd();
    else if (wanted >= upperEnd())
        left = upperEnd();
    m_layout.thumbLeft = left;
    fillUpToThumb();
    finishMove();
    return true;
}

void SpeedSliderModel::pressStrip(float x)
{
    Layout& l = m_layout;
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
    if (m_layout.thumbLeft - m_layout.fillLeft > 0)
        m_layout.fillWidth = m_layout.thumbLeft - m_layout.fillLeft;
}

void SpeedSliderModel::finishMove()
{
    if (m_onMoveFinished)
        m_onMoveFinished(percent());
}

int speechRateForPercent(int percent)
{
    return percent / 5 - 10;
}

QString speedTipText(int rate)
{
    return QStringLiteral("混读音速：") + QString::number(rate);
}

} // namespace speech
