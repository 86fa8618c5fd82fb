#pragma once
// The speed slider's layout and what follows from it: the track, the arrows' step, the thumb's ends and the
// percent 0 to 100 a thumb position gives. Every position is in twips relative to the slider's container;
// every derived number is worked out afresh from the current positions, as the controls hold them. The main
// window's slider and the drill's twin share this arithmetic; each moves its thumb by rules of its own.

namespace speech
{

/// Positions and sizes of the parts, twips within the container (the designed layout by default).
struct SpeedSliderLayout {
    int leftArrowLeft = 0;
    int leftArrowWidth = 270;
    int rightArrowLeft = 1980;
    int thumbLeft = 900;
    int thumbWidth = 165;
    int fillLeft = 270;
    int fillWidth = 645;

    int trackLength() const;
    /// A hundredth of the track, to the nearest twip (a half goes to the even neighbour).
    int step() const;
    /// The furthest right the thumb goes.
    int upperEnd() const;
    /// The furthest left a drag takes the thumb; the main window's left arrow stops 20 twips higher.
    int dragLowerEnd() const;
    int arrowLowerEnd() const;
    /// Whether a click on an arrow moves the thumb at all: the left arrow not once the thumb stands more than
    /// 10 twips below the arrow's end, the right arrow not beyond the upper end.
    bool leftArrowMoves() const;
    bool rightArrowMoves() const;
    /// The thumb's position as a percent, 0 to 100.
    int percent() const;
};

} // namespace speech
