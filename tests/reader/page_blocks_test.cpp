#include "reader/page_blocks.h"

#include "platform/cp936.h"
#include "reader/full_text_search.h"
#include "reader/library_file.h"
#include "reader/page_lines.h"
#include "reader/page_template.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using reader::PageBlocks;

namespace
{

// A lesson of `count` lines as the loader makes it: line n reads "line n" and a few words, with
// `extra` lines replaced as given (1-based line numbers).
QStringList lessonLines(int count, const std::map<int, QString>& extra = {})
{
    QStringList lines;
    for (int n = 1; n <= count; ++n) {
        const auto it = extra.find(n);
        lines << (it != extra.end() ? it->second
                                    : QStringLiteral("line %1 Cat and the <b>dog</b> sat").arg(n));
    }
    return lines;
}

// The page content the loader makes of those lines.
QString contentOf(const QStringList& lines)
{
    return reader::pageContentOf(*platform::encodeCp936(lines.join(u"\r\n"_qs)), false);
}

// The blocks a page of the document makes from its held text.
PageBlocks heldBlocksOf(const QStringList& lines)
{
    auto text = reader::documentTextOf(*platform::encodeCp936(lines.join(u"\r\n"_qs)), false);
    return PageBlocks(std::make_shared<const reader::DocumentText>(std::move(*text)));
}

QString joinedBlocks(const PageBlocks& blocks)
{
    QString joined;
    for (int index = 0; index < blocks.count(); ++index)
        joined += blocks.html(index);
    return joined;
}

} // namespace

TEST(PageBlocks, CutsAfterWholeLinesAndKeepsEveryCharacter)
{
    const struct {
        int lines;
        std::vector<int> blockLines;
    } cases[] = {
        {1, {1}}, {199, {199}}, {200, {200}}, {201, {200, 1}}, {450, {200, 200, 50}}, {600, {200, 200, 200}},
    };
    for (const auto& c : cases) {
        const QString content = contentOf(lessonLines(c.lines));
        const PageBlocks blocks(content);
        ASSERT_EQ(blocks.count(), int(c.blockLines.size())) << c.lines;
        for (int index = 0; index < blocks.count(); ++index) {
            EXPECT_EQ(blocks.lineCount(index), c.blockLines[size_t(index)]) << c.lines;
            EXPECT_TRUE(blocks.html(index).endsWith(u"<br>"_qs)) << c.lines;
        }
        EXPECT_EQ(joinedBlocks(blocks), content) << c.lines;
        // Made from the held text, the blocks are the same to the character.
        const PageBlocks held = heldBlocksOf(lessonLines(c.lines, {{1, u"<p>a  b <i"_qs}, {2, u"i> c"_qs}}));
        const PageBlocks cut(contentOf(lessonLines(c.lines, {{1, u"<p>a  b <i"_qs}, {2, u"i> c"_qs}})));
        ASSERT_EQ(held.count(), cut.count()) << c.lines;
        for (int index = 0; index < held.count(); ++index) {
            EXPECT_EQ(held.lineCount(index), cut.lineCount(index)) << c.lines;
            EXPECT_EQ(held.shownLength(index), cut.shownLength(index)) << c.lines;
            EXPECT_EQ(held.html(index), cut.html(index)) << c.lines;
        }
    }
    EXPECT_EQ(heldBlocksOf({}).count(), 1);
    EXPECT_EQ(heldBlocksOf({}).html(0), QString());
    // An empty page and a page without a line break are one block.
    EXPECT_EQ(PageBlocks(QString()).count(), 1);
    EXPECT_EQ(PageBlocks(u" "_qs).html(0), u" "_qs);
    // What a block shows: a blank entity is one character, tags none.
    EXPECT_EQ(PageBlocks(u" &nbsp;ab&nbsp;<p>c <br>"_qs).shownLength(0), 7);
}

