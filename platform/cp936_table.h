#pragma once
// Code page 936 decoded through one table. The table is made once from the converter the program
// encodes with, pair by pair, so the two read every byte sequence alike, broken ones included. The
// decoding loop is inline: the line reader runs it once per line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform
{

/// The converter behind code page 936: ICU's "GBK", which maps 0x80, A1A4 and A1AA as Windows does.
inline constexpr const char* kCp936ConverterName = "GBK";

struct Cp936Table {
    /// What each byte from 0x80 up reads as alone; for a lead byte, what it reads as when the byte
    /// after it is no trail byte, or there is none.
    char16_t single[0x80];
    /// What each byte from 0x80 up reads as together with the byte after it; 0 when the two are no
    /// character, so the first stands alone and the second starts the next character.
    char16_t pair[0x80][0x100];

    /// The table, made on first use (by any thread).
    static const Cp936Table& instance();
};

/// Where a decoding run stopped: the first byte it left and the end of the units it wrote.
struct Cp936Run {
    const char* next;
    char16_t* out;
};

namespace cp936_detail
{

// Whether eight bytes are all below 0x80 and, when lines matter, none of them is LF. (Subtracting
// one from every byte borrows into a byte's high bit only where the byte was zero, that is, LF.)
template <bool StopAtLf> inline bool plainWord(const unsigned char* p)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    if constexpr (StopAtLf)
        word |= (word ^ (kOnes * '\n')) - kOnes;
    return (word & (kOnes * 0x80)) == 0;
}

} // namespace cp936_detail

/// Decodes the characters of code page 936 bytes that start in [from, stop) into `out`, which has room
/// for `stop - from` units. A lead byte just before `stop` takes its trail byte from `stop` when that
/// is before `end`, so `next` may be `stop + 1`. A byte sequence that is no character reads as the
/// converter reads it (U+FFFD), and so does a lead byte with no byte after it before `end`.
/// With StopAtLf the run also stops at the first LF byte, leaving `next` on it, before `stop` (a trail
/// byte is never LF, so an LF always ends a line).
template <bool StopAtLf>
inline Cp936Run decodeCp936Run(const Cp936Table& table, const char* from, const char* stop, const char* end,
                               char16_t* out)
{
    auto p = reinterpret_cast<const unsigned char*>(from);
    const auto runStop = reinterpret_cast<const unsigned char*>(stop);
    const auto bytesEnd = reinterpret_cast<const unsigned char*>(end);
    constexpr std::ptrdiff_t kGroup = 16;
    while (p < runStop) {
        // Plain bytes go sixteen at a time, in a loop of fixed length the compiler makes vector code of.
        // (Copied to a local first, so the compiler need not fear that writing `out` changes `p`.)
        while (runStop - p >= kGroup && cp936_detail::plainWord<StopAtLf>(p) &&
               cp936_detail::plainWord<StopAtLf>(p + 8)) {
            unsigned char group[kGroup];
            std::memcpy(group, p, kGroup);
            for (int i = 0; i < kGroup; ++i)
                out[i] = group[i];
            p += kGroup;
            out += kGroup;
        }
        // The group that held something else goes byte by byte.
        for (const unsigned char* groupEnd = p + std::min(kGroup, runStop - p); p < groupEnd;) {
            const unsigned char byte = *p;
            if (byte < 0x80) {
                if (StopAtLf && byte == '\n')
                    return {reinterpret_cast<const char*>(p), out};
                *out++ = byte;
                ++p;
                continue;
            }
            const char16_t unit = p + 1 < bytesEnd ? table.pair[byte - 0x80][p[1]] : 0;
            if (unit) {
                *out++ = unit;
                p += 2;
            } else {
                *out++ = table.single[byte - 0x80];
                ++p;
            }
        }
    }
    return {reinterpret_cast<const char*>(p), out};
}

} // namespace platform
