#pragma once
// Texts that must show whole in a box of designed size: the program's faces stand in for narrower Windows
// faces, and data such as course names and font names can be longer than the box was drawn for. Where the
// box cannot grow, its font grows smaller until the texts fit.

#include <QFont>
#include <QSize>
#include <QStringList>

class QAbstractItemView;
class QComboBox;

namespace controls
{

/// The smallest size a font is made for its texts to fit, in points; smaller would no longer be read.
inline constexpr qreal kSmallestFittedPoints = 7.5;

/// `font`, made smaller a quarter point at a time (not below `smallest` points) until each of `texts` fits in
/// `room`: as wide as its widest line and as high as one line.
QFont fontFitting(QFont font, const QStringList& texts, QSize room, qreal smallest = kSmallestFittedPoints);

/// Gives the combo box a font in which each of its items fits in its field, the arrow beside it.
void fitComboToItems(QComboBox& box);

/// Gives the list a font in which each of its items fits in its width, a vertical scroll bar beside it.
void fitListToItems(QAbstractItemView& list);

} // namespace controls
