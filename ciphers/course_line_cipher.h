#pragma once
// The line cipher of course files (.crd): every line is enciphered on its own, symbol by symbol, with
// its 1-based line number as key, so any line can be deciphered without the lines before it.
// Enciphering needs the code list from the program folder; deciphering needs only line and key.
//
// A key is the decimal text of a whole number; leading blanks are skipped (callers write " 12"). Only
// its value (below 1 codes nothing), its last digit (the shift) and its parity count, so there are
// ten distinct keys.

#include <QString>
#include <QStringView>
#include <optional>

namespace ciphers
{

/// Appends the first line of <folder>/有字ASC码.txt to the code list. Returns false, leaving the list
/// as it was, when the file is missing or unreadable.
bool loadCodeList(const QString& folder);
/// loadCodeList for the program folder (the folder of the running program).
bool loadCodeList();

/// The code list as loaded so far (empty at start; each load appends).
const QString& codeList();
/// Empties the code list, as at start.
void clearCodeList();

/// The enciphered form of one symbol (the first character of symbol): a single shifted character
/// when its shifted code is in the code list, a "?x?" token, or the symbol itself for a
/// pass-through symbol. Empty when the symbol is empty or the key's value is below 1.
QString encodeSymbol(QStringView symbol, QStringView key);

/// The character whose code is the symbol's code shifted back. Empty when the symbol is empty or
/// the key's value is below 1; nullopt when the shifted code is no character of code page 936,
/// which only a damaged line can contain.
std::optional<QString> decodeSymbol(QStringView symbol, QStringView key);

/// The enciphered line; an empty line stays empty.
QString encryptLine(QStringView line, QStringView key);

/// The plain line, or nullopt when the line is damaged (one of its characters deciphers to no
/// character of code page 936). Never throws; a caller that gets nullopt keeps the raw line.
std::optional<QString> decryptLine(QStringView line, QStringView key);

} // namespace ciphers
