#include "dictionary/english_spellings.h"

namespace lookup {

QStringList englishLookupSpellings(const QString& word)
{
    QString plain = word;
    plain.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x2018), QLatin1Char('\''));
    QStringList spellings{plain};
    if (plain.size() > 2 && plain.endsWith(QStringLiteral("'s"), Qt::CaseInsensitive))
        spellings.append(plain.chopped(2));
    else if (plain.size() > 2 && plain.endsWith(QStringLiteral("s'"), Qt::CaseInsensitive))
        spellings.append(plain.chopped(1));
    return spellings;
}

} // namespace lookup
