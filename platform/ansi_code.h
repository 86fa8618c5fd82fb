#pragma once
// Character codes as the windows compare them: the code page 936 bytes of one character as a
// 16-bit signed number.

#include <QChar>
#include <optional>

namespace platform
{

/// 0..255 for a one-byte character; lead * 256 + trail - 65536 (negative) for a two-byte one;
/// 63 ('?') for a character code page 936 cannot hold.
int ansiCode(QChar ch);

/// The character of a code as ansiCode gives it (a two-byte code may also be given as the
/// unsigned 0x8140..0xFEFE); nullopt for a code that is no code page 936 character
/// (out of range, a bad lead or trail byte, an unassigned pair).
std::optional<QChar> charFromAnsiCode(int code);

} // namespace platform
