#pragma once
// The full-text search: the open document read again, each page line made as the loader makes it,
// every match of the find text marked in red.

#include "platform/regular_file.h"

#include <QString>
#include <optional>

namespace reader
{

struct FullTextResult {
    QString content; // the page content with the marks
    int count = 0;   // the number of marks
};

/// Searches the opened document (an enciphered course file when `courseFile`) for `word`. nullopt when
/// the document cannot be read.
std::optional<FullTextResult> searchFullText(const platform::RegularFile& document, bool courseFile,
                                             const QString& word, bool caseSensitive, bool wholeWord);

} // namespace reader
