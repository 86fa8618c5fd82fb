/*
 * Draws the built-in loudspeaker picture two ways: SpeakerPicture stretches it over a widget of
 * the picture's own size, and giveSpeakerPictures centres it on each of a button's four built-in
 * pictures. The pictures are composed at the button's current size, so the button must be sized
 * first.
 */
#include "speech/speaker_picture.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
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

namespace speech
{

void giveSpeakerPictures(controls::PictureButton* button)
{
    const QImage speaker = speakerPicture();
    // The slot's picture is stretched to the button's size, ignoring its aspect ratio, and the
    // speaker is painted on top.
    auto withSpeaker = [&](controls::PictureSlot slot) {
        QImage picture = controls::buttonPicture(slot).scaled(button->size(), Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The speaker fits a box 85% of the picture's size, keeping its own shape: a 60 by 36
        // speaker on a 100 by 40 picture becomes 56 by 34, drawn at (22, 3).
        const QSize size = speaker.size().scaled(picture.size() * 0.85, Qt::KeepAspectRatio);
        painter.drawImage(
            QRect(QPoint((picture.width() - size.width()) / 2, (picture.height() - size.height()) / 2), size),
            speaker);
        return picture;
    };
    button->setHoverPicture(withSpeaker(controls::PictureSlot::Hover));
    button->setPressedPicture(withSpeaker(controls::PictureSlot::Pressed));
    button->setFocusPicture(withSpeaker(controls::PictureSlot::Focus));
    button->setNormalPicture(withSpeaker(controls::PictureSlot::Normal));
}

} // namespace speech
