#pragma once
// The speed slider's arithmetic: where the thumb stands, how the arrows, a drag and a press on the strip move
// it, and the percent 0 to 100 its position gives. Every position is in twips relative to the slider's
// container; every derived number is worked out afresh from the current positions, as the controls hold them.

#include <QString>
#include <functional>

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
};

class SpeedSliderModel
{
  public:
    using Layout = SpeedSliderLayout;

    /// onMoveFinished runs with the new percent at the end of every event that moves the thumb.
    explicit SpeedSliderModel(std::function<void(int percent)> onMoveFinished, Layout layout = {});

    const Layout& layout() const { return m_layout; }

    int trackLength() const;
    /// A hundredth of the track, to the nearest twip (a half goes to the even neighbour).
    int step() const;
    /// The furthest right the thumb goes.
    int upperEnd() const;
    /// The furthest left a drag takes the thumb; the left arrow stops 20 twips higher.
    int dragLowerEnd() const;
    int arrowLowerEnd() const;
    /// The thumb's position as a percent, 0 to 100.
    int percent() const;

    /// Each returns whether the thumb was moved (and the move finished).
    bool clickLeftArrow();
    bool clickRightArrow();
    /// The thumb is grabbed at grabX twips within it.
    void grabThumb(float grabX);
    /// The pointer moved to pointerX twips within the thumb; buttons is the held-button mask (1 left).
    bool dragThumb(int buttons, float pointerX);
    /// The strip was pressed at x twips within the container; the arrows then run right and left, which
    /// brings the percent up to date wherever the thumb stands.
    void pressStrip(float x);

    /// The grab point as the left arrow's hostText holds it (decimal text; empty until the first grab).
    const QString& grabPointText() const { return m_grabPoint; }

  private:
    void fillUpToThumb();
    void finishMove();

    std::function<void(int)> m_onMoveFinished;
    Layout m_layout;
    QString m_grabPoint;
};
/// The Chinese voice's rate, -10 to 10, for a slider percent: five percent a rate step.
int speechRateForPercent(int percent);
/// The slider's tip text for a rate, e.g. "混读音速：-2".
QString speedTipText(int rate);

} // namespace speech
