/*
 * Maps between a group's letters and symbols by index. encode finds the letter's index and takes
 * the symbol there, or at the mirrored index for an odd parity in a keyed group. decode does the
 * reverse lookup.
 */
#include "ciphers/letter_groups.h"

namespace ciphers
{

std::optional<QChar> LetterGroup::encode(QChar letter, bool even) const
{
    const std::size_t k = letters.find(letter.unicode());
    if (k == std::u16string_view::npos)
        return std::nullopt;
    const bool reversed = keyedByParity && !even;
    // In lowerVowelGroup, "e" (k = 1) takes symbol 1 when even and symbol 5 - 1 - 1 = 3 when odd.
    return QChar(symbols[reversed ? symbols.size() - 1 - k : k]);
}

std::optional<QChar> LetterGroup::decode(QChar symbol, bool even) const
{
    const std::size_t k = symbols.find(symbol.unicode());
    if (k == std::u16string_view::npos)
        return std::nullopt;
    const bool reversed = keyedByParity && !even;
    return QChar(letters[reversed ? letters.size() - 1 - k : k]);
}

} // namespace ciphers
