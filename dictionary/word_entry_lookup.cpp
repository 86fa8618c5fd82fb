/*
 * Looks coded headwords up in dictionary files through one process-wide cache of indexes, keyed by
 * path. The first at() for a path builds that path's index, and building it is all prepareIndex
 * does. findWordEntry resets the shared results, then passes the matching line to splitWordEntry.
 */
#include "dictionary/word_entry_lookup.h"

#include "ciphers/word_bank_line.h"
#include "dictionary/indexed_data_file.h"
#include "dictionary/lookup_indexes.h"

namespace dictionary::word_entry_lookup
{

namespace
{

IndexedDataFiles<WordEntryIndex>& dictionaries()
{
    static IndexedDataFiles<WordEntryIndex> files;
    return files;
}

} // namespace

QString findWordEntry(const QString& code, const QString& path)
{
    foundExplanation.clear();
    foundPhonetic.clear();
    if (code.isEmpty())
        return {};
    // Set before the lookup, so an unreadable file or an absent headword leaves five blanks; only
    // an empty code leaves it empty.
    foundExplanation = kNothingFound;
    lookupCancelFlag = false;

    const auto index = dictionaries().at(path);
    if (!index)
        return {};
    const QString line = index->entryLine(code);
    if (line.isNull())
        return {};
    splitWordEntry(line);
    return foundExplanation;
}

void prepareIndex(const QString& path)
{
    dictionaries().at(path);
}

void splitWordEntry(QStringView line)
{
    const std::optional<ciphers::WordBankParts> parts = ciphers::splitWordBankLine(line);
    if (!parts)
        return;
    foundPhonetic = parts->phonetic.toString();
    if (!parts->phoneticFirst)
        foundExplanation = parts->explanation.toString();
}

} // namespace dictionary::word_entry_lookup
