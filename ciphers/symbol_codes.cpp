/*
 * Builds two look-up tables between characters and their code page 936 codes, taken from
 * platform::charFromAnsiCode over codes -32768 to 255, so symbolCode and charOfSymbolCode each
 * cost one array read. A character with no code in that range reads as the code of "?". A code
 * with no character gives nullopt.
 */
#include "ciphers/symbol_codes.h"

#include "platform/ansi_code.h"

#include <array>
#include <cstdint>

namespace ciphers
{

namespace
{

constexpr int kLowestCode = -32768; // lead byte 0x80
constexpr int kHighestCode = 255;
constexpr int kUnencodable = '?';
constexpr char16_t kNoCharacter = 0xFFFF; // a noncharacter; code page 936 has no code for it

struct SymbolCodeTables {
    // Index is code + 32768: code -32768 is index 0 and 255 is index 33023.
    std::array<char16_t, kHighestCode - kLowestCode + 1> charOfCode;
    std::array<std::int16_t, 0x10000> codeOfChar;

    SymbolCodeTables()
    {
        charOfCode.fill(kNoCharacter);
        // If two codes give the same character, the later, higher code overwrites the earlier one.
        codeOfChar.fill(kUnencodable);
        for (int code = kLowestCode; code <= kHighestCode; ++code) {
            const std::optional<QChar> ch = platform::charFromAnsiCode(code);
            if (!ch)
                continue;
            charOfCode[code - kLowestCode] = ch->unicode();
            // Every code from -32768 to 255 fits in int16_t.
            codeOfChar[ch->unicode()] = static_cast<std::int16_t>(code);
        }
    }
};

const SymbolCodeTables& tables()
{
    // The tables are built once, on first use, and C++ makes that first initialisation
    // thread-safe.
    static const SymbolCodeTables instance;
    return instance;
}

} // namespace

int symbolCode(QChar ch)
{
    return tables().codeOfChar[ch.unicode()];
}

std::optional<QChar> charOfSymbolCode(int code)
{
    // The range check keeps the index within charOfCode.
    if (code < kLowestCode || code > kHighestCode)
        return std::nullopt;
    const char16_t ch = tables().charOfCode[code - kLowestCode];
    if (ch == kNoCharacter)
        return std::nullopt;
    return QChar(ch);
}

} // namespace ciphers
