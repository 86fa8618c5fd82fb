#include "platform/cp936_table.h"

#include <QStringDecoder>

#include <memory>

namespace platform
{

static std::unique_ptr<const Cp936Table> makeTable()
{
    auto table = std::make_unique<Cp936Table>();
    QStringDecoder decoder(kCp936ConverterName);
    // A blank ends every probe: it is never a trail byte, so it comes out as itself after whatever the
    // bytes before it read as, and leaves the decoder with nothing pending.
    QChar units[8];
    for (int first = 0x80; first <= 0xFF; ++first) {
        const char alone[2] = {char(first), ' '};
        decoder.appendToBuffer(units, QByteArrayView(alone, 2));
        table->single[first - 0x80] = units[0].unicode();
        for (int second = 0; second <= 0xFF; ++second) {
            const char bytes[3] = {char(first), char(second), ' '};
            const QChar* const end = decoder.appendToBuffer(units, QByteArrayView(bytes, 3));
            const bool oneCharacter = end - units == 2 && units[0].unicode() != 0;
            table->pair[first - 0x80][second] = oneCharacter ? units[0].unicode() : 0;
        }
    }
    return table;
}

const Cp936Table& Cp936Table::instance()
{
    // Never destroyed: a reading thread that the program does not wait for at its end may still be
    // decoding a piece while the program's statics go.
    static const Cp936Table* const made = makeTable().release();
    return *made;
}

} // namespace platform
