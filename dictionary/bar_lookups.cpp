/*
 * Answers the bar's lookups from data files in the given program folder: pinyin from the pinyin
 * file, and English explanations and phonetics from the dictionary file.
 */
#include "dictionary/bar_lookups.h"

#include "ciphers/headword_coder.h"
#include "dictionary/data_file_names.h"
#include "dictionary/english_spellings.h"
#include "dictionary/pinyin_lookup.h"
#include "dictionary/word_entry_lookup.h"
#include "platform/program_state.h"

namespace dictionary
{

QString pinyinForBar(const QString& text, const QString& programFolder)
{
    return pinyin_lookup::findPinyin(text, programFolder + u'/' + kPinyinFileName);
}

EnglishBarResult englishForBar(const QString& text, const QString& programFolder)
{
    return englishEntry(text, platform::program::ignoreCaseLookup, programFolder);
}

EnglishBarResult englishEntry(const QString& text, bool ignoreCase, const QString& programFolder)
{
    // The word is lowered only when ignoreCase is set. Apostrophes and blanks are then made plain
    // and hyphens put in stored form before encoding.
    const QString word =
        ciphers::withStoredHyphens(withPlainBlanks(withPlainApostrophes(ignoreCase ? text.toLower() : text)));
    const QString path = programFolder + u'/' + kDictionaryFileName;
    word_entry_lookup::findWordEntry(ciphers::encodeHeadword(word), path);
    // A miss retries once with the possessive's owner, when there is one, and the retry's result
    // stands either way.
    if (word_entry_lookup::foundExplanation == word_entry_lookup::kNothingFound) {
        if (const QString owner = possessiveOwner(word); !owner.isEmpty())
            word_entry_lookup::findWordEntry(ciphers::encodeHeadword(owner), path);
    }
    // One line holds the whole result, so the senses stand side by side.
    QString explanation = word_entry_lookup::foundExplanation;
    explanation.replace(QStringLiteral("]]"), QStringLiteral(";"));
    // Both fields are read from word_entry_lookup's shared results, so they hold the last
    // findWordEntry call's answer.
    return {explanation, word_entry_lookup::foundPhonetic};
}

} // namespace dictionary
