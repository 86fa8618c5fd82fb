/*
 * Paints the frame's pictures in code, each on a fresh transparent premultiplied ARGB image of
 * fixed design size. The title pieces share one vertical gradient, and the left piece adds the
 * program's badge. A caption button draws a white glyph centred on its image, over a rounded fill
 * only when hovered. Menu icons come from a fixed table of twelve coloured badges, and the other
 * pictures are plain gradients, fills and dots.
 */
#include "shell/frame_pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace shell
{

namespace
{

const QColor kTitleTop(72, 112, 178);
const QColor kTitleBottom(38, 70, 132);

// Every picture starts fully transparent, so anything left unpainted shows what lies under it.
QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// From top to bottom the gradient runs from a lighter shade of the top colour, to the top colour
// at 45 %, to the bottom colour.
void fillTitleGradient(QPainter& p, const QRectF& rect)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, kTitleTop.lighter(125));
    gradient.setColorAt(0.45, kTitleTop);
    gradient.setColorAt(1, kTitleBottom);
    p.fillRect(rect, gradient);
}

} // namespace

QImage titlePiecePicture(TitlePiece piece)
{
    // Left is 159 pixels wide, Middle 104 and any other piece 99; all are 56 high.
    const int width = piece == TitlePiece::Left ? 159 : piece == TitlePiece::Middle ? 104 : 99;
    QImage image = transparentImage(width, 56);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    fillTitleGradient(p, image.rect());
    // A thin light line along the top edge gives the bar some depth.
    p.setPen(QColor(255, 255, 255, 90));
    p.drawLine(0, 4, width, 4);
    if (piece == TitlePiece::Left) {
        // The program's mark: an open book in a rounded badge.
        const QRectF badge(14, 10, 24, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 204, 92));
        p.drawRoundedRect(badge, 5, 5);
        p.setPen(QPen(QColor(60, 70, 120), 1.6));
        // The spine runs down the badge's middle. Each page is two lines from its outer corners to
        // the spine, meeting it lower than they start.
        p.drawLine(QPointF(26, 14), QPointF(26, 28));
        p.drawLine(QPointF(18, 15), QPointF(26, 17));
        p.drawLine(QPointF(34, 15), QPointF(26, 17));
        p.drawLine(QPointF(18, 26), QPointF(26, 28));
        p.drawLine(QPointF(34, 26), QPointF(26, 28));
    }
    return image;
}

QImage captionButtonLook(CaptionButton button, bool hover)
{
    // The hover look is wider to hold its rounded fill; the glyph centres on x 5.5 or 10.
    QImage image = transparentImage(hover ? 20 : 11, 18);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (hover) {
        // Close hovers red and the others blue, each outlined in a lighter shade of its fill.
        const QColor fill = button == CaptionButton::Close ? QColor(214, 64, 52) : QColor(120, 160, 230);
        p.setPen(QPen(fill.lighter(140), 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(0.5, 0.5, 19, 17), 3, 3);
    }
    const double cx = image.width() / 2.0, cy = 9;
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (button) {
    case CaptionButton::Minimise:
        p.drawLine(QPointF(cx - 4, cy + 4), QPointF(cx + 4, cy + 4));
        break;
    case CaptionButton::Maximise:
        p.drawRect(QRectF(cx - 4, cy - 4, 8, 8));
        break;
    // A front square, plus the top and right sides of a second square 2 pixels up and right behind
    // it.
    case CaptionButton::Restore:
        p.drawRect(QRectF(cx - 4, cy - 2, 6, 6));
        p.drawPolyline(QPolygonF{QPointF(cx - 2, cy - 2), QPointF(cx - 2, cy - 4), QPointF(cx + 4, cy - 4),
                                 QPointF(cx + 4, cy + 2), QPointF(cx + 2, cy + 2)});
        break;
    case CaptionButton::Close:
        p.drawLine(QPointF(cx - 4, cy - 4), QPointF(cx + 4, cy + 4));
        p.drawLine(QPointF(cx + 4, cy - 4), QPointF(cx - 4, cy + 4));
        break;
    }
    return image;
}

QImage tooltipPicture(const QString& text, int widthPixels)
{
    QImage image = transparentImage(widthPixels, 16);
    QPainter p(&image);
    p.setPen(QColor(120, 110, 60));
    p.setBrush(QColor(255, 250, 210));
    // The rectangle is one pixel short on each axis because a one-pixel pen's outline spans the
    // width plus one.
    p.drawRect(QRect(0, 0, widthPixels - 1, 15));
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

QImage menuItemIcon(int index)
{
    // Each icon is a small rounded badge whose colour and mark tell the commands apart at a glance.
    struct Badge {
        QColor colour;
        QString mark;
    };
    static const Badge badges[12] = {
        {QColor(70, 130, 200), QStringLiteral("文")},
        {QColor(200, 70, 70), QStringLiteral("录")},
        {QColor(60, 150, 80), QStringLiteral("读")},
        {QColor(110, 110, 120), QStringLiteral("印")},
        {QColor(0, 0, 0), QString()},
        {QColor(170, 60, 60), QStringLiteral("退")},
        {QColor(40, 110, 180), QStringLiteral("词")},
        {QColor(180, 120, 30), QStringLiteral("排")},
        {QColor(130, 80, 170), QStringLiteral("记")},
        {QColor(30, 140, 140), QStringLiteral("播")},
        {QColor(200, 110, 40), QStringLiteral("滤")},
        {QColor(90, 90, 170), QStringLiteral("法")},
    };
    // An index outside 0 to 11 is clamped, so -3 gives the first badge and 20 the last.
    const Badge& badge = badges[qBound(0, index, 11)];
    QImage image = transparentImage(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(badge.colour);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, badge.mark);
    return image;
}

QImage sideBarPicture(int widthPixels, int heightPixels)
{
    // Zero or negative sizes become one pixel, so an image is always made; the gradient runs left
    // to right.
    QImage image = transparentImage(qMax(1, widthPixels), qMax(1, heightPixels));
    QPainter p(&image);
    QLinearGradient gradient(0, 0, image.width(), 0);
    gradient.setColorAt(0, QColor(170, 170, 240));
    gradient.setColorAt(1, QColor(206, 206, 255));
    p.fillRect(image.rect(), gradient);
    return image;
}

QImage splitterPicture()
{
    QImage image = transparentImage(6, 39);
    QPainter p(&image);
    p.fillRect(image.rect(), QColor(214, 214, 214));
    p.setPen(QColor(150, 150, 150));
    // Six dots at y 8, 12, … 28 in column 3.
    for (int y = 8; y < 32; y += 4)
        p.drawPoint(3, y);
    return image;
}

QImage headerTilePicture()
{
    QImage image = transparentImage(502, 54);
    QPainter p(&image);
    QLinearGradient gradient(0, 0, 0, 54);
    gradient.setColorAt(0, QColor(214, 214, 255));
    gradient.setColorAt(1, QColor(182, 182, 246));
    p.fillRect(image.rect(), gradient);
    return image;
}

} // namespace shell
