/*
 * A widget that paints a stretched background picture with one line of text on it. Each setter
 * stores its value and calls update, and paintEvent draws both from that stored state.
 */
#include "dictionary/painted_strip.h"

#include <QPainter>

namespace dictionary
{

PaintedStrip::PaintedStrip(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
}

void PaintedStrip::setBackgroundPicture(const QPixmap& picture)
{
    m_background = picture;
    update();
}

void PaintedStrip::printText(const QString& text, int textTop)
{
    m_text = text;
    m_textTop = textTop;
    update();
}

void PaintedStrip::clearText()
{
    printText(QString(), 0);
}

void PaintedStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawPixmap(rect(), m_background);
    if (m_text.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // drawText takes a baseline, so adding the ascent puts the text's top at m_textTop.
    painter.drawText(QPoint(0, m_textTop + fontMetrics().ascent()), m_text);
}

} // namespace dictionary
