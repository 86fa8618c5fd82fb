#pragma once
// The main window's speech speed slider: a container with two arrows, the thumb and the light-green fill
// bar. Every move sets speechRate and writes the rate into the tip (the main window's speedTip), whose
// change applies the rate to the voice; the tip shows above the strip while the pointer is on
// an arrow or the thumb, or after a press on the strip. Positions are read relative to the container only, so
// the host may place it anywhere.

#include "speech/speed_slider_model.h"

#include <QWidget>
#include <functional>

class QLineEdit;

namespace controls
{
class PictureButton;
}

namespace speech
{

class SpeedSlider : public QWidget
{
    Q_OBJECT
  public:
    /// tip is the host's speedTip (a sibling of the slider): it is styled and hidden here. applyRate runs
    /// whenever the tip's text changes (the host presses the voice's applyRateButton).
    SpeedSlider(QWidget* parent, QLineEdit* tip, std::function<void()> applyRate);

    const SpeedSliderModel& model() const { return m_model; }

    controls::PictureButton* leftArrowButton;
    controls::PictureButton* thumb;
    controls::PictureButton* rightArrowButton;
    QWidget* fillBar;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void moveFinished(int percent);
    void showParts();
    void placeAndShowTip();

    SpeedSliderModel m_model;
    QLineEdit* m_tip;
    QImage m_background;
};

/// Gives a text box the tip's look: 1395 by 240 twips, grey, orange 10.5-point "宋体", no border, read-only,
/// text "0", hidden.
void styleSpeedTip(QLineEdit& tip);

} // namespace speech
