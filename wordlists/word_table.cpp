/*
 * Implements the growing arrays and the word table's hashing, insertion and rehashing. Each slot
 * packs a 32-bit hash with the word's place plus one, so a zero slot is empty and rehashing needs
 * neither the words nor new hashes. add probes linearly from hash & m_mask. A new word is appended
 * to the arena, with its end pushed to m_starts and a count of 1. A repeated word only has its
 * count raised.
 */
#include "wordlists/word_table.h"

#include "platform/huge_pages.h"

namespace wordlists
{

template <typename T> void GrowingArray<T>::reserve(qsizetype capacity)
{
    capacity = std::max<qsizetype>(capacity, 16);
    auto grown = std::make_unique_for_overwrite<T[]>(size_t(capacity));
    platform::adviseHugePages(grown.get(), capacity * qsizetype(sizeof(T)));
    if (m_size > 0)
        std::memcpy(grown.get(), m_data.get(), size_t(m_size) * sizeof(T));
    m_data = std::move(grown);
    m_capacity = capacity;
}

template <typename T> void GrowingArray<T>::assignZeros(qsizetype count)
{
    // Clearing m_size first means reserve copies nothing from the old buffer.
    m_size = 0;
    reserve(count);
    std::memset(m_data.get(), 0, size_t(count) * sizeof(T));
    m_size = count;
}

namespace
{

constexpr qsizetype kFirstSlots = 1 << 12;

std::uint64_t makeSlot(std::uint32_t hash, qsizetype place)
{
    // For example, hash 0xABCD and place 0 give 0x0000ABCD00000001. The +1 keeps place 0 distinct
    // from an empty slot.
    return (std::uint64_t(hash) << 32) | std::uint64_t(place + 1);
}

std::uint32_t slotHash(std::uint64_t slot)
{
    return std::uint32_t(slot >> 32);
}

qsizetype slotPlace(std::uint64_t slot)
{
    return qsizetype(std::uint32_t(slot)) - 1;
}

} // namespace

// FNV-1a over the bytes, then a final mix so the low bits that pick a slot depend on every byte.
std::uint32_t WordTable::hashOf(std::string_view word)
{
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const char c : word)
        h = (h ^ std::uint8_t(c)) * 0x100000001b3u;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdu;
    h ^= h >> 33;
    return std::uint32_t(h);
}

WordTable::WordTable() : m_mask(kFirstSlots - 1)
{
    m_slots.assignZeros(kFirstSlots);
    // m_starts begins with 0, so word i always has both m_starts[i] and m_starts[i + 1].
    m_starts.push_back(0);
}

bool WordTable::add(std::string_view word, std::uint32_t hash)
{
    for (std::uint64_t at = hash & m_mask;; at = (at + 1) & m_mask) {
        const Slot slot = m_slots[qsizetype(at)];
        if (slot == 0) {
            m_slots[qsizetype(at)] = makeSlot(hash, m_counts.size());
            m_arena.append(word.data(), qsizetype(word.size()));
            m_starts.push_back(std::uint64_t(m_arena.size()));
            m_counts.push_back(1);
            // Kept at most half full, so a probe ends after a slot or two.
            if (2 * m_counts.size() > m_slots.size())
                grow();
            return true;
        }
        if (slotHash(slot) != hash)
            continue;
        const qsizetype place = slotPlace(slot);
        const std::string_view held = this->word(place);
        if (held.size() == word.size() && std::memcmp(held.data(), word.data(), word.size()) == 0) {
            ++m_counts[place];
            return false;
        }
    }
}

void WordTable::grow()
{
    GrowingArray<Slot> slots;
    // Doubling keeps the slot count a power of two, so size minus one works as a mask. With 4096
    // slots, the 2049th distinct word triggers growth to 8192.
    slots.assignZeros(2 * m_slots.size());
    const std::uint64_t mask = std::uint64_t(slots.size()) - 1;
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        const Slot slot = m_slots[i];
        if (slot == 0)
            continue;
        std::uint64_t at = slotHash(slot) & mask;
        while (slots[qsizetype(at)] != 0)
            at = (at + 1) & mask;
        slots[qsizetype(at)] = slot;
    }
    m_slots = std::move(slots);
    m_mask = mask;
}

// These explicit instantiations cover the three element types in use, because reserve and
// assignZeros are defined only in this file.
template class GrowingArray<char>;
template class GrowingArray<std::uint64_t>;
template class GrowingArray<qint64>;

} // namespace wordlists
