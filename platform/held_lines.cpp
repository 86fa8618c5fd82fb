#include "platform/held_lines.h"

#include <limits>

namespace platform {

void HeldLines::reserve(qsizetype characters, qsizetype lines)
{
    m_text.reserve(characters);
    m_starts.reserve(std::size_t(lines) + 1);
}

bool HeldLines::append(QStringView line)
{
    if (qint64(m_text.size()) + line.size() > qint64(std::numeric_limits<std::uint32_t>::max()))
        return false;
    m_text.append(line);
    m_starts.push_back(std::uint32_t(m_text.size()));
    return true;
}

void HeldLines::finish()
{
    m_text.squeeze();
    m_starts.shrink_to_fit();
}

} // namespace platform
