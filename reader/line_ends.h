#pragma once
// Where the lines of a plain text end, for every reader of text files: at LF, at CR LF, or at a CR alone,
// as editors that end lines in CR only save them. A trail byte of code page 936 is never CR or LF, so
// the bytes are searched as they are.

#include <cstring>

namespace reader
{

/// The first LF or CR of the bytes from `bytes` to `end`, or `end`.
inline const char* firstLineEnd(const char* bytes, const char* end)
{
    const auto* feed = static_cast<const char*>(std::memchr(bytes, '\n', std::size_t(end - bytes)));
    const char* const stop = feed ? feed : end;
    const auto* cr = static_cast<const char*>(std::memchr(bytes, '\r', std::size_t(stop - bytes)));
    return cr ? cr : stop;
}

} // namespace reader
