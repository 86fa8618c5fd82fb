// The big-file viewer's index and pages: totals, the pages from the block cache and from direct reads at
// the block boundaries, the moves of the arrows, the wheel and the jump box.

#include "platform/cp936.h"
#include "reader/big_file_index.h"
#include "reader/big_file_pages.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <utility>

using namespace reader;

namespace
{

QString lineText(qint64 n)
{
    // The characters before "line" are not ASCII, so each line's CP936 bytes outnumber its
    // characters; the tests that read raw bytes decode them before comparing.
    return QStringLiteral("第%1行 line").arg(n);
}

/// A file of count lines "第n行 line", CR LF ends (the last one left off when finalEnd is false).
QString writeNumberedFile(const QTemporaryDir& dir, qint64 count, bool finalEnd = true)
{
    QByteArray bytes;
    for (qint64 n = 1; n <= count; ++n) {
        // Encoded to CP936, the bytes the viewer decodes when it reads the file back.
        bytes += *platform::encodeCp936(lineText(n));
        if (n < count || finalEnd)
            bytes += "\r\n";
    }
    // The name carries only the count, so a second call with the same count and the other finalEnd
    // overwrites the file; each caller indexes a file before writing the next one.
    const QString path = dir.filePath(QStringLiteral("numbered-%1.txt").arg(count));
    QFile file(path);
    // EXPECT rather than ASSERT because gtest's ASSERT macros return void and this helper returns
    // the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

/// The page text the viewer builds for lines first..last: each line after a blank, CR LF after each but
/// the last when the page was read straight, then one blank per empty slot.
QString expectedPage(qint64 first, qint64 last, bool lastHasLineEnd, int slotTexts)
{
    // Example: (930, 950, true, 60) gives 21 lines, each ending in CR LF, then 39 blanks; (1939,
    // 1999, false, 1000) gives 61 lines, none after the last, then 939 blanks.
    QString text;
    for (qint64 n = first; n <= last; ++n) {
        // The leading blank is the indent the viewer puts before every line it shows.
        text += u' ' + lineText(n);
        if (n < last || lastHasLineEnd)
            text += QStringLiteral("\r\n");
    }
    // The padding counts the slots left after the lines shown.
    text += QString(slotTexts - (last - first + 1), u' ');
    return text;
}

BigFilePages pagesOf(const QString& path)
{
    BigFilePages pages;
    // A missing file gives no index, and the pages are then returned with none set, so the failure
    // shows in the test that called this.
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
    // A CR LF ends one line, while a CR or an LF alone each end a line; an end at the very end
    // adds no empty line. So "a\r\r\nb" and "a\n\rb" each hold "a", an empty line and "b".
    const Case cases[] = {
        {"empty", "", 0},
        {"one line without an end", "abc", 1},
        {"one line with CR LF", "abc\r\n", 1},
        {"an empty last line", "a\r\n\r\n", 2},
        {"LF ends", "a\nb\nc", 3},
        {"only a line end", "\n", 1},
        {"CR ends", "a\rb\rc", 3},
        {"a CR at the end", "a\rb\r", 2},
        {"only a CR", "\r", 1},
        {"a CR then CR LF", "a\r\r\nb", 3},
        {"LF CR", "a\n\rb", 3},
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
    // A path that does not exist gives no index at all rather than an empty one.
    EXPECT_FALSE(indexBigFile(dir.filePath(QStringLiteral("missing.txt"))));
}

/// The lines of bytes as the index splits them: at LF, at CR LF and at a CR alone.
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            // A CR followed by an LF is taken as one end: the LF is skipped along with it.
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.append(std::exchange(line, {}));
        } else {
            line += bytes[i];
        }
    }
    // Only a non-empty remainder becomes a last line, so "abc\r\n" is one line and "\n" is one
    // empty line, as in the counting cases above.
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

// Files whose lines end in every way, cut where a chunk or a piece ends, so that a CR LF is split between
// two reads: every line is counted once and read back whole, from every mark.
TEST(BigFileIndex, LinesOfEveryEndingAreCountedAndReadAlike)
{
    QTemporaryDir dir;
    const QByteArray endings[] = {"\n", "\r\n", "\r"};
    QByteArray bytes;
    // The endings cycle by n % 3: CR LF for 1, CR for 2, LF for 0.
    for (int n = 1; n <= 3000; ++n) {
        bytes += QByteArray::number(n);
        // Now and then a line long enough to move the ends across piece and group borders.
        if (n % 97 == 0)
            bytes += QByteArray(64 * 1024 - 1 + n % 5, 'y');
        bytes += endings[n % 3];
        if (n % 500 == 0)
            bytes += "\r\n"; // an empty line
    }
    const QList<QByteArray> expected = splitLines(bytes);
    const QString path = dir.filePath(QStringLiteral("mixed.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const std::optional<BigFileIndex> index = indexBigFile(path);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->lineCount, expected.size());
    // Marks after the first are never more than kLinesPerMark lines apart, and the line starting
    // at each mark reads back as the reference splitter cut it, up to kMaxShownLineBytes.
    for (qsizetype i = 1; i < qsizetype(index->marks.size()); ++i) {
        const BigFileIndex::Mark mark = index->marks[size_t(i)];
        const BigFileIndex::Mark before = index->marks[size_t(i - 1)];
        EXPECT_LE(mark.line - before.line, BigFileIndex::kLinesPerMark);
        const auto lines = readIndexedLines(*index, mark.line, mark.line);
        ASSERT_TRUE(lines);
        // Lines are numbered from 1, so line L is expected[L - 1].
        EXPECT_EQ(lines->value(0), expected[mark.line - 1].left(kMaxShownLineBytes))
            << "the line at mark " << i;
    }
    // Windows of 61 lines that start on and around the thousands and end near the file's last
    // numbered line.
    for (const qint64 first : {qint64(1), qint64(95), qint64(999), qint64(1000), qint64(2940)}) {
        const auto lines = readIndexedLines(*index, first, first + 60);
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->size(), 61);
        for (qsizetype k = 0; k < lines->size(); ++k)
            EXPECT_EQ(lines->at(k), expected[first - 1 + k].left(kMaxShownLineBytes)) << first + k;
    }
}

// A file of lines that end with CR alone is paged as lines, past its first 64 KiB.
TEST(BigFilePages, LinesEndingInACarriageReturnAlone)
{
    QTemporaryDir dir;
    QByteArray bytes;
    // Each line ends in a CR alone, with no LF anywhere in the file.
    for (int n = 1; n <= 200000; ++n)
        bytes += *platform::encodeCp936(lineText(n)) + '\r';
    const QString path = dir.filePath(QStringLiteral("mac.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    BigFilePages pages = pagesOf(path);
    EXPECT_EQ(pages.lineCount(), 200000);
    const auto page = pages.pageAt(150000);
    ASSERT_TRUE(page);
    // Read from a cached block: 60 lines, each given a CR LF end, and no padding.
    EXPECT_EQ(page->text, expectedPage(150000, 150059, true, 60));
    const auto bottom = pages.pageAt(200000);
    ASSERT_TRUE(bottom);
    // The bottom page is read straight: the last 61 lines, with no end after the last one, padded
    // to 1000 slots.
    EXPECT_EQ(bottom->text, expectedPage(199940, 200000, false, 1000));
}

// A line of 64 MiB is read only as far as the page shows it, and the line after it is found through the
// index. The file is sparse: it costs the disk a few blocks. (The viewer's own test takes a gigabyte.)
TEST(BigFileIndex, AVeryLongLineIsReadOnlyAsFarAsItIsShown)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one-line.txt"));
    constexpr qint64 kLineBytes = qint64(64) << 20;
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("first ");
        // Seeking past the end and writing there leaves a hole, so the 64 MiB line is mostly zero
        // bytes that take no blocks.
        ASSERT_TRUE(file.seek(kLineBytes));
        file.write("\r\nnext line\r\nlast");
    }
    const std::optional<BigFileIndex> index = indexBigFile(path);
    ASSERT_TRUE(index);
    EXPECT_EQ(index->lineCount, 3);
    ASSERT_EQ(index->marks.size(), 2u) << "the line after the long one is marked";
    EXPECT_EQ(index->marks[1].line, 2);
    // The second mark sits just past the CR LF, two bytes after the long line's end.
    EXPECT_EQ(index->marks[1].offset, kLineBytes + 2);
    const auto lines = readIndexedLines(*index, 1, 3);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3);
    // The first line is cut to exactly kMaxShownLineBytes, and its start is kept.
    EXPECT_EQ(lines->at(0).size(), kMaxShownLineBytes);
    EXPECT_TRUE(lines->at(0).startsWith("first "));
    EXPECT_EQ(lines->at(1), QByteArray("next line"));
    EXPECT_EQ(lines->at(2), QByteArray("last"));

    // A cancelled index or read gives nothing.
    const std::atomic<bool> cancel{true};
    EXPECT_FALSE(indexBigFile(path, &cancel));
    EXPECT_FALSE(readIndexedLines(*index, 1, 3, &cancel));
}

TEST(BigFileIndex, MarksEveryThousandthLineAndReadsAcrossThem)
{
    QTemporaryDir dir;
    // Counts on each side of 1000 with and without a final end. The expected number of marks is
    // (count - 1) / 1000 + 1: 1 for 999 and 1000, 2 for 1001, 3 for 2500.
    for (const qint64 count : {999, 1000, 1001, 2500}) {
        for (const bool finalEnd : {true, false}) {
            const std::optional<BigFileIndex> index = indexBigFile(writeNumberedFile(dir, count, finalEnd));
            ASSERT_TRUE(index);
            EXPECT_EQ(index->lineCount, count);
            EXPECT_EQ(qint64(index->marks.size()), (count - 1) / 1000 + 1) << count;
            // Asking past the end is cut at the last line: count - 2 to count gives three lines.
            const auto lines = readIndexedLines(*index, count - 2, count + 5);
            ASSERT_TRUE(lines);
            ASSERT_EQ(lines->size(), 3) << count;
            EXPECT_EQ(platform::decodeCp936(lines->back()), lineText(count));
            // For 999 lines this reads only 998 and 999, but the first line is 998 in every case.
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
    // Three times the shown size, so the cut is not just at the line's end.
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
    // Top 1500 is served from block 1, which costs one block read; top 1501 uses the same block,
    // so the count stays at 1.
    EXPECT_EQ(pages.loadedBlock(), 1);
    EXPECT_EQ(pages.blockReads(), 1);
    page = pages.pageAt(1501);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->text, expectedPage(1501, 1560, true, 60));
    EXPECT_EQ(pages.blockReads(), 1) << "a page inside the cached block reads nothing";

    page = pages.pageAt(1939);
    ASSERT_TRUE(page);
    // Top 1939 needs lines past what block 1 gives, so the page comes from a direct read.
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
    // In a 950-line file, top 945 gives no page, while top 930 comes from the cache with 39 empty
    // slots.
    EXPECT_FALSE(pages.pageAt(945)) << "945 + 60 runs past the file: the page keeps its text";
    const auto cached = pages.pageAt(930);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->text, expectedPage(930, 950, true, 60))
        << "lines past the end leave their slotTexts empty";
    const auto bottom = pages.pageAt(950);
    ASSERT_TRUE(bottom);
    // The bottom page, asked for by the last line's number, is read straight as the last 61 lines
    // with the caret on the last line.
    EXPECT_EQ(bottom->text, expectedPage(890, 950, false, 1000));
    EXPECT_EQ(bottom->caret, BigFilePages::Caret::LastLine);

    BigFilePages empty = pagesOf(writeNumberedFile(dir, 0));
    EXPECT_EQ(empty.lineCount(), 0);
    // An empty file has no lines and gives no page, not even the top one.
    EXPECT_FALSE(empty.pageAt(0));
}

TEST(BigFilePages, MovesOfArrowsWheelAndJumpBox)
{
    const qint64 count = 30001;
    // From a top of 29991, lower than the last full page's top (30001 - 60 = 29941), up goes to
    // 29940; elsewhere it moves one line.
    EXPECT_EQ(BigFilePages::upTarget(count - 10, count), count - 61);
    EXPECT_EQ(BigFilePages::upTarget(100, count), 99);
    EXPECT_EQ(BigFilePages::upTarget(0, count), std::nullopt);
    // With 30 lines, count - 60 is below zero, so up is a plain step of one line.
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
    // Leading blanks and trailing non-digits are passed over ("77abc" gives 77). Decimals, signs,
    // 0 and numbers from count up give nothing, so with 30001 lines the highest jump is 30000.
    const Jump jumps[] = {{"100", 100},          {"  250", 250},       {"12.5", std::nullopt},
                          {"abc", std::nullopt}, {"0", std::nullopt},  {"30001", std::nullopt},
                          {"30000", 30000},      {"-5", std::nullopt}, {"77abc", 77}};
    for (const Jump& jump : jumps)
        EXPECT_EQ(BigFilePages::jumpTarget(QString::fromLatin1(jump.text), count), jump.top) << jump.text;
}

TEST(BigFilePages, TestFileText)
{
    const QString text = bigFileTestText();
    // The built-in text is the numbers 1 to 30000, each after a blank and ending in CR LF, then
    // one empty line: 30001 line ends in all.
    EXPECT_TRUE(text.startsWith(QStringLiteral(" 1\r\n 2\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(" 30000\r\n\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 30001);
}

} // namespace
