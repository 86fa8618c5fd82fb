#include "reader/document_text_maker.h"

#include "reader/line_ends.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace reader
{

namespace
{

// Whether the bytes hold "<", ">" or "&". None of them is ever a trail byte, so a byte that is one is
// the character.
bool holdsMarkupBytes(const char* from, const char* end)
{
    const char* p = from;
#if defined(__SSE2__)
    const __m128i less = _mm_set1_epi8('<');
    const __m128i greater = _mm_set1_epi8('>');
    const __m128i ampersand = _mm_set1_epi8('&');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i found =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, less), _mm_cmpeq_epi8(bytes, greater)),
                         _mm_cmpeq_epi8(bytes, ampersand));
        if (_mm_movemask_epi8(found))
            return true;
    }
#endif
    for (; p < end; ++p) {
        if (*p == '<' || *p == '>' || *p == '&')
            return true;
    }
    return false;
}

} // namespace

bool DocumentTextMaker::mayLeadPair(char byte) const
{
    const auto lead = static_cast<unsigned char>(byte);
    if (lead < 0x80)
        return false;
    const char16_t* const pairs = m_table.pair[lead - 0x80];
    return std::any_of(pairs, pairs + 0x100, [](char16_t unit) { return unit != 0; });
}

DocumentTextMaker::DocumentTextMaker(qsizetype bytes) : m_table(platform::Cp936Table::instance())
{
    // Every byte gives at most one character and every line end one line feed.
    m_text.reserve(bytes + 1);
}

// Decodes the characters that start in [from, stop) onto the line being decoded; a lead byte just before
// stop takes its trail byte from before end. Returns where it stopped.
const char* DocumentTextMaker::decode(const char* from, const char* stop, const char* end)
{
    char16_t* const line = m_text.roomFor(m_lineLength + (end - from) + 1);
    const platform::Cp936Run run =
        platform::decodeCp936Run<false>(m_table, from, stop, end, line + m_lineLength);
    m_lineLength = run.out - line;
    m_lineMarkup = m_lineMarkup || holdsMarkupBytes(from, run.next);
    m_lineOpen = true;
    return run.next;
}

bool DocumentTextMaker::endLine()
{
    char16_t* const line = m_text.roomFor(m_lineLength + 1);
    // A document that is no text stops being read as soon as that is known; an empty line shows the
    // judge nothing.
    if (m_judging && m_lineLength > 0) {
        m_judging = m_judge.see(QStringView(line, m_lineLength));
        if (!m_judging && !m_judge.looksLikeText())
            m_isText = false;
    }
    if (m_isText)
        m_text.takeLine(m_lineLength, m_maker, m_lineMarkup);
    m_lineLength = 0;
    m_lineMarkup = false;
    m_lineOpen = false;
    return m_isText;
}

bool DocumentTextMaker::feed(QByteArrayView piece, bool last)
{
    if (!m_isText)
        return false;
    const char* p = piece.data();
    const char* const end = p + piece.size();
    // The piece before ended in a CR, which ended its line: an LF right after it belongs to it.
    if (m_afterCr && p < end) {
        m_afterCr = false;
        p += *p == '\n' ? 1 : 0;
    }
    if (m_hasCarried) {
        // The byte carried from the piece before, with the first byte of this one as its trail byte.
        m_hasCarried = false;
        const char pair[2] = {m_carried, p < end ? *p : '\0'};
        const char* const next = decode(pair, pair + 1, pair + (p < end ? 2 : 1));
        p += next - (pair + 1);
    }
    while (p < end) {
        if (!m_lineOpen) {
            // Empty lines, which a lesson can hold by the million, need no decoding.
            if (*p == '\n' || (*p == '\r' && end - p > 1 && p[1] == '\n')) {
                p = m_text.takeEmptyLines(p, end, m_maker);
                continue;
            }
        }
        const char* const stop = firstLineEnd(p, end);
        if (stop == end && !last) {
            // The line goes on in the next piece; its last byte may be a lead byte that needs the next
            // piece's first.
            const char* const next = decode(p, end - 1, end);
            if (next < end) {
                m_carried = *next;
                m_hasCarried = true;
            }
            return true;
        }
        decode(p, stop, stop);
        if (!endLine())
            return false;
        if (stop == end)
            break;
        // A CR ends its line with the LF after it, which may begin the next piece.
        const bool crAtEnd = *stop == '\r' && stop + 1 == end;
        m_afterCr = crAtEnd && !last;
        p = stop + (*stop == '\r' && !crAtEnd && stop[1] == '\n' ? 2 : 1);
    }
    if (last && m_lineOpen)
        return endLine();
    return true;
}

std::optional<DocumentText> DocumentTextMaker::finish()
{
    return finishText(false);
}

std::optional<DocumentText> DocumentTextMaker::finishCut()
{
    // The byte carried is the last character when it reads as one alone; a lead byte whose trail byte
    // was not fed is dropped.
    if (std::exchange(m_hasCarried, false) && !mayLeadPair(m_carried))
        decode(&m_carried, &m_carried + 1, &m_carried + 1);
    const bool cut = m_lineOpen;
    if (cut && !endLine())
        return std::nullopt;
    return finishText(cut);
}

std::optional<DocumentText> DocumentTextMaker::finishText(bool lastLineCut)
{
    if (!m_isText || !m_judge.looksLikeText())
        return std::nullopt;
    m_text.finish(lastLineCut);
    return std::move(m_text);
}

} // namespace reader
