#include "reader/page_line_maker.h"

namespace reader
{

namespace
{

constexpr QStringView nbsp = u"&nbsp;";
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

QString PageLineMaker::strippedLine(QStringView line)
{
    QString kept(line.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(kept.data());
    kept.truncate(writeStripped(line, begin) - begin);
    QString page;
    appendPageLineBody(kept, endsOutsideTag(), page);
    return page;
}

void appendPageLineBody(QStringView stripped, bool endsOutsideTag, QString& page)
{
    qsizetype from = 0;
    for (qsizetype blank; (blank = stripped.indexOf(u' ', from)) >= 0; from = blank + 1) {
        page += stripped.mid(from, blank - from);
        page += nbsp;
    }
    page += stripped.mid(from);
    if (endsOutsideTag)
        page += u' ';
}

} // namespace reader
