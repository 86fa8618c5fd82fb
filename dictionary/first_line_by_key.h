#pragma once
// For each key, the first line of a data file that carries it: an open-addressing table of line
// numbers. Keys are not stored; a probe that meets a line of the same hash reads that line's key again,
// which costs a few units of decoding, so the table stays two numbers per slot.

#include "dictionary/data_file_lines.h"

#include <QStringView>

#include <cstdint>
#include <string>
#include <vector>

namespace dictionary
{

class FirstLineByKey
{
  public:
    /// Puts the key of a line into key; false when the line carries none.
    using KeyOf = bool (*)(const DataFileLines& lines, qsizetype line, std::u16string& key);

    FirstLineByKey(const DataFileLines& lines, KeyOf keyOf);

    /// The first line, in file order, whose key is key; -1 when there is none. lines must be the lines
    /// the table was built from.
    qsizetype find(const DataFileLines& lines, QStringView key) const;

  private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t lineAfter = 0; // the line number plus one; 0 for an empty slot
    };
    /// The slot holding key's line, or the empty slot where it would go.
    std::size_t slotOf(const DataFileLines& lines, QStringView key, std::uint32_t hash) const;

    KeyOf m_keyOf;
    std::vector<Slot> m_slots;
    std::size_t m_mask = 0;
};

} // namespace dictionary
