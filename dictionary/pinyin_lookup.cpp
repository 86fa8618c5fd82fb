/*
 * Looks up pinyin through one shared set of indexed pinyin files. prepareIndex and findPinyin both
 * go through pinyinFiles().at(path), so whichever call comes first for a path builds its index and
 * later calls reuse it.
 */
#include "dictionary/pinyin_lookup.h"

#include "ciphers/pinyin_line_decoder.h"
#include "dictionary/indexed_data_file.h"
#include "dictionary/lookup_indexes.h"
#include "dictionary/word_entry_lookup.h"

namespace dictionary::pinyin_lookup
{

namespace
{

IndexedDataFiles<PinyinIndex>& pinyinFiles()
{
    static IndexedDataFiles<PinyinIndex> files;
    return files;
}

QString slashesAsBlanks(QString text)
{
    return text.replace(QLatin1Char('/'), QLatin1Char(' '));
}

} // namespace

void prepareIndex(const QString& path)
{
    pinyinFiles().at(path);
}

QString findPinyin(const QString& word, const QString& path)
{
    if (word.isEmpty())
        return {};
    const auto index = pinyinFiles().at(path);
    if (!index)
        return {};
    word_entry_lookup::lookupCancelFlag = false;

    const QString key = QLatin1Char('/') + word.at(0) + QLatin1Char('.');
    const QString line = index->lineOf(key);
    const QString decoded = line.isNull() ? QString() : ciphers::decodePinyinLine(line);

    if (word.size() == 1)
        return slashesAsBlanks(ciphers::decodePinyinLine(decoded));

    // Example: for the word "好人" the run is "/好人."; in the decoded line "/好.hao./好人.hao ren." the
    // pinyin starts after that run's ".", the next "." ends it, and mid from runStart + 1 returns
    // "好人.hao ren.".
    const QString run = QLatin1Char('/') + word + QLatin1Char('.');
    const qsizetype runStart = decoded.indexOf(run);
    if (runStart < 0)
        return slashesAsBlanks(decoded);
    // The pinyin starts right after the run's "." and ends at the next ".".
    const qsizetype pinyinStart = runStart + run.size();
    if (pinyinStart + 1 >= decoded.size())
        return {};
    const qsizetype pinyinEnd = decoded.indexOf(QLatin1Char('.'), pinyinStart + 1);
    const qsizetype runEnd = pinyinEnd < 0 ? pinyinStart + 1 : pinyinEnd + 1;
    return decoded.mid(runStart + 1, runEnd - runStart - 1);
}

} // namespace dictionary::pinyin_lookup
