#pragma once
// The HTML that the data files hold (example sentences, character entries) as the dictionary page shows it:
// data is shown, never run. Its formatting stays; everything else that could run or load a document goes.

#include <QString>
#include <QStringView>

namespace dictionary
{

/// html with only its formatting tags and their plain attributes left: no script or style element (their
/// content goes with them), no other element's tags (their text stays), no comment, no event handler, no
/// address but an http, https or page-scheme one. A "<" that opens no tag becomes "&lt;". A kept tag stands
/// as it was written when nothing of it was dropped.
QString inertMarkup(QStringView html);

} // namespace dictionary
