#include "reader/document_text.h"

#include "platform/huge_pages.h"
#include "reader/highlight_word.h"
#include "reader/page_lines.h"

#include <algorithm>

namespace reader
{

void DocumentText::reserve(qsizetype characters)
{
    if (characters > m_text.size()) {
        m_text.resize(characters);
        platform::adviseHugePages(m_text.data(), m_text.size() * qsizetype(sizeof(QChar)));
    }
}

void DocumentText::grow(qsizetype needed)
{
    m_text.resize(std::max(needed, m_text.size() + m_text.size() / 2));
}

void DocumentText::finish()
{
    m_text.truncate(m_used);
    m_text.squeeze();
}

void DocumentText::appendPageLines(QStringView lines, qsizetype firstLine, QString& page) const
{
    qsizetype line = firstLine;
    qsizetype from = 0;
    for (qsizetype end; (end = lines.indexOf(u'\n', from)) >= 0; from = end + 1, ++line) {
        page += u" &nbsp;";
        const qsizetype body = page.size();
        appendPageLineBody(lines.mid(from, end - from), endsOutsideTag(line), page);
        std::replace(page.begin() + body, page.end(), QChar(heldLineFeed), QChar(u'\n'));
        page += u"<br>";
    }
}

QString DocumentText::pageContent() const
{
    QString page;
    appendPageLines(text(), 0, page);
    return page;
}

qsizetype DocumentText::countMatches(QStringView word, bool ignoreCase, bool wholeWord) const
{
    // A word without blanks, entity or tag openings matches the held text where it matches the page.
    const bool plainWord = !word.contains(u' ') && !word.contains(u'&') && !word.contains(u'<') &&
                           !word.contains(u'\n') && !word.contains(QChar(heldLineFeed));
    if (plainWord)
        return countHeldMatches(text(), word, ignoreCase, wholeWord);
    qsizetype count = 0;
    QString page;
    qsizetype line = 0;
    qsizetype from = 0;
    const QStringView held = text();
    for (qsizetype end; (end = held.indexOf(u'\n', from)) >= 0; from = end + 1, ++line) {
        page.clear();
        appendPageLines(held.mid(from, end + 1 - from), line, page);
        // The page line without its joining blank and its "<br>", as the full-text search marks it.
        count += countWordMatches(page.mid(1, page.size() - 5), word, ignoreCase, wholeWord);
    }
    return count;
}

} // namespace reader
