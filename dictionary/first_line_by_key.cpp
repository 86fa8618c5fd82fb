#include "dictionary/first_line_by_key.h"

#include <QHash>

#include <bit>

namespace dictionary
{

namespace
{

QStringView viewOf(const std::u16string& units)
{
    return QStringView(units.data(), qsizetype(units.size()));
}

std::uint32_t hashOf(QStringView key)
{
    // A fixed seed: the table is built and probed in one process, and the same key must land alike.
    return std::uint32_t(qHash(key, 0));
}

} // namespace

FirstLineByKey::FirstLineByKey(const DataFileLines& lines, KeyOf keyOf) : m_keyOf(keyOf)
{
    // At most half full, so a probe meets few other lines.
    const std::size_t slotCount = std::bit_ceil(std::size_t(lines.lineCount()) * 2 + 2);
    m_slots.resize(slotCount);
    m_mask = slotCount - 1;
    std::u16string key;
    for (qsizetype line = 0; line < lines.lineCount(); ++line) {
        if (!m_keyOf(lines, line, key))
            continue;
        const std::uint32_t hash = hashOf(viewOf(key));
        Slot& slot = m_slots[slotOf(lines, viewOf(key), hash)];
        // Lines go in in file order, so a key already present keeps its first line.
        if (slot.lineAfter == 0)
            slot = {hash, std::uint32_t(line + 1)};
    }
}

qsizetype FirstLineByKey::find(const DataFileLines& lines, QStringView key) const
{
    const Slot& slot = m_slots[slotOf(lines, key, hashOf(key))];
    return qsizetype(slot.lineAfter) - 1;
}

std::size_t FirstLineByKey::slotOf(const DataFileLines& lines, QStringView key, std::uint32_t hash) const
{
    std::u16string stored;
    for (std::size_t at = hash & m_mask;; at = (at + 1) & m_mask) {
        const Slot& slot = m_slots[at];
        if (slot.lineAfter == 0)
            return at;
        if (slot.hash == hash && m_keyOf(lines, qsizetype(slot.lineAfter) - 1, stored) &&
            viewOf(stored) == key)
            return at;
    }
}

} // namespace dictionary
