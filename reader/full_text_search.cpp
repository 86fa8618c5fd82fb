#include "reader/full_text_search.h"

#include "reader/highlight_word.h"
#include "reader/page_lines.h"

namespace reader
{

std::optional<FullTextResult> searchFullText(const QString& path, const QString& word, bool caseSensitive,
                                             bool wholeWord)
{
    const std::optional<QStringList> lines = readDocumentLines(path);
    if (!lines)
        return std::nullopt;
    FullTextResult result;
    PageLineMaker maker;
    for (const QString& line : *lines) {
        result.content += u' ';
        result.content += highlightWord(QStringLiteral("&nbsp;") + maker.strippedLine(line), word,
                                        !caseSensitive, wholeWord, result.count);
        result.content += QStringLiteral("<br>");
    }
    return result;
}

} // namespace reader
