#pragma once
// The main window's speed slider: how its arrows, a drag and a press on the strip move the thumb over the
// layout's arithmetic, and the rate and tip text a percent gives.

#include "speech/speed_slider_layout.h"

#include <QString>
#include <functional>

namespace speech
{

class SpeedSliderModel
{
  public:
    using Layout = SpeedSliderLayout;

    /// onMoveFinished runs with the new percent at the end of every event that moves the thumb.
    explicit SpeedSliderModel(std::function<void(int percent)> onMoveFinished, Layout layout = {});

    const Layout& layout() const { return m_layout; }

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
