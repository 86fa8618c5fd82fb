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

// Written straight into the page's room, taken once: each blank grows by five characters, each line
// end by eleven (" &nbsp;", the closing blank and "<br>" for its line feed).
void DocumentText::appendPageLines(QStringView lines, qsizetype firstLine, QString& page) const
{
    if (lines.isEmpty())
        return;
    const qsizetype blanks = lines.count(u' ');
    const qsizetype ends = lines.count(u'\n');
    const qsizetype used = page.size();
    page.resize(used + lines.size() + 5 * blanks + 11 * ends);
    char16_t* out = reinterpret_cast<char16_t*>(page.data()) + used;
    const auto write = [&out](QStringView text) { out = std::copy(text.utf16(), text.utf16() + text.size(), out); };
    qsizetype line = firstLine;
    write(u" &nbsp;");
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const char16_t c = lines[at].unicode();
        if (c == u' ') {
            write(u"&nbsp;");
        } else if (c == u'\n') {
            if (endsOutsideTag(line++))
                *out++ = u' ';
            write(u"<br>");
            if (at + 1 < lines.size())
                write(u" &nbsp;");
        } else {
            *out++ = c == heldLineFeed ? u'\n' : c;
        }
    }
    page.truncate(out - reinterpret_cast<char16_t*>(page.data()));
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
