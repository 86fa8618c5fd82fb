#pragma once
// Numbers as text the way the data files and captions have always carried them.

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <concepts>

namespace platform
{

/// The number with a position reserved for its sign: a blank before a non-negative number
/// (" 12", " 0", " .5", " 1E+15"), "-" before a negative one ("-3", "-.25"). Line keys, numbered
/// lines and file names built from numbers begin with that blank.
QString paddedNumberText(qint64 number);
QString paddedNumberText(double number);
template <std::integral T> QString paddedNumberText(T number)
{
    return paddedNumberText(static_cast<qint64>(number));
}

/// The number without the sign position ("12", "-3", "0.5"), for captions and key codes.
QString plainNumberText(qint64 number);
QString plainNumberText(double number);
template <std::integral T> QString plainNumberText(T number)
{
    return plainNumberText(static_cast<qint64>(number));
}

/// The number a text reads as: blanks, tabs and line feeds are ignored wherever they stand, then
/// the longest prefix that forms a number is read (sign, digits, one ".", an exponent "E" or "D");
/// "&H" reads hexadecimal as a 16-bit (up to 4 digits) or 32-bit (up to 8) signed value.
/// 0 when no number starts the text or it is too large for a double.
double numericValue(QStringView text);

} // namespace platform
