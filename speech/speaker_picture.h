#pragma once
// speakerPicture, the loudspeaker picture the main window shows directly left of the speed slider.

#include <QImage>
#include <QWidget>

namespace controls
{
class PictureButton;
}

namespace speech
{

/// Gives a speak button its four pictures: the button's own holders with the loudspeaker drawn on them, at
/// the button's present size.
void giveSpeakerPictures(controls::PictureButton* button);

class SpeakerPicture : public QWidget
{
  public:
    /// 450 by 270 twips.
    explicit SpeakerPicture(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_picture;
};

} // namespace speech
