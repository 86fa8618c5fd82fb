#include "reader/document_text.h"

#include "reader/highlight_word.h"
#include "reader/page_lines.h"
#include "reader/unit_scan.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace reader
{

// No huge pages for the text: a page fault that must find two free megabytes compacts memory and
// clears them whole, which cost a lesson's reading thread more than half its time.
void DocumentText::reserve(qsizetype characters)
{
    if (characters > m_text.size())
        m_text.resize(characters);
}

void DocumentText::grow(qsizetype needed)
{
    m_text.resize(std::max(needed, m_text.size() + m_text.size() / 2));
}

void DocumentText::cutBlock(qsizetype end, bool insideLine)
{
    m_block.length = end - m_block.start;
    m_block.endsInLine = insideLine;
    m_blocks.push_back(m_block);
    m_block = Block{end, 0, 0, 0, m_block.firstLine + m_block.lines, insideLine, false};
}

namespace
{

// Chinese characters and punctuation: to the pointer each is a word of its own.
bool isChinese(char16_t c)
{
    return (c >= 0x3000 && c <= 0x303F) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// How far back from its limit a piece of a long line looks for a place to end that cuts no word.
constexpr qsizetype seamSearch = 1024;

// Where the piece of a long line that begins at `from`, and goes on for more than a block, ends: after
// the last blank, or next to the last Chinese character, before it would hold more than a block; at that
// limit when the stretch before it holds neither, but never inside a character of two units, a paragraph
// mark or a blank entity. Only the line's text up to the limit counts, so that a line's first bytes cut
// it where the whole line is cut.
const char16_t* pieceEnd(const char16_t* from)
{
    const char16_t* const limit = from + DocumentText::shownPerBlock;
    for (const char16_t* at = limit; at > limit - seamSearch; --at) {
        if (at[-1] == u' ' || isChinese(at[-1]) || isChinese(*at))
            return at;
    }
    const char16_t* const at = QChar::isLowSurrogate(*limit) ? limit - 1 : limit;
    // "<p>" and "&nbsp;" end at most five units after their first.
    for (const char16_t* markup = at - 1; markup >= at - 5; --markup) {
        if (*markup == u'<' || *markup == u'&')
            return markup;
    }
    return at;
}

} // namespace

qsizetype DocumentText::cutLongLine(const char16_t* begin, const char16_t* end)
{
    const char16_t* const text = reinterpret_cast<const char16_t*>(m_text.constData());
    if (m_block.start < begin - text)
        cutBlock(begin - text);
    qsizetype piecesShown = 0;
    for (const char16_t* from = begin; end - from > shownPerBlock;) {
        const char16_t* const to = pieceEnd(from);
        const qsizetype shown = shownLength(from, to);
        m_block.shown += shown;
        piecesShown += shown;
        cutBlock(to - text, true);
        from = to;
    }
    return piecesShown;
}

void DocumentText::finish(bool lastLineCut)
{
    // A block that ends in a line cut short is no block of a longer text.
    m_fullBlocks = qsizetype(m_blocks.size()) - (lastLineCut && m_block.lines == 0 ? 1 : 0);
    if (m_block.lines > 0 || m_blocks.empty())
        cutBlock(m_used);
    m_text.truncate(m_used);
    m_text.squeeze();
}

qsizetype DocumentText::shownLength(const char16_t* begin, const char16_t* end)
{
    // The only tag a stripped line holds is the paragraph mark "<p>".
    constexpr QStringView blankEntity = u"&nbsp;";
    qsizetype shown = end - begin;
    for (const char16_t* at = firstOfEither(begin, end, u'<', u'&'); at < end;
         at = firstOfEither(at + 1, end, u'<', u'&')) {
        if (*at == u'<')
            shown -= 3;
        else if (end - at >= blankEntity.size() && QStringView(at, blankEntity.size()) == blankEntity)
            shown -= blankEntity.size() - 1;
    }
    return shown;
}

const char* DocumentText::takeEmptyLines(const char* from, const char* end, const PageLineMaker& maker)
{
    char16_t* out = roomFor(end - from);
    const char16_t* const text = reinterpret_cast<const char16_t*>(m_text.constData());
    // An empty line leaves the tag state as it was.
    const bool outside = maker.endsOutsideTag();
    const qsizetype shown = outside ? 3 : 2;
    const char* p = from;
#if defined(__SSE2__)
    const __m128i crLfs = _mm_set1_epi16(0x0A0D);
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    const __m128i heldLineFeeds = _mm_set1_epi16(u'\n');
#endif
    while (p < end) {
#if defined(__SSE2__)
        // Outside a tag, runs of them go eight CR LF pairs or sixteen line feeds at a time, within a block.
        if (outside && end - p >= 16 && m_block.lines + 16 < linesPerBlock &&
            m_block.shown + 16 * shown < shownPerBlock) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            int lines = 0;
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, crLfs)) == 0xFFFF)
                lines = 8;
            else if (_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lineFeeds)) == 0xFFFF)
                lines = 16;
            if (lines > 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), heldLineFeeds);
                if (lines == 16)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), heldLineFeeds);
                out += lines;
                p += 16;
                m_lines += lines;
                while (qsizetype(m_insideTagBits.size()) * 64 < m_lines)
                    m_insideTagBits.push_back(0);
                m_block.lines += lines;
                m_block.shown += lines * shown;
                continue;
            }
        }
#endif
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
        if (++m_block.lines == linesPerBlock || m_block.shown >= shownPerBlock) {
            m_used = out - text;
            cutBlock(m_used);
        }
    }
    m_used = out - text;
    return p;
}

// Written straight into the page's room, taken once: each blank grows by five characters, each line
// end by eleven (" &nbsp;" for the line after it, the closing blank and "<br>" for its line feed), and
// the first line takes its " &nbsp;" too.
void DocumentText::appendPageLines(QStringView lines, qsizetype firstLine, QString& page,
                                   bool lineBegins) const
{
    if (lines.isEmpty())
        return;
    const qsizetype blanks = lines.count(u' ');
    const qsizetype ends = lines.count(u'\n');
    const qsizetype used = page.size();
    page.resize(used + lines.size() + 5 * blanks + 11 * ends + 7);
    char16_t* out = reinterpret_cast<char16_t*>(page.data()) + used;
    const auto write = [&out](QStringView text) {
        out = std::copy(text.utf16(), text.utf16() + text.size(), out);
    };
    qsizetype line = firstLine;
    if (lineBegins)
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
