// The one-pass page loader against the line-list loader it replaced: the same page for every input,
// whatever the size of the blocks the bytes are decoded in.

#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "reader/library_file.h"
#include "reader/page_blocks.h"
#include "reader/page_lines.h"
#include "tests/reader/line_list_page.h"

#include "build_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace
{

QByteArray cp936(const QString& text)
{
    return platform::encodeCp936(text).value();
}

// Block sizes that cut lines, CR LF pairs and two-byte characters apart, and the real one.
constexpr qsizetype blockSizes[] = {1, 2, 3, 7, platform::kLineDecodeBlock};

void expectSamePage(const QByteArray& bytes, bool courseFile, const char* name)
{
    const QString expected = line_list_page::page(bytes, courseFile);
    for (const qsizetype block : blockSizes)
        EXPECT_EQ(reader::pageContentOf(bytes, courseFile, block), expected) << name << ", block " << block;
}

TEST(PageContent, MatchesTheLineListLoaderOnTrickyText)
{
    QByteArray longThenBinary;
    while (longThenBinary.size() < 9000)
        longThenBinary += "plain words\r\n";
    longThenBinary += QByteArray(3000, '\x01');
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 37) % 251 + 1);

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", ""},
        {"CR LF", "one\r\ntwo\r\n"},
        {"LF", "one\ntwo\n"},
        {"lone CR inside and at the end", "one\rtwo\r"},
        {"CR CR LF", "one\r\r\ntwo"},
        {"last line without break", "one\r\ntwo"},
        {"only line breaks", "\r\n\r\n\n\r\n"},
        {"lone CR", "\r"},
        {"CR only", "one\rtwo\rthree\r"},
        {"mixed line ends", "a\rb\nc\r\nd\r\re\n\rf"},
        {"lone CRs as empty lines", "\r\r\rx\r\r"},
        {"blanks", " a  b \r\n  \r\n"},
        {"tag across lines", "x <b\r\nhidden\r\ny> z\r\n"},
        {"tag open at the end", "text <never closed\r\nmore"},
        {"paragraph marks", "<P>a<p>b<p class=x>c</p>\r\n"},
        {"paragraph mark inside a tag", "<b <p> x>after\r\n"},
        {"paragraph mark cut by the line end", "a<p\r\n>b\r\n"},
        {"lone brackets", "a > b\r\n<\r\n>\r\n"},
        {"Chinese", cp936(u"你好，Tom！\r\n我想买一个苹果。\r\n"_qs)},
        {"invalid GBK bytes", "ab\x81\r\n\xff\xfe\x80 x\r\n"},
        {"lead byte before a line break", "a\x81\nb\x81\r\n"},
        {"lead byte at the very end", "abc\r\n\xb0"},
        {"NUL", QByteArray("MZ\0\x03 program", 12)},
        {"many control characters", binary},
        {"control characters after the first 8192 characters", longThenBinary},
    };
    for (const auto& c : cases)
        expectSamePage(c.bytes, false, c.name);
}

