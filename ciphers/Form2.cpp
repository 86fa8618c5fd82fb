/*
 * A light green, frameless tool strip placed in twips; releasing a mouse button over it shows
 * Form1, raises it and activates it.
 */
#include "ciphers/Form2.h"

#include "ciphers/Form1.h"
#include "controls/twips_place.h"

namespace hunJiajieMi
{

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(128, 255, 128));
    setPalette(palette);
    setAutoFillBackground(true);
    controls::placeTwips(this, 4020, 6375, 6390, 300);
}

void Form2::mouseReleaseEvent(QMouseEvent*)
{
    // Form1 is created only on the first release, and later releases reuse it, so whatever it
    // holds persists between showings.
    if (!form1_)
        form1_ = new Form1;
    form1_->show();
    form1_->raise();
    form1_->activateWindow();
}

} // namespace hunJiajieMi
