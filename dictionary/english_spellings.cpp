/*
 * Normalises English words before lookup: the two rewriters work on a copy taken by value and
 * return it, and possessiveOwner returns "" for anything it cannot strip.
 */
#include "dictionary/english_spellings.h"

namespace dictionary
{

QString withPlainApostrophes(QString word)
{
    return word.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x2018), QLatin1Char('\''));
}

QString withPlainBlanks(QString text)
{
    return text.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
}

QString possessiveOwner(const QString& word)
{
    // Words of two units or fewer return "", so an owner is never empty ("'s" gives none).
    if (word.size() <= 2)
        return {};
    if (word.endsWith(QStringLiteral("'s"), Qt::CaseInsensitive))
        return word.chopped(2);
    if (word.endsWith(QStringLiteral("s'"), Qt::CaseInsensitive))
        return word.chopped(1);
    return {};
}

} // namespace dictionary
