#include "splash/splash_face.h"

#include "splash/splash_art.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtMath>

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kTrackBelowMiddleTwips = 100;
constexpr int kTextRightOfCentreTwips = 300;
constexpr int kTextBelowTrackTwips = 200;
constexpr int kWindowMarginTwips = 60;
constexpr int kCornerEllipsePixels = 16;
const QColor kWindowColour(0xC0, 0xC0, 0xC0);
const QColor kTextColour(0x40, 0x40, 0x40);

// The window's shape: its rectangle with each corner cut by a quarter of a 16 by 16 pixel ellipse.
QRegion roundedRegion(const QSize& size)
{
    QBitmap mask(size);
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawRoundedRect(QRect(QPoint(0, 0), size), kCornerEllipsePixels / 2, kCornerEllipsePixels / 2);
    return QRegion(mask);
}

} // namespace

SplashFace::SplashFace(const QString& designText)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
    , Picture1(paintSplashPicture())
    , backPic(new QWidget(this))
    , gundongPic(new QLabel(backPic))
    , LabShow(new QLabel(this))
    , m_twipsPerPixel(qMax(1, qRound(kTwipsPerInch / qMax<qreal>(1, logicalDpiX()))))
{
    setPalette(QPalette(kWindowColour));
    setAutoFillBackground(true);

    backPic->setAutoFillBackground(true);
    backPic->setPalette(QPalette(palette().color(QPalette::Window)));
    gundongPic->setTextFormat(Qt::PlainText);
    gundongPic->setPixmap(paintStripPicture());
    gundongPic->resize(kStripPictureSize);

    // This program links nothing of the main one, so its labels are made plain here.
    LabShow->setTextFormat(Qt::PlainText);
    LabShow->setText(designText);
    QPalette textPalette = LabShow->palette();
    textPalette.setColor(QPalette::WindowText, kTextColour);
    LabShow->setPalette(textPalette);
    LabShow->setAttribute(Qt::WA_TranslucentBackground);
    LabShow->adjustSize();
}

int SplashFace::stripWidthTwips() const
{
    return gundongPic->width() * m_twipsPerPixel;
}

void SplashFace::placeStrip(int leftTwips)
{
    gundongPic->move(toPixels(leftTwips), 0);
}

void SplashFace::setLoadingText(const QString& text)
{
    LabShow->setText(text);
    LabShow->adjustSize();
}

void SplashFace::layoutSplash()
{
    backPic->resize(gundongPic->width() / 2, gundongPic->height());
    gundongPic->move(-backPic->width(), 0);
    resize(Picture1.size());
}

void SplashFace::placeOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    backPic->move((width() - backPic->width()) / 2,
                  (height() - backPic->height()) / 2 + toPixels(kTrackBelowMiddleTwips));
    LabShow->move((width() - LabShow->width()) / 2 + toPixels(kTextRightOfCentreTwips),
                  backPic->geometry().bottom() + 1 + toPixels(kTextBelowTrackTwips));
    resize(width() + toPixels(kWindowMarginTwips), height() + toPixels(kWindowMarginTwips));
    setMask(roundedRegion(size()));
}

void SplashFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, Picture1);
}

int SplashFace::toPixels(int twips) const
{
    return qRound(static_cast<double>(twips) / m_twipsPerPixel);
}
