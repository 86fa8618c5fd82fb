// The big-file viewer's index and pages: totals, the pages from the block cache and from direct reads at
// the block boundaries, the moves of the arrows, the wheel and the jump box.

#include "platform/cp936.h"
#include "reader/big_file_index.h"
#include "reader/big_file_pages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reader;

namespace {

QString lineText(qint64 n)
{
    return QStringLiteral("第%1行 line").arg(n);
}

/// A file of count lines "第n行 line", CR LF ends (the last one left off when finalEnd is false).
QString writeNumberedFile(const QTemporaryDir& dir, qint64 count, bool finalEnd = true)
{
    QByteArray bytes;
    for (qint64 n = 1; n <= count; ++n) {
        bytes += *platform::encodeCp936(lineText(n));
        if (n < count || finalEnd)
            bytes += "\r\n";
    }
    const QString path = dir.filePath(QStringLiteral("numbered-%1.txt").arg(count));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

/// The page text the viewer builds for lines first..last: each line after a blank, CR LF after each but
/// the last when the page was read straight, then one blank per empty slot.
QString expectedPage(qint64 first, qint64 last, bool lastHasLineEnd, int slotTexts)
{
    QString text;
    for (qint64 n = first; n <= last; ++n) {
        text += u' ' + lineText(n);
        if (n < last || lastHasLineEnd)
            text += QStringLiteral("\r\n");
    }
    text += QString(slotTexts - (last - first + 1), u' ');
    return text;
}

BigFilePages pagesOf(const QString& path)
{
    BigFilePages pages;
    std::optional<BigFileIndex> index = indexBigFile(path);
    EXPECT_TRUE(index.has_value());
    if (index)
        pages.setIndex(std::move(*index));
    return pages;
}

TEST(BigFileIndex, CountsLinesAsTheyAreRead)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        qint64 lines;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"one line without an end", "abc", 1},
        {"one line with CR LF", "abc\r\n", 1},
        {"an empty last line", "a\r\n\r\n", 2},
        {"LF ends", "a\nb\nc", 3},
        {"only a line end", "\n", 1},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const std::optional<BigFileIndex> index = indexBigFile(path);
        ASSERT_TRUE(index) << c.name;
        EXPECT_EQ(index->lineCount, c.lines) << c.name;
    }
    EXPECT_FALSE(indexBigFile(dir.filePath(QStringLiteral("missing.txt"))));
}

TEST(BigFileIndex, MarksEveryThousandthLineAndReadsAcrossThem)
{
    QTemporaryDir dir;
    for (const qint64 count : {999, 1000, 1001, 2500}) {
        for (const bool finalEnd : {true, false}) {
            const std::optional<BigFileIndex> index = indexBigFile(writeNumberedFile(dir, count, finalEnd));
            ASSERT_TRUE(index);
            EXPECT_EQ(index->lineCount, count);
            EXPECT_EQ(qint64(index->marks.size()), (count - 1) / 1000 + 1) << count;
            const auto lines = readIndexedLines(*index, count - 2, count + 5);
            ASSERT_TRUE(lines);
            ASSERT_EQ(lines->size(), 3) << count;
            EXPECT_EQ(platform::decodeCp936(lines->back()), lineText(count));
            const auto across = readIndexedLines(*index, 998, 1002);
            ASSERT_TRUE(across);
            EXPECT_EQ(platform::decodeCp936(across->front()), lineText(998));
        }
    }
}

TEST(BigFileIndex, CutsAHugeLineForShowing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(3 * kMaxShownLineBytes, 'x') + "\r\nnext\r\n");
    file.close();
    const std::optional<BigFileIndex> index = indexBigFile(path);
    ASSERT_TRUE(index);
    const auto lines = readIndexedLines(*index, 1, 2);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2);
    EXPECT_EQ(lines->at(0).size(), kMaxShownLineBytes);
    EXPECT_EQ(lines->at(1), QByteArray("next"));
}

