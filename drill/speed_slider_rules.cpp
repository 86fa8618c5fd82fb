#include "drill/speed_slider_rules.h"

#include "platform/number_text.h"

#include <cmath>

namespace drill
{

int trackLength(const SliderPlaces& p)
{
    return (p.rightArrowLeft - p.thumbWidth) - (p.leftArrowLeft + p.leftArrowWidth - 20);
}

int arrowStep(const SliderPlaces& p)
{
    return int(std::nearbyint(trackLength(p) / 100.0));
}

int sliderPercent(const SliderPlaces& p, int left)
{
    const int length = trackLength(p);
    if (length <= 0)
        return 0;
    return int(std::floor(double(left) / length * 100)) - 15;
}

int leftArrowClicked(const SliderPlaces& p)
{
    if (p.thumbLeft < p.leftArrowLeft + p.leftArrowWidth - 10)
        return p.thumbLeft;
    return p.thumbLeft - arrowStep(p);
}

int rightArrowClicked(const SliderPlaces& p)
{
    if (p.thumbLeft > p.rightArrowLeft - p.thumbWidth)
        return p.thumbLeft;
    return p.thumbLeft + arrowStep(p);
}

int thumbDraggedTo(const SliderPlaces& p, int left)
{
    if (left < p.leftArrowLeft + p.leftArrowWidth - 20)
        left = p.leftArrowLeft + p.leftArrowWidth - 20;
    if (left >= p.rightArrowLeft - p.thumbWidth)
        left = p.rightArrowLeft - p.thumbWidth;
    return left;
}

QString speedLabelText(int percent)
{
    return platform::paddedNumberText(percent * 3);
}

bool appliesSpeed(int percent)
{
    return percent * 3 > 40;
}

} // namespace drill
