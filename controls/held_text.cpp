/*
 * Normalises line ends to LF in the string it owns, then indexes it once: m_starts holds each
 * line's start plus an end sentinel, so line() and lineAt() need no scan, and m_longest keeps the
 * indices of the eight longest lines as a guess at the widest.
 */
#include "controls/held_text.h"

#include "platform/huge_pages.h"

#include <algorithm>

namespace controls {

namespace {

constexpr size_t kLongestKept = 8;

} // namespace

HeldText::HeldText()
{
    indexLines();
}

HeldText::HeldText(QString text) : m_text(std::move(text))
{
    // CR LF and lone CRs become LF in place: the text is the view's own, so it is changed where it stands.
    char16_t* const begin = reinterpret_cast<char16_t*>(m_text.data());
    const char16_t* const end = begin + m_text.size();
    char16_t* out = begin;
    for (const char16_t* in = begin; in < end; ++in) {
        if (*in == u'\r') {
            *out++ = u'\n';
            if (in + 1 < end && in[1] == u'\n')
                ++in;
        } else {
            *out++ = *in;
        }
    }
    // A CR LF pair became one LF, so the text only shrank: "a\r\nb\rc" becomes "a\nb\nc", one
    // character shorter.
    m_text.truncate(out - begin);
    indexLines();
}

void HeldText::indexLines()
{
    const qsizetype breaks = m_text.count(u'\n');
    m_starts.reserve(size_t(breaks) + 2);
    platform::adviseHugePages(m_starts.data(), qsizetype((breaks + 2) * sizeof(qsizetype)));
    m_starts.push_back(0);
    const QStringView text(m_text);
    for (qsizetype at = text.indexOf(u'\n'); at >= 0; at = text.indexOf(u'\n', at + 1))
        m_starts.push_back(at + 1);
    // The sentinel is one past the end because a line ends one before the next line's start; the
    // last line then ends at length().
    m_starts.push_back(m_text.size() + 1);

    // The longest few, kept sorted longest first.
    for (qsizetype i = 0; i < lineCount(); ++i) {
        const qsizetype length = m_starts[size_t(i) + 1] - m_starts[size_t(i)];
        // Lines no longer than the shortest one kept are skipped; every length counts one more for
        // the line's break, alike for all lines.
        if (m_longest.size() == kLongestKept &&
            length <= m_starts[size_t(m_longest.back()) + 1] - m_starts[size_t(m_longest.back())])
            continue;
        if (m_longest.size() == kLongestKept)
            m_longest.pop_back();
        const auto place = std::find_if(m_longest.begin(), m_longest.end(), [&](qsizetype other) {
            return m_starts[size_t(other) + 1] - m_starts[size_t(other)] < length;
        });
        m_longest.insert(place, i);
    }
}

qsizetype HeldText::lineAt(qsizetype position) const
{
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end() - 1, position);
    return qsizetype(after - m_starts.begin()) - 1;
}

} // namespace controls
