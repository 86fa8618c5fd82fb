#pragma once
// The parts the heads of the program's pages share, the reader's and the dictionary's, in the lines
// those pages have always been written with.

#include <QString>
#include <QStringList>

namespace reader
{

/// The lines, each followed by CR LF.
QString joinPageLines(const QStringList& lines);

/// The head's first lines, up to its title: the document type, the note of the address the page was
/// saved from (`savedFrom`, 29 characters), the meta tags and the title.
QStringList pageHeadOpening(const QString& savedFrom);

/// The script blocks of the mouse buttons: each reports its press or release in the window status and
/// the pointer's place in the title.
QStringList rightMouseDownScript();
QStringList leftMouseDownScript();
QStringList mouseUpScript();

} // namespace reader
