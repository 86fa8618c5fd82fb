#pragma once
// The drill's speed slider: the main window's slider layout with arrows that move the thumb one step and no
// further. The thumb gives a percent 0 to 100, three times which is the English voice's speed.

#include "speech/speed_slider_layout.h"

#include <QString>

namespace drill
{

/// The thumb's left after a click on an arrow; unchanged when the thumb already stands at that end.
int leftArrowClicked(const speech::SpeedSliderLayout& slider);
int rightArrowClicked(const speech::SpeedSliderLayout& slider);
/// The thumb's left while it is dragged to left, held between the two arrows.
int thumbDraggedTo(const speech::SpeedSliderLayout& slider, int left);

/// The speed label's text: the speed with a blank reserved for the sign (" 126").
QString speedLabelText(int percent);
/// The speed a percent applies to the English voice; none for speeds of 40 and below.
bool appliesSpeed(int percent);

} // namespace drill
