/*
 * A light green, frameless tool strip placed in twips; releasing a mouse button over it opens the
 * authoring window, creating it on first use.
 */
#include "ciphers/authoring_strip.h"

#include "ciphers/authoring_window.h"
#include "controls/twips_place.h"

namespace ciphers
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
    // The window is created on the first release only. Later releases show, raise and activate the
    // same one, keeping its folder and boxes.
    if (!window_)
        window_ = new AuthoringWindow;
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace ciphers
