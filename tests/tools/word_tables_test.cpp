/*
 * Checks the line tables the tool writes. Dictionary lines are a coded headword followed by
 * numbered fields, and course bank lines have headwords that decode with the course set. Sentence
 * lines start with a key index and hold the coded key. Each row that cannot be written faithfully
 * gives an error naming its source line. Hyphens in dictionary headwords are stored as U+2010
 * before coding, because a plain - codes as a letter.
 */
#include "tools/word_tables.h"

#include "ciphers/headword_coder.h"

#include <gtest/gtest.h>

namespace
{

using tools::TableRow;

// Numbers the rows from 1, in order, as if each one were a line of a source file.
QList<TableRow> rows(std::initializer_list<QStringList> fields)
{
    QList<TableRow> result;
    int line = 1;
    for (const QStringList& row : fields)
        result.append({line++, row});
    return result;
}

TEST(WordTables, DictionaryLinesAreCodedEntries)
{
    const auto generated = tools::dictionaryLines(
        rows({{"shop", QStringLiteral("商店]]车间"), "FCp"}, {"go", QStringLiteral("去")}, {"be", "", ""}}));
    ASSERT_TRUE(generated.errors.isEmpty()) << generated.errors.join(u'\n').toStdString();
    // After the headword, the second field follows 2] and the third follows 3[. A row with two
    // columns has no 3[ part, while an empty third field still writes its mark.
    EXPECT_EQ(generated.lines, QStringList({QString::fromUtf16(u"=,\x02-2]商店]]车间3[FCp"),
                                            ciphers::encodeHeadword(u"go") + QStringLiteral("2]去"),
                                            ciphers::encodeHeadword(u"be") + QStringLiteral("2]3[")}));
}

TEST(WordTables, PhrasesAndHyphenatedWordsReadBackFromTheDictionary)
{
    const auto generated = tools::dictionaryLines(rows({{"give up", QStringLiteral("放弃")},
                                                        {"well-known", QStringLiteral("著名的")},
                                                        {"mother-in-law", QStringLiteral("岳母")}}));
    ASSERT_TRUE(generated.errors.isEmpty()) << generated.errors.join(u'\n').toStdString();
    // Spaces stay as typed, while each typed hyphen is stored as U+2010 before coding.
    const struct {
        const char16_t* typed;
        const char16_t* stored;
    } cases[] = {
        {u"give up", u"give up"},
        {u"well-known", u"well\u2010known"},
        {u"mother-in-law", u"mother\u2010in\u2010law"},
    };
    ASSERT_EQ(generated.lines.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString& line = generated.lines[i];
        // The coded headword is everything before the first 2].
        const QStringView coded = QStringView(line).first(line.indexOf(QStringLiteral("2]")));
        EXPECT_EQ(ciphers::decodeDictHeadword(coded), QString::fromUtf16(cases[i].stored)) << i;
        EXPECT_EQ(coded,
                  ciphers::encodeHeadword(ciphers::withStoredHyphens(QString::fromUtf16(cases[i].typed))));
    }
    // A "-" coded as it stands is the code of a letter: "well-known" would be stored as "wellsknown".
    EXPECT_EQ(ciphers::encodeHeadword(u"well-known"), ciphers::encodeHeadword(u"wellsknown"));
}

TEST(WordTables, BankHeadwordsDecodeWithTheCourseSet)
{
    const auto generated = tools::courseBankLines(rows({{"shop", QStringLiteral("商店"), "60p"}}));
    ASSERT_EQ(generated.lines.size(), 1);
    const QString& line = generated.lines[0];
    const qsizetype end = line.indexOf(QStringLiteral("2]"));
    // The bank headword decodes with the course decoder, and the fields after it are written as
    // given.
    EXPECT_EQ(ciphers::decodeCourseHeadword(QStringView(line).first(end)), u"shop");
    EXPECT_EQ(line.mid(end), QStringLiteral("2]商店3[60p"));
}

TEST(WordTables, RowsThatCannotBeWrittenFaithfullyNameTheirLine)
{
    const auto generated = tools::courseBankLines(rows({
        {"good", "ok"},
        {"T-shirt", QStringLiteral("衫")},      // "-" is a code: would decode as another letter
        {"odd", QStringLiteral("a 3[ b"), "x"}, // would split at the wrong place
        {"one column"},
        {"", "empty"},
        {QStringLiteral("smile😀"), "x"}, // no code page 936 form
    }));
    // Only the first row is written.
    EXPECT_EQ(generated.lines.size(), 1);
    ASSERT_EQ(generated.errors.size(), 5);
    // Each of the other five errors names its own line, 2 to 6, in row order.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(generated.errors[i].startsWith(QStringLiteral("line %1:").arg(i + 2)))
            << generated.errors[i].toStdString();
    // The character with no code page 936 form is named by its code point.
    EXPECT_TRUE(generated.errors[4].contains(u"U+1F600"));
}

TEST(WordTables, SentenceLinesStartWithTheKeyIndexAndHoldTheKeyBetweenBlanksAndBreak)
{
    const auto generated = tools::sentenceLines(rows({{"shop", QStringLiteral("A <B>shop</B>.")}}));
    ASSERT_EQ(generated.lines.size(), 1);
    const QString key = ciphers::encodeSentenceKey(u"shop");
    const QString& line = generated.lines[0];
    // The line opens with the key's first character, within its first three places, with blanks
    // around it.
    EXPECT_EQ(line.left(3).trimmed(), key.left(1));
    EXPECT_TRUE(line.contains(QStringLiteral("  ") + key + QStringLiteral("<br>")));
    EXPECT_TRUE(line.endsWith(u"<br>A <B>shop</B>."));
}

TEST(WordTables, SentenceWordsNeedNoOuterBlanks)
{
    // A leading blank, an empty word and a missing sentence column each give an error, and no line
    // is written.
    const auto generated = tools::sentenceLines(rows({{" shop", "x"}, {"", "x"}, {"shop"}}));
    EXPECT_TRUE(generated.lines.isEmpty());
    EXPECT_EQ(generated.errors.size(), 3);
}

} // namespace