// The marks of a page of blocks are the marks of the full-text search over the document file, to the
// character, and so are their counts, whatever the options.
TEST(PageBlocks, MarksEqualTheFullTextSearchOfTheDocument)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"lesson.txt"_qs);
    const QStringList lines = lessonLines(650, {{3, u"cat concat CAT cat's catcat"_qs},
                                                {201, u"a <unclosed tag"_qs},
                                                {205, u"still > cat"_qs},
                                                {400, u"<p>Cat&nbsp;cat 猫 cat"_qs},
                                                {650, u"the last cat"_qs}});
    ASSERT_TRUE(platform::writeCp936Lines(path, lines));
    const QString content = *reader::readPageContent(path);
    const platform::RegularFile document(path, reader::kDocumentSizeCeiling);
    const auto heldText = std::make_shared<const reader::DocumentText>(
        *reader::documentTextOf(*platform::encodeCp936(lines.join(u"\r\n"_qs)), false));

    const struct {
        QString word;
        bool caseSensitive;
        bool wholeWord;
    } cases[] = {
        {u"cat"_qs, false, false},   {u"cat"_qs, true, false},      {u"cat"_qs, false, true},
        {u"Cat"_qs, true, true},     {u"the"_qs, false, true},      {u"猫"_qs, false, false},
        {u"nbsp"_qs, false, false},  {QString(), false, false},     {u"p"_qs, false, true},
        {u"at"_qs, false, false},    {u"cat cat"_qs, false, false}, {u"&nbsp;cat"_qs, false, true},
        {u"<p>Cat"_qs, true, false}, {u"cat "_qs, false, false},
    };
    for (const auto& c : cases) {
        const auto expected = reader::searchFullText(document, false, c.word, c.caseSensitive, c.wholeWord);
        ASSERT_TRUE(expected);
        PageBlocks blocks(content);
        blocks.markWord(c.word, !c.caseSensitive, c.wholeWord);
        EXPECT_EQ(blocks.markCount(), expected->count)
            << c.word.toStdString() << c.caseSensitive << c.wholeWord;
        EXPECT_EQ(joinedBlocks(blocks), expected->content) << c.word.toStdString();
        PageBlocks held(heldText);
        held.markWord(c.word, !c.caseSensitive, c.wholeWord);
        EXPECT_EQ(held.markCount(), expected->count) << c.word.toStdString();
        EXPECT_EQ(joinedBlocks(held), expected->content) << c.word.toStdString();
    }
}

namespace
{

// A lesson whose second line is cut into pieces, where Chinese characters meet: a word can begin in one
// piece and end in the next.
QStringList lessonWithALongLine()
{
    return {u"Cat and dog"_qs, u"Tom和他的cat住在一个town上。"_qs.repeated(9000) + u" the end, CAT"_qs,
            u"the last cat"_qs};
}

// Where the first piece of the lesson's long line ends in its held text.
qsizetype firstSeamOf(const reader::DocumentText& text)
{
    for (const reader::DocumentText::Block& block : text.blocks()) {
        if (block.endsInLine)
            return block.start + block.length;
    }
    return -1;
}

} // namespace

// The marks of a line that comes in pieces are those of the whole line: a match that lies across a seam is
// marked in both pieces, and the pieces' marked page lines are the full-text search's line.
TEST(PageBlocks, MarksOfALineInPiecesEqualTheFullTextSearchOfTheLine)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"lesson.txt"_qs);
    const QStringList lines = lessonWithALongLine();
    ASSERT_TRUE(platform::writeCp936Lines(path, lines));
    const platform::RegularFile document(path, reader::kDocumentSizeCeiling);
    const auto heldText = std::make_shared<const reader::DocumentText>(
        *reader::documentTextOf(*platform::encodeCp936(lines.join(u"\r\n"_qs)), false));
    const qsizetype seam = firstSeamOf(*heldText);
    ASSERT_GT(seam, 0);
    const QString acrossTheSeam = heldText->text().mid(seam - 2, 4).toString();

    const struct {
        QString word;
        bool caseSensitive;
        bool wholeWord;
    } cases[] = {
        {acrossTheSeam, false, false}, {u"cat"_qs, false, false},  {u"cat"_qs, false, true},
        {u"CAT"_qs, true, true},       {u"在一"_qs, false, false}, {u"nbsp"_qs, false, false},
    };
    for (const auto& c : cases) {
        const auto expected = reader::searchFullText(document, false, c.word, c.caseSensitive, c.wholeWord);
        ASSERT_TRUE(expected);
        PageBlocks held(heldText);
        ASSERT_GT(held.count(), 3);
        held.markWord(c.word, !c.caseSensitive, c.wholeWord);
        EXPECT_EQ(held.markCount(), expected->count) << c.word.toStdString();
        // A match across a seam is two marks, one in each piece, that the page shows as one.
        const QString betweenMarks = u"</font><font Color=red>"_qs;
        EXPECT_TRUE(joinedBlocks(held).remove(betweenMarks) ==
                    QString(expected->content).remove(betweenMarks))
            << c.word.toStdString();
    }
}

