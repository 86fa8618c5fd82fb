#pragma once
// The drill's speed panel: two arrows and a thumb over a light-green fill bar. Every move reports the
// percent; the window shows it and sets the English voice's speed for the whole program.

#include "drill/speed_slider_rules.h"

#include <QWidget>

namespace controls
{
class PictureButton;
}

namespace drill
{

class SpeedPanel : public QWidget
{
    Q_OBJECT
  public:
    explicit SpeedPanel(QWidget* parent = nullptr);

    controls::PictureButton* leftArrowButton;
    controls::PictureButton* thumb;
    controls::PictureButton* rightArrowButton;
    QWidget* fillBar;
    /// The thumb's percent, as its hostText holds it.
    int percent() const { return m_percent; }

    void leftArrow();
    void rightArrow();

  signals:
    void percentChanged(int percent);

  private:
    speech::SpeedSliderLayout places() const;
    void moveThumb(speech::SpeedSliderLayout slider, int leftTwips);

    int m_grip = 0; // the pointer within the thumb at the last press, twips
    int m_percent = 42;
    // The thumb's left in twips, kept apart from its pixel place so arrow steps do not round away.
    int m_thumbTwips = speech::SpeedSliderLayout{}.thumbLeft;
};

/// Sets the English voice's speed for a percent, when the percent applies one.
void applyEnglishSpeed(int percent);

} // namespace drill
