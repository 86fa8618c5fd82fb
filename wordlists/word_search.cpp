/*
 * Runs the four word-list searches over held entries and builds the status text shown with each.
 * The three scans that need the phonetic split go through forEachPhoneticEntry, which passes each
 * entry with the index where its phonetic part starts. A matching entry is split into headword and
 * explanation, and matches are numbered from 1 in the order found. The exact word search walks the
 * entries itself and stops at its first match.
 */
#include "wordlists/word_search.h"

#include "ciphers/word_bank_line.h"
#include "wordlists/entry_scan.h"

namespace wordlists
{

namespace
{

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kQuotedQueryLength = 8;

// Prefixes text with its match number in angle brackets: numbered(3, "cat") gives "<3>cat".
QString numbered(int n, const QString& text)
{
    return u'<' + QString::number(n) + u'>' + text;
}

/// The query as the status quotes it: its first 8 characters and "..." when it is longer.
QString quotedQuery(const QString& q)
{
    return q.size() > kQuotedQueryLength ? q.left(kQuotedQueryLength) + QStringLiteral("...") : q;
}

} // namespace

ResultLines findPhoneticContaining(const platform::HeldLines& entries, const QString& query)
{
    ResultLines result;
    if (query.isEmpty())
        return result;
    EntryParts parts;
    forEachPhoneticEntry(entries, [&](QStringView entry, qsizetype phoneticStart) {
        if (!entry.mid(phoneticStart).contains(query))
            return;
        splitEntry(entry, parts);
        // The number comes from the lines already collected, so the first match is <1> and the
        // second is <2>.
        result.lines << numbered(result.count() + 1, parts.headword) + kCrLf + parts.explanation;
    });
    return result;
}

QString findPhoneticExact(const platform::HeldLines& entries, const QString& query, int& hits)
{
    // hits is reset before the empty-query check, so an empty query reports 0.
    hits = 0;
    QString text;
    if (query.isEmpty())
        return text;
    EntryParts parts;
    forEachPhoneticEntry(entries, [&](QStringView entry, qsizetype phoneticStart) {
        if (entry.mid(phoneticStart) != query)
            return;
        splitEntry(entry, parts);
        text += numbered(++hits, parts.headword) + kCrLf + parts.explanation + kCrLf;
    });
    return text;
}

ResultLines findWordContaining(const platform::HeldLines& entries, const QString& query, int& longestHeadword)
{
    ResultLines result;
    if (query.isEmpty())
        return result;
    EntryParts parts;
    forEachPhoneticEntry(entries, [&](QStringView entry, qsizetype phoneticStart) {
        if (!entry.left(phoneticStart).contains(query))
            return;
        splitEntry(entry, parts);
        result.lines << numbered(result.count() + 1, parts.headword) + QStringLiteral("   ") + kCrLf +
                            parts.explanation;
        // This only raises longestHeadword and never resets it, so the caller sets its starting
        // value.
        longestHeadword = std::max(longestHeadword, int(parts.headword.size()));
    });
    return result;
}

ExactWordResult findWordExact(const platform::HeldLines& entries, const QString& query)
{
    ExactWordResult result;
    if (query.isEmpty())
        return result;
    // This is set before the scan, so a result with found false still carries the five-blank
    // explanation.
    result.parts.explanation = kNotFoundExplanation;
    // The loop starts at index 1, so entries[0] is never compared.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const QStringView entry(entries.at(i));
        // A first-character test rejects most entries cheaply. query.front() is valid here because
        // the query is not empty.
        if (entry.isEmpty() || entry.front() != query.front())
            continue;
        const qsizetype headwordEnd = entry.indexOf(ciphers::kHeadwordEnd);
        // The headword must end exactly at query's length. For query "cat", a "cats" headword ends
        // at 4 and is skipped, and a missing headword end gives -1, which never matches.
        if (headwordEnd != query.size() || entry.left(headwordEnd) != query)
            continue;
        result.found = true;
        splitEntry(entry, result.parts);
        return result;
    }
    return result;
}

QString wordContainsStatus(const QString& q, int hits)
{
    return QStringLiteral("单词、解析索引 包含查找 [ ") + quotedQuery(q) + QStringLiteral(" ] 有 ") +
           QString::number(hits) + QStringLiteral("个 ");
}

QString wordExactStatus(const QString& q)
{
    return QStringLiteral("单词、解析索引 精确查找 [ ") + quotedQuery(q) + QStringLiteral(" ] ");
}

QString phoneticContainsStatus(int hits)
{
    return QStringLiteral("音标索引 包含音标查找有 ") + QString::number(hits) + QStringLiteral("个 ");
}

QString phoneticExactStatus(int hits)
{
    return QStringLiteral("音标索引 精确查找有") + QString::number(hits) + QStringLiteral("个 ");
}

} // namespace wordlists
