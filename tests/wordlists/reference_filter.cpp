/*
 * Builds the filter window's word and character reports by growing one "seen" string and rewriting
 * it as each word or character comes by. scanLines sends character reports to charScan and the
 * others to wordScan. wordScan splits each lowercased line at non-word characters, records each
 * new word as " word " in the seen string and, for frequency reports, appends "~" to that entry on
 * each repeat. Word reports list new words as they come; length reports gather them into length
 * buckets that "@@@" markers later number. Both frequency reports turn the seen string's line
 * breaks into "#" and let buildFrequencyTable count the "~" marks.
 */
#include "reference_filter.h"

#include "platform/ansi_code.h"

#include <algorithm>

namespace reference
{

namespace
{

using wordlists::ReportKind;
using wordlists::ReportTexts;

const QString kCrLf = QStringLiteral("\r\n");

// Only ASCII letters, "_" and the apostrophe continue a word; digits, Chinese and every other
// character end one.
bool isWordChar(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'\'';
}

// A negative platform::ansiCode value is what marks a character as two-byte here.
bool isTwoByte(QChar ch)
{
    return platform::ansiCode(ch) < 0;
}

// The exclusion set as listed with the scans (ASCII marks left out: they are one byte anyway).
bool isExcluded(QChar ch)
{
    static const QString marks =
        QStringLiteral("，。：《》！＠＃￥％…×（）＋＼√━ōóǒòāáǎàīíǐìūúǔùēéěèǚ、“；’”｜【】？—"
                       "０１２３４５６７８９");
    const char16_t c = ch.unicode();
    // Full-width a to z (FF41 to FF5A) and A to Z (FF21 to FF3A) are excluded by range, the rest
    // by the marks string.
    return (c >= 0xFF41 && c <= 0xFF5A) || (c >= 0xFF21 && c <= 0xFF3A) || marks.contains(ch);
}

bool isCounted(QChar ch)
{
    // U+3000, the ideographic space, is two-byte but never counted.
    return isTwoByte(ch) && ch.unicode() != 0x3000 && !isExcluded(ch);
}

QString trimBlanks(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Reads a "#"-separated seen list: each piece up to and including its "#" holds an item before its
// first "~" and one more "~" per repeat, so " cat ~~#" gives "cat" with frequency 3. A piece with
// no "~", or with "~" first, has no item and gives no row. Rows run from the highest frequency
// down, in first-seen order within one frequency, numbered across the whole table.
QString buildFrequencyTable(const QString& text, QString& counter)
{
    // Blank-only input returns an empty table and leaves the counter as it was.
    if (trimBlanks(text).isEmpty())
        return {};
    struct Segment {
        bool hasItem = false;
        QString item;
        int frequency = 1;
    };
    QList<Segment> segments;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'#')
            continue;
        // Text after the last "#" never forms a piece.
        const QString piece = text.mid(start, i - start + 1);
        start = i + 1;
        Segment segment;
        const qsizetype tilde = piece.indexOf(u'~');
        if (tilde > 0) {
            segment.hasItem = true;
            segment.item = trimBlanks(piece.left(tilde));
        }
        // Each "~" in the piece counts, not only those after the item.
        segment.frequency = 1 + int(piece.count(u'~'));
        segments.append(segment);
    }
    int max = 0;
    for (const Segment& segment : segments)
        max = std::max(max, segment.frequency);
    int r = 0;
    QString rows;
    for (int f = max; f >= 1; --f) {
        for (Segment& segment : segments) {
            // The rename is written back into the segment, so it holds for every later pass of the
            // outer loop too.
            if (segment.item == u"i")
                segment.item = QStringLiteral("I");
            if (segment.hasItem && segment.frequency == f)
                rows += QString::number(++r) + QStringLiteral(". ") + segment.item + QStringLiteral("  ") +
                        QString::number(f) + kCrLf;
        }
    }
    // The counter is a blank followed by the number of rows written.
    counter = u' ' + QString::number(r);
    return QStringLiteral("序号   词   出现次数(频率)") + kCrLf + rows;
}

ReportTexts wordScan(ReportKind kind, const QStringList& lines)
{
    // Starts with the empty key "  " in place, so the empty run between two separators in a row is
    // never taken for a new word.
    QString seen = QStringLiteral("  ") + kCrLf;
    qint64 n = 0;
    qint64 total = 0;
    QString wordList;
    QStringList buckets(501);
    for (const QString& fileLine : lines) {
        // The trailing "@" closes the line's last word without counting in total.
        const QString line = fileLine.toLower() + u'@';
        QString pending;
        for (QChar ch : line) {
            // Each character is added first and dropped again if it ends the word, so pending
            // holds only the word's letters.
            pending += ch;
            if (isWordChar(ch))
                continue;
            pending.chop(1);
            // The blanks around the key keep " cat " from matching inside " concat ".
            const QString key = u' ' + pending + u' ';
            if (ch != u'@')
                ++total;
            // A repeat turns " cat " into " cat ~" in place; the key still matches, so the next
            // repeat makes " cat ~~".
            if (kind == ReportKind::WordFrequency && seen.contains(key) && key != u"  ")
                seen.replace(key, key + u'~');
            // After the "~" is added the key is still present, so a repeat is never added as a new
            // entry.
            if (!seen.contains(key)) {
                ++n;
                seen += key + kCrLf;
                if (kind == ReportKind::Words) {
                    wordList += QString::number(n) + QStringLiteral(") ") + pending + kCrLf;
                } else {
                    const QString word = pending == u"i" ? QStringLiteral("I") : pending;
                    // Words longer than 500 letters still count in n but have no bucket.
                    if (word.size() <= 500)
                        buckets[word.size()] += QStringLiteral("@@@") + word;
                }
            }
            pending.clear();
        }
    }

    ReportTexts report;
    if (kind == ReportKind::Words) {
        report.counter = QString::number(n);
        report.left = QStringLiteral("总单词(汉字)数(含标点与空格):") + QString::number(total) +
                      QStringLiteral("个,") + kCrLf + QStringLiteral("不重复的单词: ") + QString::number(n) +
                      QStringLiteral("个。") + kCrLf + wordList;
        return report;
    }
    // Joining puts the buckets in length order, shortest first, each keeping its words in
    // first-seen order.
    QString joined = buckets.join(u' ');
    qint64 k = 0;
    for (qsizetype at = joined.indexOf(QStringLiteral("@@@")); at >= 0;
         at = joined.indexOf(QStringLiteral("@@@"), at)) {
        const QString number = kCrLf + QString::number(++k) + QStringLiteral(") ");
        joined.replace(at, 3, number);
        // Moving past the inserted number keeps the next search from starting inside the text just
        // written.
        at += number.size();
    }
    const QString firstHeader = kind == ReportKind::WordsByLength
                                    ? QStringLiteral("总单词(汉字)数(含标点与空格):")
                                    : QStringLiteral("总词数(含标点与空格):");
    report.left = firstHeader + QString::number(total) + QStringLiteral("个,") + kCrLf +
                  QStringLiteral("不重复的单词+排序: ") + QString::number(n) + QStringLiteral("个。") +
                  joined;
    if (kind == ReportKind::WordsByLength) {
        report.counter = QString::number(n);
    } else {
        // Each entry ends in a line break, so each becomes a "#"-ended piece for the table.
        seen.replace(kCrLf, QStringLiteral("#"));
        report.right = buildFrequencyTable(seen, report.counter);
    }
    return report;
}

ReportTexts charScan(ReportKind kind, const QStringList& lines)
{
    QString seen = QStringLiteral("  ") + kCrLf;
    qint64 count = 0;
    QString charList;
    for (const QString& line : lines) {
        for (QChar ch : line) {
            if (kind == ReportKind::Characters) {
                // Each counted character is listed once, in first-seen order; seen here holds bare
                // characters.
                if (!isCounted(ch) || seen.contains(ch))
                    continue;
                ++count;
                charList += QString::number(count) + QStringLiteral(". ") + ch + kCrLf;
                seen += ch;
            } else {
                // Excluded characters are skipped before either the repeat check or the new-entry
                // check.
                if (isExcluded(ch))
                    continue;
                // The replace adds "~" after every place the character already stands in the seen
                // string.
                if (isTwoByte(ch) && ch.unicode() != 0x3000 && seen.contains(ch))
                    seen.replace(ch, QString(ch) + u'~');
                if (isCounted(ch) && !seen.contains(ch)) {
                    ++count;
                    // The line break after each new character becomes the "#" that ends its piece.
                    seen += ch + kCrLf;
                }
            }
        }
    }
    ReportTexts report;
    if (kind == ReportKind::Characters) {
        report.counter = QString::number(count);
        report.right = QStringLiteral("不重复汉字数:") + QString::number(count) + QStringLiteral("个 ") +
                       kCrLf + charList;
    } else {
        seen.replace(kCrLf, QStringLiteral("#"));
        report.right = buildFrequencyTable(seen, report.counter);
    }
    return report;
}

} // namespace

ReportTexts scanLines(ReportKind kind, const QStringList& lines)
{
    // isCharacterReport alone picks the scan; every kind it rejects goes to wordScan.
    return wordlists::isCharacterReport(kind) ? charScan(kind, lines) : wordScan(kind, lines);
}

} // namespace reference
