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

void DocumentText::cutBlock()
{
    m_block.length = m_used - m_block.start;
    m_block.lines = std::max(m_block.lines, 1);
    m_blocks.push_back(m_block);
    m_block = Block{m_used, 0, 0, 0, m_block.firstLine + m_block.lines};
}

void DocumentText::finish()
{
    if (m_block.lines > 0 || m_blocks.empty())
        cutBlock();
    m_text.truncate(m_used);
    m_text.squeeze();
}

qsizetype DocumentText::shownLength(const char16_t* begin, const char16_t* end)
{
    // The only tag a stripped line holds is the paragraph mark "<p>".
    const QStringView line(begin, end);
    return line.size() - 3 * line.count(u'<') - 5 * line.count(u"&nbsp;");
}

const char* DocumentText::takeEmptyLines(const char* from, const char* end, const PageLineMaker& maker)
{
    char16_t* out = roomFor(end - from);
    const char16_t* const text = reinterpret_cast<const char16_t*>(m_text.constData());
    // An empty line leaves the tag state as it was.
    const bool outside = maker.endsOutsideTag();
    const qsizetype shown = outside ? 3 : 2;
    const char* p = from;
    while (p < end) {
        if (*p == '\n')
            ++p;
        else if (*p == '\r' && end - p > 1 && p[1] == '\n')
            p += 2;
        else
            break;
        *out++ = u'\n';
        if (m_lines % 64 == 0)
            m_insideTagBits.push_back(0);
        if (!outside)
            m_insideTagBits.back() |= quint64(1) << (m_lines % 64);
        ++m_lines;
        m_block.shown += shown;
        if (++m_block.lines == linesPerBlock) {
            m_used = out - text;
            cutBlock();
        }
    }
    m_used = out - text;
    return p;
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
