#pragma once
// word_entry_lookup: the English entry lookup in the combined dictionary "easydic2.txt". Each line is a
// WordBankEntry: coded headword, "2]", explanation ("]]" between senses), "3[", phonetic in the
// phonetic font's codes; only the first "2]" and the first "3[" of a line count.

#include <QString>
#include <QStringView>

namespace dictionary::word_entry_lookup
{

/// Explanation found by the last findWordEntry: "" after an empty query; five blanks when nothing
/// was found or the matching line could not be split.
inline QString foundExplanation;
/// Phonetic part found by the last findWordEntry; "" otherwise.
inline QString foundPhonetic;
/// A caller's request to end a running English scan; findWordEntry and findPinyin clear it when they
/// start. Lookups run in memory and finish before anything else can run, so the request only ever
/// meets a finished scan.
inline bool lookupCancelFlag = false;

/// The explanation that foundExplanation holds while nothing is found.
inline const QString kNothingFound = QStringLiteral("     ");

/// Looks the coded headword up in the dictionary file at path: the first line, in file order, whose
/// headword equals code exactly. Returns the explanation (foundExplanation) of that line, or ""
/// when there is none or the file cannot be read. Sets foundExplanation and foundPhonetic.
QString findWordEntry(const QString& code, const QString& path);

/// Sets foundExplanation to the text between the first "2]" and the first "3[" and foundPhonetic to
/// the text after the first "3["; changes nothing when the line is empty or lacks either marker,
/// and keeps the explanation when "3[" stands before "2]".
void splitWordEntry(QStringView line);

/// Reads and indexes the dictionary at path now, so the first lookup finds it ready. Safe on any thread.
void prepareIndex(const QString& path);

} // namespace dictionary::word_entry_lookup
