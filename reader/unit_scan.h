#pragma once
// Finding one of two characters in UTF-16 text eight units at a time: the loader looks for markup in every
// line of a lesson, and most of a line holds none.

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace reader
{

/// The first unit from `from` to `end` that is `a` or `b`, or `end`.
inline const char16_t* firstOfEither(const char16_t* from, const char16_t* end, char16_t a, char16_t b)
{
    const char16_t* at = from;
#if defined(__SSE2__)
    const __m128i wantedA = _mm_set1_epi16(short(a));
    const __m128i wantedB = _mm_set1_epi16(short(b));
    for (; end - at >= 8; at += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(units, wantedA), _mm_cmpeq_epi16(units, wantedB)));
        if (found)
            return at + __builtin_ctz(unsigned(found)) / 2;
    }
#endif
    for (; at < end; ++at) {
        if (*at == a || *at == b)
            return at;
    }
    return end;
}

} // namespace reader
