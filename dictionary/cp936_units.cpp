/*
 * Builds, once, a table of the code page 936 byte forms that the platform decoder reads as exactly
 * one UTF-16 unit; Cp936Units readers then walk bytes through it, and readsAs checks bytes against
 * text with a reader of its own.
 */
#include "dictionary/cp936_units.h"

#include "platform/cp936.h"

#include <QString>

#include <bitset>

namespace dictionary
{

namespace
{

/// The one unit the platform decoder makes of bytes, or 0 when it makes anything else.
char16_t singleUnitOf(QByteArrayView bytes)
{
    const QString text = platform::decodeCp936(bytes);
    // An empty result or a result of two units both give 0, which the table keeps as off the
    // table.
    return text.size() == 1 ? text.at(0).unicode() : 0;
}

} // namespace

Cp936Units::Cp936Units(QByteArrayView bytes)
    : m_table(&table()), m_at(bytes.data()), m_end(bytes.data() + bytes.size())
{
}

bool Cp936Units::tableIsOneToOne()
{
    return table().oneToOne;
}

bool Cp936Units::readsAs(QByteArrayView bytes, QStringView text)
{
    Cp936Units reader(bytes);
    for (const QChar ch : text) {
        if (reader.next() != ch.unicode())
            return false;
    }
    // Bytes left over after the text read as a unit or kOffTable, never kEnd, so a longer byte run
    // fails the match.
    return reader.next() == kEnd;
}

const Cp936Units::Table& Cp936Units::table()
{
    // Made on first use; C++ runs this initializer once, even with concurrent callers.
    static const Table made = [] {
        Table t;
        // Bytes below 0x80 read as themselves in code page 936.
        std::bitset<0x10000> seen;
        // Every ASCII unit starts out taken, so a double-byte form that decodes to one of them
        // marks the table as not one to one.
        for (int byte = 0; byte < 0x80; ++byte)
            seen[byte] = true;
        bool oneToOne = true;
        const auto take = [&](char16_t unit) {
            if (unit == 0)
                return;
            oneToOne = oneToOne && !seen[unit];
            seen[unit] = true;
        };
        const char euro = char(0x80);
        t.euro = singleUnitOf(QByteArrayView(&euro, 1));
        take(t.euro);
        for (int lead = 0x81; lead <= 0xFE; ++lead) {
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                if (trail == 0x7F)
                    continue;
                const char pair[2] = {char(lead), char(trail)};
                // One row per lead byte, 191 trails each: lead 0x82 with trail 0x41 lands at 1 ×
                // 191 + 1 = 192. The skipped trail 0x7F keeps its slot at 0, off the table.
                char16_t& unit = t.pairs[(lead - 0x81) * kTrails + (trail - 0x40)];
                unit = singleUnitOf(QByteArrayView(pair, 2));
                take(unit);
            }
        }
        t.oneToOne = oneToOne;
        return t;
    }();
    return made;
}

} // namespace dictionary
