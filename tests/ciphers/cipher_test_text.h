#pragma once
// Characters the cipher tests draw their lines from.

#include <QString>

#include <random>

namespace ciphertest
{

/// The 41 code symbols that stand for themselves outside a token.
inline const QString kPassThroughSymbols = QString::fromUtf16(
    u"\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x01\x02\x03\x04\x05@#$%^!()*+,-/:;\u00A7=[\\]_`{|}~");
/// The capitals' seven CJK code symbols.
inline const QString kCapitalCjkSymbols = QStringLiteral("甲乙丙戊己庚辛");
inline const QString kLettersAndDigits =
    QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

/// A random line of up to 40 characters: printable ASCII (blanks and "?" among them), every code
/// symbol, GB2312 hanzi, other code page 936 characters (symbols, GBK-only hanzi).
QString randomLine(std::mt19937& random);

} // namespace ciphertest
