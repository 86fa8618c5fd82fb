/*
 * Paints and drives the splitter bar. A press shows the sibling drag line and records where the
 * pointer caught the bar. Each move places the line at the clamped position. The release puts the
 * bar 20 twips left of the line and emits moved(). Every press, move and release does nothing
 * while the frozen callback returns true.
 */
#include "wordlists/filter_splitter.h"

#include "platform/twips.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace wordlists
{

using platform::twipsToPixels;

namespace
{

double pointerTwips(const QMouseEvent* event)
{
    return event->position().x() * platform::twipsPerPixel();
}

} // namespace

int clampedSplitterLeft(double barLeft, double pointerX, double grabX, int frameWidth)
{
    // With the bar at 4590, the pointer at 30 twips and the grab at 10, p is 4610. In an 8955-wide
    // frame q is 6055, so a p of 7000 becomes 6035 and a p of 2500 becomes 2980.
    int p = int(std::lround(barLeft + pointerX - grabX));
    const int q = frameWidth - 2900;
    if (p < 3000)
        p = 2980;
    if (p > q)
        p = q - 20;
    return p;
}

FilterSplitter::FilterSplitter(QWidget* parent, QWidget* dragLine) : QWidget(parent), m_dragLine(dragLine)
{
    // The line follows the pointer over the bar whether or not a button is down, as it always has.
    setMouseTracking(true);
    setCursor(Qt::SplitHCursor);
}

void FilterSplitter::setFrame(int topTwips, int heightTwips, int widthTwips)
{
    m_frameTop = topTwips;
    m_frameHeight = heightTwips;
    m_frameWidth = widthTwips;
    spanFrame();
}

void FilterSplitter::setLeftTwips(int left)
{
    m_leftTwips = left;
    spanFrame();
}

void FilterSplitter::spanFrame()
{
    setGeometry(twipsToPixels(m_leftTwips), twipsToPixels(m_frameTop), twipsToPixels(kWidthTwips),
                twipsToPixels(m_frameHeight));
    // The drag line keeps its own x and takes only the frame's top and height, so it spans as high
    // as the bar.
    m_dragLine->setGeometry(m_dragLine->x(), twipsToPixels(m_frameTop), twipsToPixels(45),
                            twipsToPixels(m_frameHeight));
    update();
}

void FilterSplitter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, width(), 0);
    shade.setColorAt(0, QColor(200, 214, 240));
    shade.setColorAt(0.5, QColor(236, 242, 255));
    shade.setColorAt(1, QColor(176, 194, 230));
    painter.fillRect(rect(), shade);
    // A grip of dots in the middle says the bar can be dragged.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(96, 120, 176));
    const int middle = height() / 2;
    for (int i = -2; i <= 2; ++i)
        painter.drawEllipse(QPointF(width() / 2.0, middle + i * 6), 1.2, 1.2);
}

void FilterSplitter::mousePressEvent(QMouseEvent* event)
{
    if (frozen())
        return;
    m_dragLine->show();
    m_dragLine->raise();
    grabX = QString::number(std::lround(pointerTwips(event)));
    // A click that does not move leaves the bar where it is.
    m_dragLineLeftTwips = m_leftTwips + 20;
    m_dragLine->move(twipsToPixels(m_dragLineLeftTwips), m_dragLine->y());
    spanFrame();
}

void FilterSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (frozen())
        return;
    const int p = clampedSplitterLeft(m_leftTwips, pointerTwips(event), grabX.toDouble(), m_frameWidth);
    m_dragLineLeftTwips = p + 20;
    m_dragLine->move(twipsToPixels(m_dragLineLeftTwips), m_dragLine->y());
}

void FilterSplitter::mouseReleaseEvent(QMouseEvent*)
{
    if (frozen())
        return;
    m_dragLine->hide();
    // The line always sits 20 twips right of the bar's left edge, on press and on every move, so
    // the release takes those 20 twips off again.
    setLeftTwips(m_dragLineLeftTwips - 20);
    emit moved();
}

} // namespace wordlists
