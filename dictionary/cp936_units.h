#pragma once
// Building an index reads the first few characters of every line of a large data file; the platform
// decoder costs far more per call than such a short piece is worth. This reads code page 936 a unit
// at a time from a table made once by the platform decoder itself, so both read every character alike.
// Only the plain shapes are in the table: a byte below 0x81, or a lead byte 0x81..0xFE with a trail
// byte. Any other byte is left to the platform decoder, which knows how damaged text reads.

#include <QByteArrayView>
#include <QStringView>

namespace dictionary
{

class Cp936Units
{
  public:
    static constexpr int kEnd = -1;
    /// A byte the table does not cover: decode the whole line with platform::decodeCp936 instead.
    static constexpr int kOffTable = -2;

    explicit Cp936Units(QByteArrayView bytes);

    /// The next UTF-16 unit, kEnd after the last, or kOffTable.
    int next()
    {
        if (m_at >= m_end)
            return kEnd;
        const auto lead = static_cast<unsigned char>(*m_at);
        if (lead < 0x80) {
            ++m_at;
            return lead;
        }
        if (lead == 0x80) {
            if (m_table->euro == 0)
                return kOffTable;
            ++m_at;
            return m_table->euro;
        }
        if (lead == 0xFF || m_end - m_at < 2)
            return kOffTable;
        const auto trail = static_cast<unsigned char>(m_at[1]);
        if (trail < 0x40 || trail == 0x7F || trail == 0xFF)
            return kOffTable;
        const char16_t unit = m_table->pairs[(lead - 0x81) * kTrails + (trail - 0x40)];
        if (unit == 0)
            return kOffTable;
        m_at += 2;
        return unit;
    }

    /// True when no two byte forms of the table read as the same unit: text found in a decoded line
    /// then stands in the line's bytes as its encoded form.
    static bool tableIsOneToOne();
    /// True when bytes read by the table, unit for unit, as text.
    static bool readsAs(QByteArrayView bytes, QStringView text);

  private:
    static constexpr int kLeads = 0xFE - 0x81 + 1;
    static constexpr int kTrails = 0xFE - 0x40 + 1;
    struct Table {
        char16_t euro = 0;
        char16_t pairs[kLeads * kTrails] = {}; // 0: off the table
        bool oneToOne = false;
    };
    static const Table& table();

    const Table* m_table;
    const char* m_at;
    const char* m_end;
};

} // namespace dictionary
