#pragma once
// The pictures the controls carry built in, painted at the sizes of their designs (twips, turned into
// pixels at the current screen). Every state reads differently at a glance: normal cool and flat, hover
// warm, pressed dark and sunk, lit green.

#include "controls/picture_control_logic.h"

#include <QImage>

namespace controls
{

/// The picture button's holders, 375 by 600 twips.
QImage buttonPicture(PictureSlot slot);
/// The menu item's backgrounds (normal, or lit for Hover), 2565 by 390 twips.
QImage menuItemBackground(PictureSlot slot);
/// The menu header's backgrounds (normal, lit for Hover, pressed), 1485 by 315 twips.
QImage menuHeadBackground(PictureSlot slot);

enum class ScrollPicture { UpArrow, DownArrow, Thumb, Grip };
/// The scroll bar's twelve holders (normal, hover, pressed of the four parts).
QImage scrollPicture(ScrollPicture part, PictureSlot slot);
/// The scroll bar's track.
QImage scrollTrack();

/// The title strip's background, 1920 by 375 twips.
QImage titleStripPicture();

enum class CaptionGlyph { Minimise, Maximise, Restore, Close };
/// The caption buttons' pictures, 300 by 285 twips.
QImage captionButtonPicture(CaptionGlyph glyph, PictureSlot slot);

} // namespace controls
