/*
 * Rebuilds the whole document as one marked HTML text, counting matches as it marks them. One
 * PageLineMaker is kept across all lines. Each stripped line gets a blank and a blank entity
 * before it, is highlighted, and ends with a line break.
 */
#include "reader/full_text_search.h"

#include "reader/highlight_word.h"
#include "reader/page_lines.h"

namespace reader
{

std::optional<FullTextResult> searchFullText(const platform::RegularFile& document, bool courseFile,
                                             const QString& word, bool caseSensitive, bool wholeWord)
{
    FullTextResult result;
    PageLineMaker maker;
    const bool read = forEachDocumentLine(document, courseFile, [&](QStringView line) {
        result.content += u' ';
        result.content += highlightWord(QStringLiteral("&nbsp;") + maker.strippedLine(line), word,
                                        !caseSensitive, wholeWord, result.count);
        result.content += QStringLiteral("<br>");
        return true;
    });
    if (!read)
        return std::nullopt;
    return result;
}

} // namespace reader
