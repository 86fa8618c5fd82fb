// The pinyin lookup over a real coded pinyin file.

#include "dictionary/pinyin_lookup.h"
#include "dictionary/word_entry_lookup.h"
#include "tests/dictionary/data_folder.h"

#include <gtest/gtest.h>

using dictionary::pinyin_lookup::findPinyin;

namespace
{

// One raw pinyin line: a run for the character, then a run for each word, each shaped
// "/text.pinyin.". DataFolder::pinyinLine turns it into a file line.
const QString kZhongLine = QStringLiteral("/中.zhōng./中国.zhōng guó./中文.zhōng wén.");

TEST(PinyinLookup, FindsCharactersAndWordsInTheirFirstLine)
{
    DataFolder folder;
    // The second "/中." line checks that only a character's first line is read. The 好 line ends in
    // a run with no pinyin.
    folder.write(QStringLiteral("pinyin.txt"),
                 {DataFolder::pinyinLine(kZhongLine), DataFolder::pinyinLine(QStringLiteral("/中.second.")),
                  DataFolder::pinyinLine(QStringLiteral("/好.hǎo./好人."))});
    const QString path = folder.file(QStringLiteral("pinyin.txt"));
    // A character's answer is its whole line with each '/' shown as a blank, so "/中.zhōng./中国…"
    // becomes " 中.zhōng. 中国…".
    const QString wholeLine = QString(kZhongLine).replace(QLatin1Char('/'), QLatin1Char(' '));

    const struct {
        QString word;
        QString pinyin;
    } cases[] = {
        {QStringLiteral("中"), wholeLine},                           // a character: its whole line
        {QStringLiteral("中国"), QStringLiteral("中国.zhōng guó.")}, // a word: its run
        {QStringLiteral("中文"), QStringLiteral("中文.zhōng wén.")}, // the line's last run
        {QStringLiteral("中间"), wholeLine},                         // not in its line: the whole line
        {QStringLiteral("中国人"), wholeLine},
        {QStringLiteral("好人"), QString()}, // run at the very end without pinyin
        {QStringLiteral("我"), QString()},   // no line
        {QStringLiteral("我们"), QString()},
        {QString(), QString()},
    };
    // Words not among their line's runs, such as 中间 and 中国人, fall back to the first character's
    // whole line. A character with no line, and the empty word, give a null string.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        EXPECT_EQ(findPinyin(c.word, path), c.pinyin);
    }
}

TEST(PinyinLookup, MissingFileFindsNothingAndStartClearsTheCancelRequest)
{
    DataFolder folder;
    EXPECT_EQ(findPinyin(QStringLiteral("中"), folder.file(QStringLiteral("missing.txt"))), QString());

    folder.write(QStringLiteral("pinyin.txt"), {DataFolder::pinyinLine(kZhongLine)});
    // The cancel flag is set before the call. The lookup must still answer, and must leave the
    // flag cleared.
    dictionary::word_entry_lookup::lookupCancelFlag = true;
    EXPECT_EQ(findPinyin(QStringLiteral("中国"), folder.file(QStringLiteral("pinyin.txt"))),
              QStringLiteral("中国.zhōng guó."));
    EXPECT_FALSE(dictionary::word_entry_lookup::lookupCancelFlag);
}

} // namespace
