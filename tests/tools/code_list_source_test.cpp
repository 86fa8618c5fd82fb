/*
 * Checks the line of GB2312 hanzi codes the tool makes: its two ends, its count and order, that
 * each code maps back to a hanzi, and that it holds the ten codes below each of several symbols.
 */
#include "tools/code_list_source.h"

#include "platform/ansi_code.h"

#include <QSet>

#include <gtest/gtest.h>

namespace
{

QList<int> listedCodes()
{
    const QString line = tools::gb2312CodeListLine();
    QList<int> codes;
    // The codes are separated by dots, with a dot at each end, so dropping the first and last
    // characters leaves only codes to split.
    for (const QString& piece : line.mid(1, line.size() - 2).split(u'.'))
        codes.append(piece.toInt());
    return codes;
}

TEST(CodeListSource, ListsEveryGb2312HanziInByteOrder)
{
    const QString line = tools::gb2312CodeListLine();
    EXPECT_TRUE(line.startsWith(u".-20319.")); // B0A1 啊
    EXPECT_TRUE(line.endsWith(u".-2050."));    // F7FE 齄
    const QList<int> codes = listedCodes();
    EXPECT_EQ(codes.size(), 6763);
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    // This code lies inside the listed range but must stay out of the list.
    EXPECT_FALSE(codes.contains(0xD7FA - 65536));
    for (int code : codes) {
        const std::optional<QChar> ch = platform::charFromAnsiCode(code);
        ASSERT_TRUE(ch.has_value()) << code;
        // Hanzi only: never "?" nor a pass-through symbol, which would break deciphering.
        ASSERT_TRUE(ch->unicode() >= 0x4E00 && ch->unicode() <= 0x9FFF) << code;
    }
}

TEST(CodeListSource, CoversTheShiftsOfTheCapitalsCjkSymbols)
{
    const QList<int> codes = listedCodes();
    const QSet<int> listed(codes.begin(), codes.end());
    // For each symbol, every code from ten below its own code up to one below must be listed.
    for (QChar symbol : QStringLiteral("甲乙丙戊己庚辛"))
        for (int shift = 0; shift <= 9; ++shift)
            EXPECT_TRUE(listed.contains(platform::ansiCode(symbol) - 10 + shift)) << "shift " << shift;
}

} // namespace
