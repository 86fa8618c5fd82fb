// The lookups against the data files the build writes into the program folder, with a lesson the
// program ships.

#include "dictionary/bar_lookups.h"
#include "dictionary/character_dictionary.h"
#include "dictionary/word_entry_lookup.h"
#include "platform/cp936.h"
#include "platform/program_state.h"

#include "build_paths.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace
{

// Read once when the test program starts; every test here reads the tables and lessons the build
// wrote into this folder.
const QString kProgramFolder = build_paths::programFolder();

TEST(SampleData, EveryEnglishWordOfTheFirstLessonHasAnEntry)
{
    const auto lesson = platform::readCp936Lines(kProgramFolder + QStringLiteral("/DATA/第一课 问候.txt"));
    ASSERT_TRUE(lesson.has_value());
    // The lookup switch is program-wide state, so it is set before the first lookup and stays set
    // for every later test in the same process.
    platform::program::ignoreCaseLookup = true;
    QSet<QString> checked;
    QStringList missing;
    // Matches runs of ASCII letters only: "don't" gives "don" and "t", and digits or Chinese end a
    // word.
    static const QRegularExpression englishWord(QStringLiteral("[A-Za-z]+"));
    for (const QString& line : *lesson) {
        for (const auto& match : englishWord.globalMatch(line)) {
            const QString word = match.captured();
            // Words are deduplicated by their lowercase form, so "Hello" and "hello" are looked up
            // once, in the spelling met first.
            if (checked.contains(word.toLower()))
                continue;
            checked.insert(word.toLower());
            if (dictionary::englishForBar(word, kProgramFolder).explanation ==
                dictionary::word_entry_lookup::kNothingFound)
                missing << word;
        }
    }
    // Without this floor, an unreadable or empty lesson would pass with an empty missing list.
    EXPECT_GT(checked.size(), 20);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

TEST(SampleData, EveryChineseCharacterOfTheLessonsHasAnEntry)
{
    QSet<QChar> characters;
    // Every .txt and .htm file under DATA, at any depth, is read as code page 936; the assertion
    // stops the test at the first file that cannot be read.
    QDirIterator lessons(kProgramFolder + QStringLiteral("/DATA"),
                         {QStringLiteral("*.txt"), QStringLiteral("*.htm")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (lessons.hasNext()) {
        const auto lines = platform::readCp936Lines(lessons.next());
        ASSERT_TRUE(lines.has_value());
        for (const QString& line : *lines)
            for (const QChar ch : line)
                if (ch.script() == QChar::Script_Han)
                    characters.insert(ch);
    }
    EXPECT_GT(characters.size(), 100);
    QString missing;
    for (const QChar ch : characters) {
        const std::optional<QString> entry = dictionary::lookupCharacter(QString(ch), kProgramFolder);
        // A character counts as missing when it has no entry, or when the entry text does not
        // contain the character itself.
        if (!entry || !entry->contains(QString(ch)))
            missing += ch;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.toStdString();
}

TEST(SampleData, ChineseCharacterHasPinyin)
{
    const QString pinyin = dictionary::pinyinForBar(QStringLiteral("上"), kProgramFolder);
    // The bar line opens with a space, then the character, a dot, its reading and a dot.
    EXPECT_TRUE(pinyin.startsWith(QStringLiteral(" 上.shàng."))) << pinyin.toStdString();
}

} // namespace
