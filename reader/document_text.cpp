#include "reader/document_text.h"

#include "reader/highlight_word.h"
#include "reader/page_lines.h"

#include <algorithm>

namespace reader
{

namespace
{
// A line feed inside a line (a damaged course line can decipher to one) is held as a character no
// decoded or deciphered text holds, so that a held line feed always ends a line.
constexpr char16_t heldLineFeed = 0xFFFF;
} // namespace

void DocumentText::appendLine(QStringView line, PageLineMaker& maker)
{
    // Written straight into the text's room: stripping never makes a line longer.
    const qsizetype used = m_text.size();
    if (m_text.capacity() < used + line.size() + 1)
        m_text.reserve(std::max(used + line.size() + 1, used + used / 2));
    m_text.resize(used + line.size() + 1);
    char16_t* const begin = reinterpret_cast<char16_t*>(m_text.data());
    char16_t* end = maker.writeStripped(line, begin + used);
    std::replace(begin + used, end, u'\n', heldLineFeed);
    *end++ = u'\n';
    m_text.truncate(end - begin);
    m_endsOutsideTag.push_back(maker.endsOutsideTag());
}

void DocumentText::appendPageLines(QStringView lines, qsizetype firstLine, QString& page) const
{
    qsizetype line = firstLine;
    qsizetype from = 0;
    for (qsizetype end; (end = lines.indexOf(u'\n', from)) >= 0; from = end + 1, ++line) {
        page += u" &nbsp;";
        const qsizetype body = page.size();
        appendPageLineBody(lines.mid(from, end - from), m_endsOutsideTag[size_t(line)], page);
        std::replace(page.begin() + body, page.end(), QChar(heldLineFeed), QChar(u'\n'));
        page += u"<br>";
    }
}

QString DocumentText::pageContent() const
{
    QString page;
    appendPageLines(m_text, 0, page);
    return page;
}

qsizetype DocumentText::countMatches(QStringView word, bool ignoreCase, bool wholeWord) const
{
    // A word without blanks, entity or tag openings matches the held text where it matches the page.
    const bool plainWord = !word.contains(u' ') && !word.contains(u'&') && !word.contains(u'<') &&
                           !word.contains(u'\n') && !word.contains(QChar(heldLineFeed));
    if (plainWord)
        return countHeldMatches(m_text, word, ignoreCase, wholeWord);
    qsizetype count = 0;
    QString page;
    qsizetype line = 0;
    qsizetype from = 0;
    for (qsizetype end; (end = m_text.indexOf(u'\n', from)) >= 0; from = end + 1, ++line) {
        page.clear();
        appendPageLines(QStringView(m_text).mid(from, end + 1 - from), line, page);
        // The page line without its joining blank and its "<br>", as the full-text search marks it.
        count += countWordMatches(page.mid(1, page.size() - 5), word, ignoreCase, wholeWord);
    }
    return count;
}

} // namespace reader
