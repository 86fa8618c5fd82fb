#include "platform/number_text.h"

#include <cmath>

namespace platform
{

// Fifteen significant digits, exponent form from 1E+15 and below 1E-4: how doubles have always
// been printed in these files.
static QString formatDouble(double number)
{
    if (number == 0)
        return QStringLiteral("0");          // no "-0"
    return QString::number(number, 'G', 15); // C locale: always a decimal point
}

QString paddedNumberText(qint64 number)
{
    return number < 0 ? QString::number(number) : u' ' + QString::number(number);
}

QString paddedNumberText(double number)
{
    QString text = formatDouble(number);
    // This conversion has always dropped the zero before the point: " .5", "-.5".
    if (text.startsWith(u"0."))
        text.remove(0, 1);
    else if (text.startsWith(u"-0."))
        text.remove(1, 1);
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString plainNumberText(qint64 number)
{
    return QString::number(number);
}

QString plainNumberText(double number)
{
    return formatDouble(number);
}

static bool isIgnoredInNumber(QChar ch)
{
    return ch == u' ' || ch == u'\t' || ch == u'\n';
}

static int hexDigitValue(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Hex digits after "&H": up to four make a 16-bit value and up to eight a 32-bit one, both signed
// ("&HFFFF" is -1). More digits than that do not fit and read as 0.
static double hexValue(const QString& digits)
{
    quint64 value = 0;
    int significant = 0;
    for (QChar ch : digits) {
        const int digit = hexDigitValue(ch);
        if (digit < 0)
            break;
        if (value != 0 || digit != 0)
            ++significant;
        if (significant > 8)
            return 0;
        value = value * 16 + digit;
    }
    if (significant <= 4)
        return static_cast<qint16>(static_cast<quint16>(value));
    return static_cast<qint32>(static_cast<quint32>(value));
}

double numericValue(QStringView text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar ch : text) {
        if (!isIgnoredInNumber(ch))
            compact.append(ch);
    }

    if (compact.startsWith(u"&H", Qt::CaseInsensitive))
        return hexValue(compact.mid(2));

    // Collect the longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    QByteArray number;
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return k < compact.size() ? compact[k].unicode() : u'\0'; };
    const auto takeDigits = [&] {
        qsizetype count = 0;
        while (at(i) >= u'0' && at(i) <= u'9') {
            number.append(static_cast<char>(at(i++)));
            ++count;
        }
        return count;
    };
    if (at(i) == u'+' || at(i) == u'-')
        number.append(static_cast<char>(at(i++)));
    qsizetype mantissaDigits = takeDigits();
    if (at(i) == u'.') {
        number.append('.');
        ++i;
        mantissaDigits += takeDigits();
    }
    if (mantissaDigits == 0)
        return 0;
    const char16_t marker = at(i);
    if (marker == u'E' || marker == u'e' || marker == u'D' || marker == u'd') {
        const qsizetype lengthBeforeExponent = number.size();
        number.append('e');
        ++i;
        if (at(i) == u'+' || at(i) == u'-')
            number.append(static_cast<char>(at(i++)));
        if (takeDigits() == 0) { // "1E" or "1E+": the exponent is not part of the number
            number.truncate(lengthBeforeExponent);
        }
    }
    // QByteArray reads with the C locale, so a decimal comma in the user's locale changes nothing.
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace platform
