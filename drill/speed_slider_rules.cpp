/*
 * Pure slider rules: arrows move one step unless at that end, drags are clamped between
 * dragLowerEnd and upperEnd, and the speed is three times the percent.
 */
#include "drill/speed_slider_rules.h"

#include "platform/number_text.h"

#include <algorithm>

namespace drill
{

int leftArrowClicked(const speech::SpeedSliderLayout& slider)
{
    return slider.leftArrowMoves() ? slider.thumbLeft - slider.step() : slider.thumbLeft;
}

int rightArrowClicked(const speech::SpeedSliderLayout& slider)
{
    return slider.rightArrowMoves() ? slider.thumbLeft + slider.step() : slider.thumbLeft;
}

int thumbDraggedTo(const speech::SpeedSliderLayout& slider, int left)
{
    return std::min(std::max(left, slider.dragLowerEnd()), slider.upperEnd());
}

QString speedLabelText(int percent)
{
    return platform::paddedNumberText(percent * 3);
}

bool appliesSpeed(int percent)
{
    // For example, 13 gives 39, which is not applied, while 14 gives 42, which is.
    return percent * 3 > 40;
}

} // namespace drill