TEST(BigFilePages, TopPageAndTotals)
{
    QTemporaryDir dir;
    BigFilePages pages = pagesOf(writeNumberedFile(dir, 30001));
    EXPECT_EQ(pages.lineCount(), 30001);
    const auto top = pages.pageAt(0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->text, expectedPage(1, 60, false, 1000));
    EXPECT_EQ(top->caret, BigFilePages::Caret::Start);
}

TEST(BigFilePages, PagesFromTheCacheAndStraightFromTheFile)
{
    QTemporaryDir dir;
    BigFilePages pages = pagesOf(writeNumberedFile(dir, 30001));

    auto page = pages.pageAt(1500);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, expectedPage(1500, 1559, true, 60));
    EXPECT_EQ(pages.loadedBlock(), 1);
    EXPECT_EQ(pages.blockReads(), 1);
    page = pages.pageAt(1501);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, expectedPage(1501, 1560, true, 60));
    EXPECT_EQ(pages.blockReads(), 1) << "a page inside the cached block reads nothing";

    page = pages.pageAt(1939);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, expectedPage(1939, 1999, false, 1000)) << "61 lines, read straight";

    page = pages.pageAt(939);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, expectedPage(939, 998, true, 60));
    EXPECT_EQ(pages.loadedBlock(), 0);
    page = pages.pageAt(940);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, expectedPage(940, 1000, false, 1000));
}

TEST(BigFilePages, PagesAtTheEndOfTheFile)
{
    QTemporaryDir dir;
    BigFilePages pages = pagesOf(writeNumberedFile(dir, 950));
    EXPECT_FALSE(pages.pageAt(945)) << "945 + 60 runs past the file: the page keeps its text";
    const auto cached = pages.pageAt(930);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->text, expectedPage(930, 950, true, 60)) << "lines past the end leave their slotTexts empty";
    const auto bottom = pages.pageAt(950);
    ASSERT_TRUE(bottom);
    EXPECT_EQ(bottom->text, expectedPage(890, 950, false, 1000));
    EXPECT_EQ(bottom->caret, BigFilePages::Caret::End);

    BigFilePages empty = pagesOf(writeNumberedFile(dir, 0));
    EXPECT_EQ(empty.lineCount(), 0);
    EXPECT_FALSE(empty.pageAt(0));
}

TEST(BigFilePages, MovesOfArrowsWheelAndJumpBox)
{
    const qint64 count = 30001;
    EXPECT_EQ(BigFilePages::upTarget(count - 10, count), count - 61);
    EXPECT_EQ(BigFilePages::upTarget(100, count), 99);
    EXPECT_EQ(BigFilePages::upTarget(0, count), std::nullopt);
    EXPECT_EQ(BigFilePages::upTarget(5, 30), 4) << "a negative last page is ignored";
    EXPECT_EQ(BigFilePages::downTarget(count - 1, count), std::nullopt);
    EXPECT_EQ(BigFilePages::downTarget(100, count), 101);
    EXPECT_EQ(BigFilePages::wheelTarget(100, -120), 101) << "a notch towards the user moves down";
    EXPECT_EQ(BigFilePages::wheelTarget(100, 120), 99);
    EXPECT_EQ(BigFilePages::wheelTarget(0, 120), -1) << "the bar ignores it";

    struct Jump {
        const char* text;
        std::optional<qint64> top;
    };
    const Jump jumps[] = {{"100", 100}, {"  250", 250}, {"12.5", std::nullopt}, {"abc", std::nullopt},
                          {"0", std::nullopt},  {"30001", std::nullopt}, {"30000", 30000}, {"-5", std::nullopt},
                          {"77abc", 77}};
    for (const Jump& jump : jumps)
        EXPECT_EQ(BigFilePages::jumpTarget(QString::fromLatin1(jump.text), count), jump.top) << jump.text;
}

TEST(BigFilePages, TestFileText)
{
    const QString text = bigFileTestText();
    EXPECT_TRUE(text.startsWith(QStringLiteral(" 1\r\n 2\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" 30000\r\n\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 30001);
}

} // namespace
