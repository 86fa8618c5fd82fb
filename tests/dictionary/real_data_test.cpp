// The lookups against the real-size tables the build makes from CC-CEDICT, when the set-up could fetch it (the
// program folder then holds the data's attribution file).

#include "dictionary/bar_lookups.h"
#include "dictionary/character_dictionary.h"
#include "platform/program_state.h"

#include "build_paths.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kProgramFolder = build_paths::programFolder();

class RealData : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(kProgramFolder + QStringLiteral("/数据来源.txt")))
            GTEST_SKIP() << "the program folder holds the sample tables only";
        program::ignoreCaseLookup = true;
    }
};

TEST_F(RealData, CommonWordsAndCharactersAreFound)
{
    EXPECT_TRUE(lookup::pinyinForBar(QStringLiteral("中"), kProgramFolder).contains(QStringLiteral("zhōng")));
    EXPECT_TRUE(lookup::pinyinForBar(QStringLiteral("学习"), kProgramFolder).contains(QStringLiteral("xué xí")));
    EXPECT_TRUE(lookup::englishForBar(QStringLiteral("Apple"), kProgramFolder).explanation.contains(QStringLiteral("苹果")));
}

TEST_F(RealData, AnyCharacterHasItsDictionaryEntry)
{
    const std::optional<QString> eagle = lookup::lookupCharacter(QStringLiteral("鹰"), kProgramFolder);
    ASSERT_TRUE(eagle.has_value());
    EXPECT_TRUE(eagle->contains(QStringLiteral("yīng"))) << eagle->toStdString();
    EXPECT_TRUE(eagle->contains(QStringLiteral("eagle"))) << eagle->toStdString();
}

TEST_F(RealData, WordsOfAnEnglishTextHaveEntriesWithPhonetics)
{
    // Words of an ordinary English paragraph, none of them in the hand-written sample table.
    const QStringList words = {QStringLiteral("forest"), QStringLiteral("river"),  QStringLiteral("mountain"),
                               QStringLiteral("travel"),  QStringLiteral("village"), QStringLiteral("bridge"),
                               QStringLiteral("quickly"), QStringLiteral("window"), QStringLiteral("kitchen"),
                               QStringLiteral("garden")};
    for (const QString& word : words) {
        const lookup::EnglishBarResult found = lookup::englishForBar(word, kProgramFolder);
        EXPECT_NE(found.explanation.trimmed(), QString()) << word.toStdString();
        EXPECT_NE(found.phonetic, QString()) << word.toStdString();
    }
}

} // namespace