// Random documents from the pieces that trouble a reader: two-byte characters, lead bytes without their
// trail byte (before a line end, before a blank, at the end), bytes that are no character, CR and LF alone
// and together, runs of empty lines (inside tags too), markup, blank entities and blanks; read in pieces that
// cut them anywhere. The page, and the blocks cut from the held text as it is made, are the line-list
// loader's.
TEST(PageContent, MatchesTheLineListLoaderOnRandomBytes)
{
    const QByteArray pieces[] = {"\r\n",
                                 "\n",
                                 QByteArray("\r\n").repeated(40),
                                 QByteArray(70, '\n'),
                                 "word",
                                 " ",
                                 "  ",
                                 "<p>",
                                 "<P>",
                                 "<b",
                                 ">",
                                 "<",
                                 "&nbsp;",
                                 "&",
                                 cp936(u"你好"_qs),
                                 cp936(u"，"_qs),
                                 "\xa1\xa4",
                                 "\x80",
                                 "\t"};
    // Few enough that most documents still read as text.
    const QByteArray broken[] = {"\r", "\x81", "\xb0", "\xff", "\xa1\x7f", "\x81\x30", "\x81\r\n", "\xb0 "};
    std::mt19937 random(936);
    int textRounds = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes;
        const int count = int(random() % 1500);
        for (int i = 0; i < count; ++i)
            bytes +=
                random() % 100 ? pieces[random() % std::size(pieces)] : broken[random() % std::size(broken)];
        const std::string name = "round " + std::to_string(round);
        expectSamePage(bytes, false, name.c_str());
        const qsizetype pieceBytes = round % 2 ? 1 + random() % 9 : platform::kLineDecodeBlock;
        const std::optional<reader::DocumentText> held = reader::documentTextOf(bytes, false, pieceBytes);
        if (!held)
            continue;
        ++textRounds;
        const reader::PageBlocks heldBlocks(std::make_shared<const reader::DocumentText>(*held));
        const reader::PageBlocks cutBlocks(line_list_page::page(bytes, false));
        ASSERT_EQ(heldBlocks.count(), cutBlocks.count()) << name;
        for (int index = 0; index < heldBlocks.count(); ++index) {
            EXPECT_EQ(heldBlocks.lineCount(index), cutBlocks.lineCount(index)) << name;
            EXPECT_EQ(heldBlocks.shownLength(index), cutBlocks.shownLength(index)) << name;
        }
    }
    EXPECT_GT(textRounds, 100) << "most documents read as text";
}

// A lone CR ends a line of a plain document wherever it stands, as LF and CR LF do; a course file's lines
// end at LF only, since their numbers are their keys.
TEST(PageContent, ALoneCrEndsALineOfAPlainDocument)
{
    const QByteArray mixed = "a\rb\nc\r\nd\r\re\n\rf";
    const QStringList lines{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs, QString(), u"e"_qs, QString(), u"f"_qs};
    for (const qsizetype piece : blockSizes) {
        const std::optional<reader::DocumentText> held = reader::documentTextOf(mixed, false, piece);
        ASSERT_TRUE(held) << "piece " << piece;
        EXPECT_EQ(held->text().toString(), lines.join(u'\n') + u'\n') << "piece " << piece;
    }
    QStringList visited;
    reader::forEachDocumentLine(QByteArrayView(mixed), false, [&](QStringView line) {
        visited << line.toString();
        return true;
    });
    EXPECT_EQ(visited, lines);
    EXPECT_EQ(line_list_page::decodeLines(mixed, false),
              (QStringList{u"a\rb"_qs, u"c"_qs, u"d\r\re"_qs, u"\rf"_qs}));
}

QByteArray repeatedTo(const QByteArray& piece, qsizetype bytes)
{
    return piece.repeated(int(bytes / piece.size())).leftJustified(bytes, 'z', true);
}

QStringList heldLines(const reader::DocumentText& text)
{
    QStringList lines = text.text().toString().split(u'\n');
    lines.removeLast();
    return lines;
}

