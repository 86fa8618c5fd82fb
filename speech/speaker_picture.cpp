#include "speech/speaker_picture.h"

#include "speech/speed_slider_pictures.h"

#include <QPainter>

namespace speech
{

SpeakerPicture::SpeakerPicture(QWidget* parent) : QWidget(parent), m_picture(speakerPicture())
{
    resize(m_picture.size());
}

void SpeakerPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
}

} // namespace speech
