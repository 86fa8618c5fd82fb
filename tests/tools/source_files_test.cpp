/*
 * Checks how source files are read. Lines may end in CR LF or LF, a leading byte order mark is
 * dropped, and non-UTF-8 or missing files return nullopt with an error text. Table rows keep their
 * source line numbers, while notes and blank lines are skipped.
 */
#include "tools/source_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

class SourceFiles : public ::testing::Test
{
  protected:
    QTemporaryDir folder;

    // Every call opens the same file write-only, which truncates it, so each case reads only its
    // own bytes.
    QString write(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("source.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
};

TEST_F(SourceFiles, LinesEndInCrLfOrLf)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A final line end closes its line without starting another: a lone LF gives one empty line,
    // and a\n\n ends with one empty line.
    const Case cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\n\n", {"a", ""}},
        {"\xEF\xBB\xBF\xE4\xB8\xAD\r\n", {QStringLiteral("中")}},
    };
    QString error;
    for (const Case& c : cases)
        EXPECT_EQ(tools::readUtf8Lines(write(c.bytes), &error), c.lines) << c.bytes.toStdString();
}

TEST_F(SourceFiles, NonUtf8OrMissingSourceIsAnError)
{
    QString error;
    // These bytes are not valid UTF-8.
    EXPECT_EQ(tools::readUtf8Lines(write("\xD6\xD0\n"), &error), std::nullopt);
    EXPECT_EQ(error, u"not UTF-8 text");
    // The same error string is reused, so this check sees only the text the missing file wrote.
    EXPECT_EQ(tools::readUtf8Lines(folder.filePath(QStringLiteral("none")), &error), std::nullopt);
    EXPECT_TRUE(error.startsWith(u"cannot read"));
}

TEST_F(SourceFiles, TableRowsKeepTheirLineNumbersAndSkipNotes)
{
    QString error;
    const auto rows = tools::readTable(write("# note\nshop\tstore\n\ngo\t\t\n"), &error);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ(rows->at(0).sourceLine, 2);
    EXPECT_EQ(rows->at(0).fields, QStringList({"shop", "store"}));
    EXPECT_EQ(rows->at(1).sourceLine, 4);
    EXPECT_EQ(rows->at(1).fields, QStringList({"go", "", ""}));
}

} // namespace
