#pragma once
// The speed slider's pictures, painted at their designed sizes (twips, turned into pixels at the current
// screen): the strip behind the slider, the two arrows, the thumb, and the speaker picture beside the strip.

#include "controls/picture_control_logic.h"

#include <QImage>

namespace speech
{

/// The container's background, 2250 by 300 twips: a sunk groove along the fill bar's line.
QImage sliderStripPicture();
/// The left (270 by 300) or right (270 by 270) arrow in one of its four states.
QImage sliderArrowPicture(bool pointsLeft, controls::PictureSlot slot);
/// The thumb, 165 by 255 twips, in one of its four states.
QImage sliderThumbPicture(controls::PictureSlot slot);
/// A loudspeaker with sound waves, 450 by 270 twips.
QImage speakerPicture();

} // namespace speech
