#include "wordlists/counted_chars.h"

#include "platform/ansi_code.h"

#include <bitset>
#include <memory>

namespace wordlists
{

namespace
{

// Full-width punctuation and symbols, tone-marked pinyin vowels and the like; the full-width letters and
// digits are ranges (below).
constexpr char16_t kExcludedMarks[] = {
    0xFF0C, 0x3002, 0xFF1A, 0x300A, 0x300B, 0xFF01, 0xFF20, 0xFF03, 0xFFE5, 0xFF05, 0x2026, 0x00D7, 0xFF08,
    0xFF09, 0xFF0B, 0xFF3C, 0x221A, 0x2501, 0x014D, 0x00F3, 0x01D2, 0x00F2, 0x0101, 0x00E1, 0x01CE, 0x00E0,
    0x012B, 0x00ED, 0x01D0, 0x00EC, 0x016B, 0x00FA, 0x01D4, 0x00F9, 0x0113, 0x00E9, 0x011B, 0x00E8, 0x01DA,
    0x3001, 0x201C, 0xFF1B, 0x2019, 0x201D, 0xFF5C, 0x3010, 0x3011, 0xFF1F, 0x2014,
};

constexpr char16_t kIdeographicSpace = 0x3000;

struct CodeRange {
    char16_t first;
    char16_t last;
};
constexpr CodeRange kExcludedRanges[] = {
    {0xFF41, 0xFF5A}, // ａ to ｚ
    {0xFF21, 0xFF3A}, // Ａ to Ｚ
    {0xFF10, 0xFF19}, // ０ to ９
};

using CharSet = std::bitset<0x10000>;

// Asking the code page for every character once costs a few tenths of a second; the scans then test a
// character with one bit.
std::unique_ptr<CharSet> buildCountedSet()
{
    auto counted = std::make_unique<CharSet>();
    for (int code = 0x80; code <= 0xFFFF; ++code) {
        if (QChar::isSurrogate(char32_t(code)))
            continue;
        if (platform::ansiCode(QChar(char16_t(code))) < 0)
            counted->set(code);
    }
    counted->reset(kIdeographicSpace);
    for (char16_t mark : kExcludedMarks)
        counted->reset(mark);
    for (CodeRange range : kExcludedRanges) {
        for (int code = range.first; code <= range.last; ++code)
            counted->reset(code);
    }
    return counted;
}

} // namespace

bool isCountedChineseChar(QChar ch)
{
    static const std::unique_ptr<CharSet> counted = buildCountedSet();
    return counted->test(ch.unicode());
}

} // namespace wordlists