// Find next walks the matches of a line in pieces in order, the one across a seam in the piece it begins
// in, and each once.
TEST(PageBlocks, FindWalksTheMatchesOfALineInPiecesAcrossTheSeams)
{
    const QStringList lines = lessonWithALongLine();
    PageBlocks blocks = heldBlocksOf(lines);
    const reader::DocumentText& text = *blocks.documentText();
    const qsizetype seam = firstSeamOf(text);
    ASSERT_GT(seam, 0);
    for (const qsizetype from : {seam - 3, seam - 1}) {
        const QString word = text.text().mid(from, 4).toString();
        // The matches as the held text has them: the block each begins in, and the matches of that block
        // before it.
        std::vector<PageBlocks::Match> expected;
        int block = 0;
        for (qsizetype at = 0; (at = text.text().indexOf(word, at, Qt::CaseInsensitive)) >= 0;
             at += word.size()) {
            int inBlock = 0;
            while (text.blocks()[size_t(inBlock)].start + text.blocks()[size_t(inBlock)].length <= at)
                ++inBlock;
            expected.push_back(
                {inBlock, inBlock == block && !expected.empty() ? expected.back().before + 1 : 0});
            block = inBlock;
        }
        ASSERT_GT(expected.size(), 1u) << word.toStdString();
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const PageBlocks::Match& match) {
            return text.blocks()[size_t(match.block)].endsInLine &&
                   text.blocks()[size_t(match.block)].start + text.blocks()[size_t(match.block)].length ==
                       seam;
        })) << word.toStdString();
        for (const PageBlocks::Match& match : expected) {
            const auto found = blocks.nextMatch(word);
            ASSERT_TRUE(found) << word.toStdString();
            EXPECT_EQ(*found, match) << word.toStdString() << " in block " << match.block;
        }
        EXPECT_FALSE(blocks.nextMatch(word)) << word.toStdString();
    }
}

TEST(PageBlocks, FindWalksEveryMatchInOrderAcrossBlocksThenStartsOver)
{
    // Line 3 holds two matches, the second in other letter case; line 250 holds none, lines 450 and
    // 601 one each in later blocks.
    const QString content = contentOf(lessonLines(
        620,
        {{3, u"a red fox, a RED Fox"_qs}, {250, u"red&fox"_qs}, {450, u"RED FOX"_qs}, {601, u"red fox"_qs}}));
    PageBlocks blocks(content);
    using Match = PageBlocks::Match;
    const std::vector<Match> expected = {{0, 0}, {0, 1}, {2, 0}, {3, 0}};
    for (int round = 0; round < 2; ++round) {
        for (const Match& match : expected) {
            const auto found = blocks.nextMatch(u"red fox"_qs);
            ASSERT_TRUE(found) << round;
            EXPECT_EQ(*found, match) << round << " block " << match.block;
        }
        EXPECT_FALSE(blocks.nextMatch(u"red fox"_qs)) << round;
    }
    // Another text starts from the top; "red&fox" is no match for a blank.
    EXPECT_EQ(blocks.nextMatch(u"red&"_qs), (Match{1, 0}));
    EXPECT_EQ(blocks.nextMatch(u"red fox"_qs), (Match{0, 0}));
    EXPECT_FALSE(blocks.nextMatch(QString()));
    EXPECT_FALSE(blocks.nextMatch(u"no such words"_qs));
}

TEST(PageBlocks, PageHoldsTheFirstBlocksAndTheSizesOfTheLaterOnes)
{
    const QString content = contentOf(lessonLines(700));
    const PageBlocks blocks(content);
    const reader::PageSettings settings{11, u"宋体"_qs, u"black"_qs, QString(), QString()};
    const QString page = reader::composeBlockPage(u"PREFIX"_qs, blocks, settings, 2);
    EXPECT_TRUE(page.contains(u"<div data-block=1 data-lines=200 data-shown="_qs));
    EXPECT_TRUE(page.contains(u"line&nbsp;400&nbsp;"_qs));
    EXPECT_FALSE(page.contains(u"line&nbsp;401&nbsp;"_qs));
    const QString sizes = QStringLiteral("<div data-sizes=\"200,%1,0,100,%2,0\"></div>")
                              .arg(blocks.shownLength(2))
                              .arg(blocks.shownLength(3));
    EXPECT_TRUE(page.contains(sizes));
    // With every block written in, the page is the whole page.
    EXPECT_EQ(reader::composeBlockPage(u"PREFIX"_qs, blocks, settings, blocks.count()),
              reader::composePage(u"PREFIX"_qs, content, settings));
    EXPECT_TRUE(reader::composePage(u"PREFIX"_qs, content, settings).contains(u"line&nbsp;700&nbsp;"_qs));
}
