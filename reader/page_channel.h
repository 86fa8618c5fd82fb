#pragma once
// What every view that writes its own pages shares with its pages: the scripts put into each page (the
// channel, the text ranges, the report bridge) and the token that tells the page written last.

#include <QString>

class QWebEnginePage;

namespace reader
{

/// The name the page asks for the host's report receiver by.
inline constexpr auto pageReceiverName = "pageReports";

/// Puts the page channel, text range and report bridge scripts into every document of page.
void installPageScripts(QWebEnginePage& page);

/// Puts the script that fetches a long page's blocks as they come into view into every document of page.
void installBlockScript(QWebEnginePage& page);

/// A new unguessable page token, so that no page but the one written can report under it.
QString newPageToken();

} // namespace reader
