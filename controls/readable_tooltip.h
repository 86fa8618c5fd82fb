#pragma once
// Tooltips of text that data fills (a dictionary line, a file name): kept to a size a person can read,
// and shown as the text it is, whatever markup it looks like.

#include <QString>

namespace controls {

/// The longest text a tooltip shows; a longer one is cut there and ends in "……".
inline constexpr qsizetype kToolTipChars = 300;

/// The tooltip for `text`: at most kToolTipChars of it as plain text, its line breaks kept, wrapped
/// to the tooltip's width. Empty for an empty text.
QString readableToolTip(const QString& text);

} // namespace controls
