#pragma once
// The drill's speed slider as positions in twips: the left arrow, the thumb and the right arrow on one track.
// The thumb gives a percent 0 to 100, three times which is the English voice's speed.

#include <QString>

namespace drill
{

struct SliderPlaces {
    int leftArrowLeft = 0;
    int leftArrowWidth = 270;
    int thumbLeft = 900;
    int thumbWidth = 165;
    int rightArrowLeft = 1980;
};

/// The track length (1565 with the design places).
int trackLength(const SliderPlaces& places);
/// One arrow step: a hundredth of the track, rounded half to even (16 with the design places).
int arrowStep(const SliderPlaces& places);
/// The percent of a thumb at left; not held inside 0..100.
int sliderPercent(const SliderPlaces& places, int left);

/// The thumb's left after a click on an arrow; unchanged when the thumb already stands at that end.
int leftArrowClicked(const SliderPlaces& places);
int rightArrowClicked(const SliderPlaces& places);
/// The thumb's left while it is dragged to left, held between the two arrows.
int thumbDraggedTo(const SliderPlaces& places, int left);

/// The speed label's text: the speed with a blank reserved for the sign (" 126").
QString speedLabelText(int percent);
/// The speed a percent applies to the English voice; none for speeds of 40 and below.
bool appliesSpeed(int percent);

} // namespace drill
