#pragma once
// Whether a document holds text at all: a picture or a program opened as a lesson would fill the page
// with thousands of meaningless characters, which the web view takes seconds to lay out.

#include <QString>
#include <QStringList>

namespace reader
{

/// True when the first few thousand characters of a document's lines (as read and deciphered) read as
/// text: no NUL character and hardly any control characters or undecodable bytes.
bool looksLikeText(const QStringList& lines);

/// The page content shown in place of a document that is not text.
QString notTextPageContent();

} // namespace reader
