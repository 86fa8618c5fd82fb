#include "ciphers/authoring_strip.h"

#include "ciphers/authoring_window.h"
#include "controls/twips_place.h"

namespace course_line_cipher
{

AuthoringStrip::AuthoringStrip(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("AuthoringStrip"));
    setWindowTitle(QStringLiteral("Form2"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 255, 128));
    setPalette(palette);
    setAutoFillBackground(true);
    controls::placeTwips(this, 4020, 6375, 6390, 300);
}

void AuthoringStrip::mouseReleaseEvent(QMouseEvent*)
{
    if (!form1_)
        form1_ = new AuthoringWindow;
    form1_->show();
    form1_->raise();
    form1_->activateWindow();
}

} // namespace course_line_cipher
