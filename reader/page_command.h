#pragma once
// The host's commands to a reader page: an argument in the window status text, a command word in the
// title, then a click on the body, whose handler reads both.

#include <QString>

namespace reader
{

/// Script that runs the page's find for `text`: the next occurrence after the last one found is
/// selected and the title reports "..." or, past the last one, "findend"; the title is emptied at the
/// end. `text` travels as a JSON string, so it is only ever data to the page.
QString findCommandScript(const QString& text);

} // namespace reader
