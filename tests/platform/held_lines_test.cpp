// Lines held as one text: every line reads back as it was appended, empty lines included, however the
// empty and the full lines mix.

#include "platform/held_lines.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

TEST(HeldLines, EveryLineReadsBackAsAppended)
{
    const QStringList cases[] = {
        {},
        {u""_qs},
        {u"one"_qs},
        {u""_qs, u""_qs, u"third"_qs},
        {u"first"_qs, u""_qs, u""_qs, u"fourth"_qs, u""_qs},
        {u"a"_qs, u"bb"_qs, u"ccc"_qs, u"中文"_qs},
    };
    // The cases mix empty and full lines in different ways: a lone empty line, empty lines before
    // and after full ones, and non-ASCII text. Each empty line must keep its place in both the
    // size and the index.
    for (const QStringList& lines : cases) {
        platform::HeldLines held;
        held.reserve(16, lines.size());
        for (const QString& line : lines)
            ASSERT_TRUE(held.append(line));
        held.finish();
        // Empty lines count too, so the size must equal the number of appends even when every line
        // is empty.
        ASSERT_EQ(held.size(), lines.size()) << lines.join(u'|').toStdString();
        EXPECT_EQ(held.isEmpty(), lines.isEmpty());
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_EQ(held.at(i).toString(), lines[i]) << lines.join(u'|').toStdString() << " line " << i;
    }
}

TEST(HeldLines, LongRunsOfEmptyLinesAmongFullOnes)
{
    platform::HeldLines held;
    QStringList lines;
    // Full lines come at every index divisible by 997 plus the last nine, 19991 to 19999, which
    // leaves runs of 996 empty lines between them.
    for (int i = 0; i < 20000; ++i)
        lines << (i % 997 == 0 || i > 19990 ? QString::number(i) : QString());
    // This case calls neither reserve nor finish, so appending and reading must work without them.
    for (const QString& line : lines)
        held.append(line);
    ASSERT_EQ(held.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        ASSERT_EQ(held.at(i).toString(), lines[i]) << i;
}

} // namespace
