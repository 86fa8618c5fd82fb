#pragma once
// Bank entries as the loader leaves them (plain headword, "2]", explanation, "3[", phonetic), and a
// throw-away program folder with course banks written the way the build writes them.

#include "platform/held_lines.h"
#include "tests/dictionary/data_folder.h"

#include <QString>
#include <QStringList>

/// "headword2]explanation3[phonetic"; a null phonetic leaves "3[" out.
inline QString bankEntry(const QString& headword, const QString& explanation,
                         const QString& phonetic = QString())
{
    QString entry = headword + QStringLiteral("2]") + explanation;
    if (!phonetic.isNull())
        entry += QStringLiteral("3[") + phonetic;
    return entry;
}

/// Slot 0 empty, then the entries, held as a loaded bank holds them.
inline platform::HeldLines bankOf(const QStringList& entries)
{
    platform::HeldLines bank;
    bank.append(u"");
    for (const QString& entry : entries)
        bank.append(entry);
    return bank;
}

/// Every line of a held bank, slot 0 included.
inline QStringList linesOf(const platform::HeldLines& lines)
{
    QStringList list;
    for (qsizetype i = 0; i < lines.size(); ++i)
        list << lines.at(i).toString();
    return list;
}

/// A course-bank file line: the headword in the course-bank coding, then the rest as given.
QString courseLine(const QString& headword, const QString& rest);
