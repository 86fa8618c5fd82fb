/*
 * Reference answers for the lookup indexes. Each function decodes the whole file with
 * platform::decodeCp936Lines and returns the first line that matches, or a default-constructed
 * QString when none does. keysOffered collects, from the same decoded lines, the candidate queries
 * the agreement test puts to every index.
 */
#include "tests/dictionary/plain_scans.h"

#include "platform/cp936.h"

namespace plain_scan
{

namespace
{

// Strips only ' ' characters from both ends; tabs and other blank characters stay.
QStringView withoutEndBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.mid(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

} // namespace

QString dictionaryEntry(QByteArrayView file, QStringView code)
{
    for (const QString& line : platform::decodeCp936Lines(file)) {
        // Only the first "2]" bounds the headword, so "a2]b2]c" has key "a". A line without "2]"
        // never matches, while a line starting with "2]" matches the empty code.
        const qsizetype end = line.indexOf(u"2]");
        if (end >= 0 && QStringView(line).left(end) == code)
            return line;
    }
    return {};
}

QString pinyinLine(QByteArrayView file, QStringView key)
{
    for (const QString& line : platform::decodeCp936Lines(file)) {
        // Lines shorter than three characters never match, and neither does a key of any other
        // length.
        if (line.size() >= 3 && QStringView(line).left(3) == key)
            return line;
    }
    return {};
}

QString sentenceEntry(QByteArrayView file, QStringView code)
{
    if (code.isEmpty())
        return {};
    // For code "a)b" the line must hold "  a)b<br>", and its first three characters, trimmed, must
    // be "a". So " a   a)b<br>" matches and "ab c  a)b<br>" does not.
    const QString keyInLine = QStringLiteral("  ") + code.toString() + QStringLiteral("<br>");
    for (const QString& line : platform::decodeCp936Lines(file)) {
        if (line.size() > 3 && withoutEndBlanks(QStringView(line).left(3)) == code.left(1) &&
            line.contains(keyInLine))
            return line;
    }
    return {};
}

QString characterLine(QByteArrayView file, QStringView marker)
{
    for (const QString& line : platform::decodeCp936Lines(file)) {
        // The marker counts only when it lies wholly within the first 12 characters.
        if (QStringView(line).left(12).contains(marker))
            return line;
    }
    return {};
}

std::set<QString> keysOffered(QByteArrayView file)
{
    std::set<QString> keys;
    for (const QString& line : platform::decodeCp936Lines(file)) {
        const qsizetype headwordEnd = line.indexOf(u"2]");
        if (headwordEnd >= 0)
            keys.insert(line.left(headwordEnd));
        // Every line offers its first three characters, or the whole line when it is shorter.
        keys.insert(line.left(3));
        // Searching again from at + 1 visits overlapping pairs inside runs of blanks, so " a
        // a)b<br>" offers both " a)b" and "a)b". The test end > at + 2 drops empty keys.
        for (qsizetype at = line.indexOf(u"  "); at >= 0; at = line.indexOf(u"  ", at + 1)) {
            const qsizetype end = line.indexOf(u"<br>", at);
            if (end > at + 2)
                keys.insert(line.mid(at + 2, end - at - 2));
        }
    }
    return keys;
}

} // namespace plain_scan
