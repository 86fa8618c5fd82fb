#include "dictionary/char_kinds.h"

#include "platform/ansi_code.h"

#include <QStringView>

namespace dictionary
{

namespace
{
// The 46 marks that clear the search box when the pointer rests on one of them alone.
constexpr QStringView kPunctuationSet =
    u",./"
    u"?><!@#$%^&*()_+|{}:;'[]\"\u300A\u300B\uFF0C\u3002\uFF1F\u3001\u3010\u3011\uFF01\uFFE5\u2026\uFF08\uFF09"
    u"\u2014=-~\u00B7`";
} // namespace

bool isChineseChar(QChar ch)
{
    return platform::ansiCode(ch) < 0;
}

bool isDigitChar(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

bool isLatinLetter(QChar ch)
{
    return (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')) ||
           (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z'));
}

bool isPunctuationMark(QChar ch)
{
    return kPunctuationSet.contains(ch);
}

bool startsAsEnglish(QStringView text)
{
    return !text.isEmpty() && platform::ansiCode(text.front()) > 0;
}

bool startsAsChinese(QStringView text)
{
    return !text.isEmpty() && isChineseChar(text.front());
}

} // namespace dictionary
