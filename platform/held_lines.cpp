#include "platform/held_lines.h"

#include <algorithm>
#include <limits>

namespace platform
{

void HeldLines::reserve(qsizetype characters, qsizetype lines)
{
    m_text.reserve(characters);
    m_held.reserve(std::size_t(lines));
}

bool HeldLines::append(QStringView line)
{
    constexpr qint64 most = std::numeric_limits<std::uint32_t>::max();
    if (qint64(m_size) >= most || qint64(m_text.size()) + line.size() > most)
        return false;
    if (!line.isEmpty()) {
        m_held.push_back({std::uint32_t(m_size), std::uint32_t(m_text.size())});
        m_text.append(line);
    }
    ++m_size;
    return true;
}

void HeldLines::finish()
{
    m_text.squeeze();
    m_held.shrink_to_fit();
}

QStringView HeldLines::at(qsizetype i) const
{
    // Line i is held at i less the empty lines before it: the search spans only as many places as there
    // are empty lines, none for a file without them.
    const qsizetype held = qsizetype(m_held.size());
    const qsizetype empty = m_size - held;
    const auto from = m_held.begin() + std::clamp<qsizetype>(i - empty, 0, held);
    const auto to = m_held.begin() + std::clamp<qsizetype>(i + 1, 0, held);
    const auto found =
        std::lower_bound(from, to, std::uint32_t(i),
                         [](const Held& line, std::uint32_t wanted) { return line.line < wanted; });
    if (found == to || found->line != std::uint32_t(i))
        return {};
    const qsizetype end = found + 1 == m_held.end() ? m_text.size() : qsizetype((found + 1)->start);
    return QStringView(m_text).sliced(found->start, end - found->start);
}

} // namespace platform
