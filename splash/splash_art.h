#pragma once
// The splash pictures, painted in code: the background picture that gives the splash window its look and
// size, and the strip picture that moves through the bar's track.

#include <QPixmap>
#include <QSize>

namespace splash
{

/// Designed sizes in pixels; the strip is twice as wide as the track it moves through.
inline constexpr QSize kSplashPictureSize{366, 211};
inline constexpr QSize kStripPictureSize{504, 17};

QPixmap paintSplashPicture();
QPixmap paintStripPicture();

} // namespace splash
