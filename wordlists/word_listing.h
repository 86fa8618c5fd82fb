#pragma once
// Listings of a loaded bank by part of speech, by headword length or by both, numbered, with or without
// explanations, and the regrouping of a part-of-speech listing by word length. A listing is one pass over
// the bank in memory; every line of the bank is examined, however many there are.

#include "platform/held_lines.h"

#include <QString>
#include <QStringList>

namespace wordlists
{

/// The part-of-speech items of the listing panel, in list order.
QStringList partOfSpeechItems();
/// The key an item stands for: its text before the first "(" ("adj." for "adj.(形容词)").
QString partOfSpeechKey(const QString& item);
/// The length items "1(个字母)" to "36(个字母)".
QStringList lengthItems();
/// The length a length box text asks for: the whole part of the decimal number it begins with; 0 when
/// that is below 1 or above 100, or the text begins with no number.
int requestedLength(const QString& text);

/// The result of a listing or a search. lines[0] is always empty, so joining them with CR LF gives a text
/// that begins with CR LF.
struct ResultLines {
    QStringList lines{QString()};
    int count() const { return int(lines.size() - 1); }
    QString joined() const;
};

/// Entries (slots 1..n of a bank) whose text before "3[" contains key ("*." lists every entry), as
/// "<n>headword   " with CR LF and the explanation after it when withExplanation. longestHeadword is raised
/// to the longest headword listed.
ResultLines listByPartOfSpeech(const platform::HeldLines& entries, const QString& key, bool withExplanation,
                               int& longestHeadword);

/// Entries whose headword has length characters and, when key is not empty, whose text before "3[" contains
/// key ("*." lets every entry through), as "<n>headword" with CR LF and the explanation when withExplanation.
ResultLines listByLength(const platform::HeldLines& entries, int length, const QString& key,
                         bool withExplanation);

/// A part-of-speech listing regrouped by word length, shortest first, numbers dropped; each group ends in an
/// empty line, and a length without words shows as one empty line, up to longestHeadword.
QString sortByLength(const ResultLines& listing, int longestHeadword, bool withExplanation);

/// The status lines of the listings, quoting the boxes' texts.
QString partOfSpeechStatus(const QString& partOfSpeechText, int count);
QString lengthStatus(const QString& lengthText, int count);
QString partOfSpeechAndLengthStatus(const QString& partOfSpeechText, const QString& lengthText, int count);

/// A headword as listed: "Ms", "Mr", "Mrs" and "Dr" get their ".".
QString listedHeadword(const QString& headword);

} // namespace wordlists
