#pragma once
// Text from a data file shown as the text it is. A label or a tooltip left to guess takes a text that
// begins like markup for rich text, and an entry holding "<img src=...>" then makes the window read that
// file, which can be a named pipe that never answers or a device that never ends. Every label the
// program makes is made here, and every tooltip that can hold such text passes through here.

#include <QString>

class QLabel;
class QWidget;

namespace controls
{

/// A label that shows its text as plain text, whatever the text holds.
QLabel* plainLabel(QWidget* parent, const QString& text = {});

/// The longest text a tooltip shows; a longer one is cut there and ends in "……".
inline constexpr qsizetype kToolTipChars = 300;

/// The tooltip for `text`: at most kToolTipChars of it, shown as the text it is whatever markup it looks
/// like, its line breaks kept, wrapped to the tooltip's width. Empty for an empty text.
QString plainToolTip(const QString& text);

} // namespace controls
