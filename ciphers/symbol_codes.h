#pragma once
// Symbol codes (platform::ansiCode) and their characters, looked up in tables built once: the cipher
// converts every character of every line, and converting one character at a time through the code
// page converter would make opening a large course file slow.

#include <QChar>
#include <optional>

namespace ciphers
{

/// Same result as platform::ansiCode(ch).
int symbolCode(QChar ch);

/// Same result as platform::charFromAnsiCode(code) for signed codes; nullopt for any other number.
std::optional<QChar> charOfSymbolCode(int code);

} // namespace ciphers
