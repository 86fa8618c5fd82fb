/*
 * Checks the tool side of the pinyin table. An encoded line must decode back unchanged at any
 * length from 1 to 60 and keep its length. Rows are gathered into one line per first character.
 * Rows that would break the line format are reported as errors, and then no line is written.
 */
#include "tools/pinyin_table.h"

#include "ciphers/pinyin_line_decoder.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

using tools::TableRow;

TEST(PinyinTable, EncodedLinesOfEveryLengthDecodeBack)
{
    // The cipher's own alphabet plus a few further characters, all of which the random lines draw
    // from.
    const QString plain = QString::fromUtf16(ciphers::plainAlphabet.data(), ciphers::plainAlphabet.size()) +
                          QStringLiteral("/中. ü");
    // A fixed seed makes the random lines the same on every run.
    std::mt19937 random(48);
    std::uniform_int_distribution<int> pick(0, int(plain.size()) - 1);
    for (int length = 1; length <= 60; ++length) {
        QString line;
        for (int i = 0; i < length; ++i)
            line += plain[pick(random)];
        const QString coded = tools::encodePinyinLine(line);
        EXPECT_EQ(ciphers::decodePinyinLine(coded), line) << length;
        EXPECT_EQ(coded.size(), line.size());
    }
}

TEST(PinyinTable, RowsAreGatheredIntoOneLinePerFirstCharacter)
{
    const QList<TableRow> rows = {
        {1, {QStringLiteral("中"), QStringLiteral("zhōng zhòng")}},
        {2, {QStringLiteral("国"), QStringLiteral("guó")}},
        {3, {QStringLiteral("中国"), QStringLiteral("zhōngguó")}},
    };
    const auto generated = tools::pinyinLines(rows);
    ASSERT_TRUE(generated.errors.isEmpty());
    ASSERT_EQ(generated.lines.size(), 2);
    // A line opens with its first character between / and a dot, and the row of a longer word that
    // begins with that character joins the same line.
    EXPECT_TRUE(generated.lines[0].startsWith(QStringLiteral("/中.")));
    EXPECT_EQ(ciphers::decodePinyinLine(generated.lines[0]),
              QStringLiteral("/中.zhōng zhòng./中国.zhōngguó."));
    EXPECT_EQ(ciphers::decodePinyinLine(generated.lines[1]), QStringLiteral("/国.guó."));
}

TEST(PinyinTable, RowsThatWouldBreakTheLineAreErrors)
{
    const QList<TableRow> rows = {
        {1, {QStringLiteral("中国"), QStringLiteral("zhōngguó")}}, // before the row of 中
        {2, {QStringLiteral("人"), QStringLiteral("ren2")}},       // a digit is a coded character
        {3, {QStringLiteral("大"), QStringLiteral("dà/dài")}},     // "/" structures the line
        {4, {QStringLiteral("小")}},
    };
    const auto generated = tools::pinyinLines(rows);
    EXPECT_TRUE(generated.lines.isEmpty());
    // Each of the four rows gives one error, and with these errors no line is written.
    EXPECT_EQ(generated.errors.size(), 4);
}

} // namespace
