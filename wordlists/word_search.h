#pragma once
// The word-list searches over a loaded bank: by word or explanation, and by phonetic transcription, each
// containing or exact. Every test is an exact, case-sensitive character comparison on the raw entry. A
// search is one pass over the bank in memory; every line of the bank is examined.

#include "wordlists/course_bank.h"
#include "wordlists/word_listing.h"

#include <QString>
#include <QStringList>

namespace wordlists
{

/// Entries whose phonetic part (from "3[" to the end) contains query, as "<k>headword" CR LF explanation.
/// An empty query finds nothing.
ResultLines findPhoneticContaining(const platform::HeldLines& entries, const QString& query);

/// Every entry whose phonetic part equals query ("3[" and the phonetic), as "<k>headword" CR LF explanation
/// CR LF, one after the other. hits receives their number.
QString findPhoneticExact(const platform::HeldLines& entries, const QString& query, int& hits);

/// Entries whose word part (before "3[") contains query, as "<k>headword   " CR LF explanation;
/// longestHeadword is raised to the longest headword found.
ResultLines findWordContaining(const platform::HeldLines& entries, const QString& query,
                               int& longestHeadword);

/// What the exact word search found.
struct ExactWordResult {
    bool found = false;
    EntryParts parts; // explanation five blanks when nothing was found or the entry could not be split
};
/// The first entry whose headword equals query.
ExactWordResult findWordExact(const platform::HeldLines& entries, const QString& query);

/// The explanation shown for a word that is not found: five blanks.
inline const QString kNotFoundExplanation = QStringLiteral("     ");
/// What the result box shows while a scan runs.
inline const QString kSearchingText = QStringLiteral("自由扩大词汇量  [ 正在搜索... ]");

/// The status lines of the searches; q is the word box's text as typed.
QString wordContainsStatus(const QString& q, int hits);
QString wordExactStatus(const QString& q);
QString phoneticContainsStatus(int hits);
QString phoneticExactStatus(int hits);

} // namespace wordlists
