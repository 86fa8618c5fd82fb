#pragma once
// The cursor of the program's pages ("myabc.cur" in the program folder), put on the web view itself as well:
// the engine shows a page's cursor only once the page has seen the pointer move, so a pointer that jumps into
// the page would otherwise keep the arrow of the window around it.

#include <QCursor>
#include <QString>

#include <optional>

class QWidget;

namespace reader
{

/// The cursor in the cursor file at `path`, with the hotspot the file gives; nullopt when the file is
/// missing or holds no cursor.
std::optional<QCursor> cursorFromFile(const QString& path);

/// Gives `view` the pages' cursor from the program folder; a view whose folder has none keeps its own.
void showPageCursor(QWidget& view, const QString& programFolder);

} // namespace reader
