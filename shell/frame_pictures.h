#pragma once
// The main window's own artwork, painted in code at the sizes of the design: the three title pieces, the
// caption buttons' looks, their tooltip pictures, the side bar's and the splitter's pictures.

#include <QImage>
#include <QString>

namespace shell
{

enum class TitlePiece { Left, Middle, Right };
/// 159, 104 and 99 by 56 pixels.
QImage titlePiecePicture(TitlePiece piece);

enum class CaptionButton { Minimise, Maximise, Restore, Close };
/// Normal looks are 11 by 18 pixels, hover looks 20 by 18.
QImage captionButtonLook(CaptionButton button, bool hover);

/// A tooltip picture that names its button, 16 pixels high and widthPixels wide.
QImage tooltipPicture(const QString& text, int widthPixels);

/// The icon of a menu item by its index, 16 by 16 pixels.
QImage menuItemIcon(int index);

/// The side bar's background, the splitter's grip (6 by 39 pixels) and the header strip's tile
/// (502 by 54 pixels).
QImage sideBarPicture(int widthPixels, int heightPixels);
QImage splitterPicture();
QImage headerTilePicture();

} // namespace shell
