#pragma once
// The lookups' answers found the plain way: decode the whole file, then go through its lines in order.
// The indexes must answer exactly as these do; the tests and the fuzz targets hold them to it.

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <set>

namespace plain_scan
{

/// The first line whose text before its first "2]" is code; a null string when none.
QString dictionaryEntry(QByteArrayView file, QStringView code);
/// The first line whose first three characters are key; a null string when none.
QString pinyinLine(QByteArrayView file, QStringView key);
/// The first line of more than three characters whose first three, trimmed of blanks, are the first
/// character of code and which holds "  " code "<br>"; a null string when none or for an empty code.
QString sentenceEntry(QByteArrayView file, QStringView code);

/// The first line whose first 12 characters hold marker; a null string when none.
QString characterLine(QByteArrayView file, QStringView marker);

/// Every key a line of the file offers to one of the lookups: the text before a "2]", the first three
/// characters, and each text between two blanks and a later "<br>".
std::set<QString> keysOffered(QByteArrayView file);

} // namespace plain_scan