// A block ends after 200 lines or with the line that brings what it shows to 64K characters, in the held
// text and in page content cut into blocks alike: a lesson of long lines is fetched a few lines at a time,
// one of ordinary lines 200 at a time.
TEST(PageContent, BlocksOfLongLinesEndByWhatTheyShow)
{
    const struct {
        const char* name;
        QByteArray line;
        int lines;
        int linesPerBlock;
    } cases[] = {
        {"ordinary lines", "Tom and his cat live in a small town.\r\n", 1000, 200},
        {"paragraphs of 16 KB", repeatedTo(cp936(u"Tom and his cat. 汤姆和他的猫。"_qs), 16 * 1024) + "\r\n",
         20, 6},
        {"lines of 64 KB", repeatedTo("Tom and his cat. ", 64 * 1024) + "\n", 6, 1},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = c.line.repeated(c.lines);
        const std::optional<reader::DocumentText> text = reader::documentTextOf(bytes, false);
        ASSERT_TRUE(text) << c.name;
        const reader::PageBlocks held(std::make_shared<const reader::DocumentText>(*text));
        const reader::PageBlocks cut(text->pageContent());
        ASSERT_EQ(held.count(), (c.lines + c.linesPerBlock - 1) / c.linesPerBlock) << c.name;
        ASSERT_EQ(cut.count(), held.count()) << c.name;
        for (int index = 0; index < held.count(); ++index) {
            EXPECT_EQ(held.lineCount(index), std::min(c.linesPerBlock, c.lines - index * c.linesPerBlock))
                << c.name << " block " << index;
            EXPECT_EQ(cut.lineCount(index), held.lineCount(index)) << c.name << " block " << index;
            EXPECT_EQ(cut.shownLength(index), held.shownLength(index)) << c.name << " block " << index;
            EXPECT_EQ(cut.html(index), held.html(index)) << c.name << " block " << index;
        }
    }
}

