#pragma once
// Twips (1/1440 inch), the unit the windows keep their geometry in, against pixels at the widget edge.

namespace platform
{

/// 1440 / logical DPI of the primary screen, rounded (15 at 96 dpi); 15 when there is no screen.
int twipsPerPixel();

/// pixels * twipsPerPixel().
int pixelsToTwips(int pixels);

/// twips / twipsPerPixel(), rounded to the nearest pixel.
int twipsToPixels(int twips);

} // namespace platform
