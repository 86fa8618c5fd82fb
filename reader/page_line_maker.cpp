#include "reader/page_line_maker.h"

#include "reader/document_text.h"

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
    const QChar* at = line.data();
    const QChar* const end = at + line.size();
    while (at < end) {
        const char16_t c = at->unicode();
        if (c == u'<') {
            if (isParagraphMark(at, end)) {
                if (!m_inTag)
                    out = std::copy(paragraphTag.utf16(), paragraphTag.utf16() + paragraphTag.size(), out);
                at += 3;
                continue;
            }
            m_inTag = true;
        } else if (c == u'>') {
            m_inTag = false;
        } else if (!m_inTag) {
            *out++ = c;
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
