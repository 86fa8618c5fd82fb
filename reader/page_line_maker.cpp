#include "reader/page_line_maker.h"

#include "reader/document_text.h"
#include "reader/unit_scan.h"

#include <cstring>

namespace reader
{

namespace
{

constexpr QStringView paragraphTag = u"<p>";

bool isParagraphMark(const QChar* at, const QChar* end)
{
    return end - at >= 3 && QStringView(at, 3).compare(paragraphTag, Qt::CaseInsensitive) == 0;
}

} // namespace

// One pass over the line. A paragraph mark is found before any bracket counts, so it neither opens
// nor ends a tag; it is kept when it falls outside one. Blanks are kept outside tags and vanish inside
// them.
char16_t* PageLineMaker::writeStrippedMarkup(QStringView line, char16_t* out)
{
    const char16_t* at = line.utf16();
    const char16_t* const end = at + line.size();
    while (at < end) {
        // Up to the next bracket the text is kept outside a tag and skipped inside one. (The line may be
        // written where it stands: what is kept never runs ahead of what is read.)
        const char16_t* const bracket = firstOfEither(at, end, u'<', u'>');
        if (!m_inTag) {
            std::memmove(out, at, size_t(bracket - at) * sizeof(char16_t));
            out += bracket - at;
        }
        at = bracket;
        if (at == end)
            break;
        if (*at == u'<') {
            if (isParagraphMark(reinterpret_cast<const QChar*>(at), reinterpret_cast<const QChar*>(end))) {
                if (!m_inTag)
                    out = std::copy(paragraphTag.utf16(), paragraphTag.utf16() + paragraphTag.size(), out);
                at += 3;
                continue;
            }
            m_inTag = true;
        } else {
            m_inTag = false;
        }
        ++at;
    }
    return out;
}

// The page line a held text of this one line makes, without its leading blank and "&nbsp;" and its
// "<br>".
QString PageLineMaker::strippedLine(QStringView line)
{
    DocumentText text;
    text.appendLine(line, *this);
    QString page;
    text.appendPageLines(text.text(), 0, page);
    return page.sliced(7, page.size() - 11);
}

} // namespace reader
