#pragma once
// The content security policy of a page the program writes: only the page's own scripts run, each named by
// its hash, so that a script, an event handler or a javascript: address that came in with the data shown is
// refused by the browser itself.

#include <QString>
#include <QStringView>

namespace dictionary
{

/// The META tag that lets run only the scripts of ownMarkup: its script elements, its event handler
/// attributes and its javascript: addresses, as the browser reads them. ownMarkup is the program's own
/// text, never data.
QString scriptPolicyTag(QStringView ownMarkup);

} // namespace dictionary
