/*
 * Converts between pixels and twips through a per-pixel factor read from the primary screen's
 * logical DPI on each call.
 */
#include "platform/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace platform
{

static constexpr int kTwipsPerInch = 1440;
static constexpr int kTwipsPerPixelAt96Dpi = 15;

int twipsPerPixel()
{
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return kTwipsPerPixelAt96Dpi;
    const qreal dpi = screen->logicalDotsPerInch();
    if (dpi <= 0)
        return kTwipsPerPixelAt96Dpi;
    // At 96 dpi, 1440/96 gives 15; qMax keeps the factor at least 1 so twipsToPixels never divides
    // by zero, even on very dense screens.
    return qMax(1, qRound(kTwipsPerInch / dpi));
}

int pixelsToTwips(int pixels)
{
    return pixels * twipsPerPixel();
}

int twipsToPixels(int twips)
{
    return qRound(static_cast<double>(twips) / twipsPerPixel());
}

} // namespace platform