bool isChinese(QChar c)
{
    return c.script() == QChar::Script_Han || (c.unicode() >= 0x3000 && c.unicode() <= 0x303F) ||
           (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}

// A line longer than a block shows comes in pieces: blocks of their own but the last, which goes on with the
// lines after it, and the line before it ends its block. A piece shows 64K characters at most and ends after
// a blank or next to a Chinese character where its last stretch holds one, never inside a character of two
// units, a blank entity or a paragraph mark; the pieces' page lines are the line's, character for character.
TEST(PageContent, ALineLongerThanABlockComesInPiecesThatMakeItWhole)
{
    const auto afterBlank = [](QStringView before, QStringView) { return before.endsWith(u' '); };
    const auto nextToChinese = [](QStringView before, QStringView after) {
        return isChinese(before.back()) || isChinese(after.front());
    };
    const auto anywhere = [](QStringView, QStringView) { return true; };
    const auto outsideMarkup = [](QStringView before, QStringView after) {
        const QString around = before.last(5).toString() + after.first(5).toString();
        for (const QString& markup : {u"&nbsp;"_qs, u"<p>"_qs}) {
            for (qsizetype at = around.indexOf(markup); at >= 0; at = around.indexOf(markup, at + 1)) {
                if (at < 5 && at + markup.size() > 5)
                    return false;
            }
        }
        return true;
    };
    const auto betweenCharacters = [](QStringView before, QStringView) {
        return !before.back().isHighSurrogate();
    };
    const struct {
        const char* name;
        QString line;
        std::function<bool(QStringView, QStringView)> seamIsGood;
        int pieces;
    } cases[] = {
        {"words", u"Tom and his cat. "_qs.repeated(12000), afterBlank, 4},
        {"Chinese", u"汤姆和他的猫住在一个小镇上。"_qs.repeated(10000), nextToChinese, 3},
        {"Chinese and words without blanks", u"Tom和他的cat住在一个town上。"_qs.repeated(8000), nextToChinese,
         3},
        {"one word", QString(150000, u'x'), anywhere, 3},
        {"blank entities the lesson wrote", u"xy&nbsp;"_qs.repeated(20000), outsideMarkup, 3},
        {"paragraph marks", u"x<p>"_qs.repeated(40000), outsideMarkup, 3},
        {"characters of two units", u"x"_qs + QString::fromUcs4(U"\U0001D4B3").repeated(70000),
         betweenCharacters, 3},
    };
    for (const auto& c : cases) {
        const QStringList lines{u"a line before"_qs, c.line, u"a line after"_qs, u"and another"_qs};
        // A lesson's bytes hold no character of two units; a course file's deciphered lines may.
        const std::optional<QByteArray> bytes = platform::encodeCp936(lines.join(u"\r\n"_qs));
        std::optional<reader::DocumentText> text;
        if (bytes) {
            text = reader::documentTextOf(*bytes, false);
        } else {
            reader::PageLineMaker maker;
            text.emplace();
            for (const QString& line : lines)
                text->appendLine(line, maker);
            text->finish();
        }
        ASSERT_TRUE(text) << c.name;
        const std::vector<reader::DocumentText::Block>& blocks = text->blocks();
        ASSERT_EQ(blocks.size(), size_t(1 + c.pieces)) << c.name;
        EXPECT_EQ(blocks[0].lines, 1) << c.name;
        EXPECT_FALSE(blocks[0].endsInLine) << c.name;
        const reader::PageBlocks pageBlocks(std::make_shared<const reader::DocumentText>(*text));
        QString joined;
        for (size_t index = 0; index < blocks.size(); ++index) {
            const reader::DocumentText::Block& block = blocks[index];
            joined += pageBlocks.html(int(index));
            EXPECT_LE(block.shown, reader::DocumentText::shownPerBlock + 64) << c.name << " " << index;
            if (index == 0)
                continue;
            EXPECT_EQ(block.firstLine, 1) << c.name << " " << index;
            EXPECT_EQ(block.startsInLine, index > 1) << c.name << " " << index;
            EXPECT_EQ(block.endsInLine, index < blocks.size() - 1) << c.name << " " << index;
            if (!block.endsInLine)
                continue;
            EXPECT_LE(block.length, reader::DocumentText::shownPerBlock) << c.name << " " << index;
            EXPECT_EQ(block.lines, 0) << c.name << " " << index;
            const qsizetype seam = block.start + block.length;
            EXPECT_TRUE(c.seamIsGood(text->text().first(seam), text->text().sliced(seam)))
                << c.name << ": piece " << index << " ends in \""
                << text->text().mid(seam - 8, 8).toString().toStdString() << "\"";
        }
        // The last piece holds the line's end and the lines after it.
        EXPECT_EQ(blocks.back().lines, 3) << c.name;
        EXPECT_EQ(joined, text->pageContent()) << c.name;
    }
}

// The first page of a lesson of long lines is made from its first bytes alone: the lines they hold and
// the piece of the line they end in, cut before a two-byte character or a CR LF they hold only in part.
// Its blocks that ended by their size, the pieces of a long line among them, are the whole text's first
// ones, and the thread that reads the file a piece at a time makes the same lines as a read of it whole.
TEST(PageContent, TheFirstPageOfLongLinesComesFromTheFirstBytes)
{
    constexpr qsizetype piece = 256 * 1024;
    const QByteArray chinese = cp936(u"汤"_qs);
    const QByteArray words = "Tom and his cat. ";
    const QByteArray shortLines = QByteArray("a short line\r\n").repeated(30);
    const QByteArray longLine = repeatedTo(words, piece);
    const struct {
        const char* name;
        QByteArray bytes;
        int wholeHeadLines; // the first page's lines that are whole
        QByteArray cutLine; // the piece of a line the first page ends in, if it does
        int fullBlocks;
    } cases[] = {
        {"a two-byte character across the cut", longLine.first(piece - 1) + chinese + "x\r\n" + words, 0,
         longLine.first(piece - 1), 4},
        {"a CR LF across the cut", longLine.first(piece - 1) + "\r\n" + words + "\r\n", 1, "", 4},
        {"a lone CR ending the first bytes", longLine.first(piece - 1) + "\r" + words, 1, "", 4},
        {"short lines, then a long one", shortLines + longLine + "\r\nend", 30,
         longLine.first(piece - shortLines.size()), 4},
        {"400 lines in the first bytes", QByteArray("line\r\n").repeated(500), 400, "", 2},
    };
    QTemporaryDir folder;
    for (const auto& c : cases) {
        const QByteArrayView start = QByteArrayView(c.bytes).first(std::min(piece, c.bytes.size()));
        const reader::DocumentHead head = reader::documentHeadOf(start, false, false, 400);
        ASSERT_TRUE(head.text) << c.name;
        const QStringList expected = line_list_page::documentLines(c.bytes, false);
        const QStringList headLines = heldLines(*head.text);
        ASSERT_EQ(headLines.size(), c.wholeHeadLines + (c.cutLine.isEmpty() ? 0 : 1)) << c.name;
        EXPECT_EQ(headLines.mid(0, c.wholeHeadLines), expected.mid(0, c.wholeHeadLines)) << c.name;
        if (!c.cutLine.isEmpty()) {
            EXPECT_EQ(headLines.last().size(), c.cutLine.size()) << c.name;
            EXPECT_TRUE(headLines.last() == QString::fromLatin1(c.cutLine)) << c.name;
        }
        EXPECT_EQ(head.text->fullBlocks(), c.fullBlocks) << c.name;

        // What the thread reading the file makes of it, in pieces of the same size as the first bytes.
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        const std::optional<reader::PageBlocks> whole =
            reader::readDocumentBlocks(platform::RegularFile(path, reader::kDocumentSizeCeiling), false);
        ASSERT_TRUE(whole && whole->documentText()) << c.name;
        EXPECT_EQ(heldLines(*whole->documentText()), expected) << c.name;
        const reader::PageBlocks headBlocks(std::make_shared<const reader::DocumentText>(*head.text));
        for (int index = 0; index < int(head.text->fullBlocks()); ++index)
            EXPECT_EQ(headBlocks.html(index), whole->html(index)) << c.name << " block " << index;
    }
}

TEST(PageContent, MatchesTheLineListLoaderOnCourseFiles)
{
    ASSERT_TRUE(ciphers::loadCodeList(build_paths::programFolder()));
    const QStringList plain{u"Lesson 4: At the shop"_qs, QString(),   u"我想买一个苹果。 How much is it?"_qs,
                            u"<p>Thank <b>you</b>!"_qs,  u"a < b"_qs, u"c > d"_qs};
    const ciphers::EncipheredCourse course = ciphers::encipherCourse(plain);
    ASSERT_TRUE(course.unrecoverableLines.isEmpty());
    const QByteArray enciphered = cp936(course.fileLines.join(u"\r\n"_qs));
    expectSamePage(enciphered, true, "course file");
    EXPECT_TRUE(reader::pageContentOf(enciphered, true).contains(u"我想买一个苹果。&nbsp;How"_qs));

    // A line that does not decipher is shown as read, and the lines after it still decipher.
    QString damaged;
    for (char16_t c = 0x4E00; damaged.isEmpty() && c < 0x9FA5; ++c) {
        if (!ciphers::decryptLine(QString(QChar(c)), ciphers::courseLineKey(2)))
            damaged = QString(QChar(c));
    }
    ASSERT_FALSE(damaged.isEmpty());
    QStringList withDamage = course.fileLines;
    withDamage[1] = damaged;
    const QByteArray damagedFile = cp936(withDamage.join(u"\r\n"_qs));
    expectSamePage(damagedFile, true, "course file with a damaged line");
    EXPECT_TRUE(reader::pageContentOf(damagedFile, true).contains(u"&nbsp;"_qs + damaged + u" <br>"_qs));
}

TEST(PageContent, ReadsTheFileItsNameSays)
{
    ASSERT_TRUE(ciphers::loadCodeList(build_paths::programFolder()));
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QByteArray course = cp936(ciphers::encipherCourse({u"Good morning"_qs}).fileLines.join(u"\r\n"_qs));
    // Only a ".crd" name, in any letter case, is deciphered.
    EXPECT_EQ(reader::readPageContent(write(u"a.CRD"_qs, course)), line_list_page::page(course, true));
    EXPECT_EQ(reader::readPageContent(write(u"a.txt"_qs, course)), line_list_page::page(course, false));
    EXPECT_FALSE(reader::readPageContent(folder.filePath(u"missing.txt"_qs)));
    EXPECT_FALSE(reader::readPageContent(folder.path()));
    EXPECT_FALSE(
        reader::readPageContent(write(u"big.txt"_qs, QByteArray(reader::kDocumentSizeCeiling + 1, 'a'))));
}

} // namespace
