#include "speech/speed_slider_layout.h"

#include <algorithm>
#include <cmath>

namespace speech
{

namespace
{

// The thumb's left edge already stands 15 percent along the track when the thumb is at the drag's lower end.
constexpr int kPercentOffset = 15;
constexpr int kDragOvershoot = 20;
constexpr int kLeftArrowSlack = 10;

} // namespace

int SpeedSliderLayout::trackLength() const
{
    return upperEnd() - dragLowerEnd();
}

int SpeedSliderLayout::step() const
{
    const int length = trackLength();
    int whole = length / 100;
    const int rest = length % 100;
    if (rest > 50 || (rest == 50 && whole % 2 == 1))
        ++whole;
    return whole;
}

int SpeedSliderLayout::upperEnd() const
{
    return rightArrowLeft - thumbWidth;
}

int SpeedSliderLayout::dragLowerEnd() const
{
    return arrowLowerEnd() - kDragOvershoot;
}

int SpeedSliderLayout::arrowLowerEnd() const
{
    return leftArrowLeft + leftArrowWidth;
}

bool SpeedSliderLayout::leftArrowMoves() const
{
    return thumbLeft >= arrowLowerEnd() - kLeftArrowSlack;
}

bool SpeedSliderLayout::rightArrowMoves() const
{
    return thumbLeft <= upperEnd();
}

int SpeedSliderLayout::percent() const
{
    const int length = trackLength();
    if (length <= 0)
        return 0;
    // Whole percent, rounded down, in exact arithmetic so a thumb on a percent boundary counts as there. Held
    // to 0..100 for every move: an arrow step can take the thumb a step past an end of the drag's range, and
    // the speeds and rates that the percent sets are made for 0 to 100 only.
    const int along = int(std::floor(double(thumbLeft) * 100 / length));
    return std::clamp(along - kPercentOffset, 0, 100);
}

} // namespace speech
