#include "dictionary/word_entry_lookup.h"

#include "dictionary/indexed_data_file.h"
#include "dictionary/lookup_indexes.h"

namespace dictionary::word_entry_lookup
{

namespace
{

const QString kHeadwordEnd = QStringLiteral("2]");
const QString kPhoneticStart = QStringLiteral("3[");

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
    const qsizetype headwordEnd = line.indexOf(kHeadwordEnd);
    const qsizetype phoneticStart = line.indexOf(kPhoneticStart);
    if (line.isEmpty() || headwordEnd < 0 || phoneticStart < 0)
        return;
    foundPhonetic = line.mid(phoneticStart + 2).toString();
    const qsizetype explanationStart = headwordEnd + 2;
    if (phoneticStart >= explanationStart)
        foundExplanation = line.mid(explanationStart, phoneticStart - explanationStart).toString();
}

} // namespace dictionary::word_entry_lookup
