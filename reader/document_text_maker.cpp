#include "reader/document_text_maker.h"

#include <cstring>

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
    qsizetype length = m_lineLength;
    if (length > 0 && line[length - 1] == u'\r')
        --length;
    // A document that is no text stops being read as soon as that is known; an empty line shows the
    // judge nothing.
    if (m_judging && length > 0) {
        m_judging = m_judge.see(QStringView(line, length));
        if (!m_judging && !m_judge.looksLikeText())
            m_isText = false;
    }
    if (m_isText)
        m_text.takeLine(length, m_maker, m_lineMarkup);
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
        const auto* feed = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!feed && !last) {
            // The line goes on in the next piece; its last byte may be a lead byte that needs the next
            // piece's first.
            const char* const next = decode(p, end - 1, end);
            if (next < end) {
                m_carried = *next;
                m_hasCarried = true;
            }
            return true;
        }
        const char* const lineEnd = feed ? feed : end;
        decode(p, lineEnd, lineEnd);
        if (!endLine())
            return false;
        p = feed ? feed + 1 : end;
    }
    if (last && m_lineOpen)
        return endLine();
    return true;
}

std::optional<DocumentText> DocumentTextMaker::finish()
{
    if (!m_isText || !m_judge.looksLikeText())
        return std::nullopt;
    m_text.finish();
    return std::move(m_text);
}

} // namespace reader
