/*
 * Builds random cipher-test lines from printable ASCII, the code symbols and random code page 936
 * characters. Every draw comes from the caller's generator, so a fixed seed yields the same lines.
 * Characters outside the code page are drawn again until one maps to a character.
 */
#include "cipher_test_text.h"

#include "platform/ansi_code.h"

namespace ciphertest
{

namespace
{

QChar randomCp936Char(std::mt19937& random, int lowestLead, int highestLead)
{
    std::uniform_int_distribution<int> lead(lowestLead, highestLead);
    std::uniform_int_distribution<int> trail(0x40, 0xFE);
    for (;;)
        if (const std::optional<QChar> ch =
                platform::charFromAnsiCode(lead(random) * 256 + trail(random) - 65536))
            return *ch;
}

} // namespace

QString randomLine(std::mt19937& random)
{
    // The length may be 0, giving an empty line.
    std::uniform_int_distribution<int> length(0, 40);
    // Kinds 0 to 4 each get one chance in ten, and the remaining five values all give ASCII, so
    // about half the characters are ASCII.
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> ascii(0x20, 0x7E);
    QString line;
    for (int n = length(random); n > 0; --n) {
        switch (kind(random)) {
        case 0:
            line += kPassThroughSymbols[std::uniform_int_distribution<int>(
                0, int(kPassThroughSymbols.size()) - 1)(random)];
            break;
        case 1:
            // The index runs 0 to 6 over the seven symbols.
            line += kCapitalCjkSymbols[std::uniform_int_distribution<int>(0, 6)(random)];
            break;
        case 2:
            line += std::uniform_int_distribution<int>(0, 1)(random) ? u'?' : u' ';
            break;
        case 3:
            line += randomCp936Char(random, 0xB0, 0xF7); // GB2312 hanzi
            break;
        case 4:
            line += randomCp936Char(random, 0x81, 0xA9); // GBK-only hanzi and symbols
            break;
        default:
            line += QChar(ascii(random));
        }
    }
    return line;
}

} // namespace ciphertest
