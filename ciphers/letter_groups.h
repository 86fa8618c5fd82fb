#pragma once
// The letter groups that the course file cipher and the headword coders share: each group maps its
// letters one-to-one onto code symbols. Course files and the shipped data files were coded with
// exactly these tables, so changing any of them makes every such file unreadable.

#include <QChar>
#include <optional>
#include <string_view>

namespace ciphers
{

/// One substitution group. A group keyed by parity gives its k-th letter the k-th symbol when the
/// key (or position) is even and the k-th symbol from the end when it is odd; a fixed group ignores
/// the parity.
struct LetterGroup {
    std::u16string_view letters;
    std::u16string_view symbols;
    bool keyedByParity;

    /// The code symbol of letter for the parity; nullopt when the letter is not in this group.
    std::optional<QChar> encode(QChar letter, bool even) const;
    /// The letter that symbol codes for the parity; nullopt when the symbol is no code of this group.
    std::optional<QChar> decode(QChar symbol, bool even) const;
};

inline constexpr LetterGroup digitGroup{u"0123456789", u"\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17", true};
inline constexpr LetterGroup lowerVowelGroup{u"aeioy", u"\x01\x02\x03\x04\x05", true};
inline constexpr LetterGroup upperVowelGroup{u"AEIOY", u"@#$%^", true};
inline constexpr LetterGroup lowerConsonantGroup{u"bcdfghjklmnpqrstuvwxz", u"!()*+,-/:;\u00A7=[\\]_`{|}~",
                                                 true};
inline constexpr LetterGroup capitalGroup{u"BCDFGHJKLMNPQRSTUVWXZ", u"ZXWVTSRQPNMLKJ甲乙丙戊己庚辛", false};

} // namespace ciphers
