/*
 * Builds the splash window's widgets and places them, keeping design distances in twips and
 * converting them with a twips-per-pixel factor taken once from the horizontal logical DPI.
 * layoutSplash must run before placeOnScreen: it sizes the track from the strip and the window
 * from its picture, and placeOnScreen centres with those sizes before adding the margin and the
 * rounded mask.
 */
#include "splash/splash_face.h"

#include "splash/splash_art.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QtMath>

namespace splash
{

namespace
{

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
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), splashPicture(paintSplashPicture()),
      track(new QWidget(this)), strip(new QLabel(track)), loadingLabel(new QLabel(this)),
      m_twipsPerPixel(qMax(1, qRound(kTwipsPerInch / qMax<qreal>(1, logicalDpiX()))))
{
    setPalette(QPalette(kWindowColour));
    setAutoFillBackground(true);

    track->setAutoFillBackground(true);
    track->setPalette(QPalette(palette().color(QPalette::Window)));
    strip->setTextFormat(Qt::PlainText);
    strip->setPixmap(paintStripPicture());
    strip->resize(kStripPictureSize);

    // This program links nothing of the main one, so its labels are made plain here.
    loadingLabel->setTextFormat(Qt::PlainText);
    loadingLabel->setText(designText);
    QPalette textPalette = loadingLabel->palette();
    textPalette.setColor(QPalette::WindowText, kTextColour);
    loadingLabel->setPalette(textPalette);
    loadingLabel->setAttribute(Qt::WA_TranslucentBackground);
    loadingLabel->adjustSize();
}

int SplashFace::stripWidthTwips() const
{
    return strip->width() * m_twipsPerPixel;
}

void SplashFace::placeStrip(int leftTwips)
{
    // toPixels rounds each position separately, so at 15 twips per pixel one 100-twip step is
    // about 6.7 pixels and the strip moves 6 or 7 pixels per tick.
    strip->move(toPixels(leftTwips), 0);
}

void SplashFace::setLoadingText(const QString& text)
{
    loadingLabel->setText(text);
    loadingLabel->adjustSize();
}

void SplashFace::layoutSplash()
{
    track->resize(strip->width() / 2, strip->height());
    strip->move(-track->width(), 0);
    resize(splashPicture.size());
}

void SplashFace::placeOnScreen()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres with the window's size before the margin is added; with no primary screen the
        // window keeps its position, but the children are still placed and the margin and mask
        // applied.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    track->move((width() - track->width()) / 2,
                (height() - track->height()) / 2 + toPixels(kTrackBelowMiddleTwips));
    // At 15 twips per pixel the label sits 20 pixels right of centre and 13 below the track's
    // bottom (200 / 15 rounded).
    loadingLabel->move((width() - loadingLabel->width()) / 2 + toPixels(kTextRightOfCentreTwips),
                       track->geometry().bottom() + 1 + toPixels(kTextBelowTrackTwips));
    resize(width() + toPixels(kWindowMarginTwips), height() + toPixels(kWindowMarginTwips));
    // The mask is cut from the final size, so it has to come after the resize.
    setMask(roundedRegion(size()));
}

void SplashFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, splashPicture);
}

int SplashFace::toPixels(int twips) const
{
    return qRound(static_cast<double>(twips) / m_twipsPerPixel);
}

} // namespace splash
