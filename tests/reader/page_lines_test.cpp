/*
 * Checks the reader's text handling: how lines become page markup, which paths name documents, how
 * course files are deciphered, how a lesson's last lines are read from the file's end, full-text
 * search with red marks, library and side-page paths, and the judgement of text against other
 * bytes. Most tests build small inputs in memory or in a QTemporaryDir and compare the result with
 * exact strings. The expected strings therefore spell out the markup rules, such as one &nbsp; for
 * each blank and a blank before each <br>. The one test that sets the program folder clears it
 * again.
 */
#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "platform/regular_file.h"
#include "reader/document_kind.h"
#include "reader/full_text_search.h"
#include "reader/highlight_word.h"
#include "reader/library_file.h"
#include "reader/library_paths.h"
#include "reader/page_lines.h"
#include "reader/side_page.h"
#include "tests/reader/document_lines.h"

#include "build_paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reader;

namespace
{

// Renders lines the way a page is built: one appendLine call per line, all sharing one
// PageLineMaker so that an open tag carries over from line to line, and returns the lines joined
// by '|'. The content puts a blank before each line, which mid(1) drops, and the split removes
// each <br>, which each piece then gets back. Example: the lines "a" and "b" give " &nbsp;a <br>
// &nbsp;b <br>", which becomes "&nbsp;a <br>|&nbsp;b <br>".
QString pageLinesOf(const QStringList& lines)
{
    PageLineMaker maker;
    DocumentText text;
    for (const QString& line : lines)
        text.appendLine(line, maker);
    QStringList page = text.pageContent().split(u"<br>"_qs, Qt::SkipEmptyParts);
    for (QString& line : page)
        line = line.mid(1) + u"<br>"_qs;
    return page.join(u'|');
}

TEST(PageLines, EachLineKeepsBlanksAndParagraphMarksAndLosesOtherMarkup)
{
    struct Case {
        QString line;
        QString page;
    };
    // A bare <p> or <P> is kept as <p>. A <p> with attributes, closing tags, other tags and a
    // stray '>' all vanish, but the blanks around them stay. An empty line still gets its one
    // &nbsp;.
    const Case cases[] = {
        {u"a  b"_qs, u"&nbsp;a&nbsp;&nbsp;b <br>"_qs},
        {QString(), u"&nbsp; <br>"_qs},
        {u"<p>one<P>two"_qs, u"&nbsp;<p>one<p>two <br>"_qs},
        {u"<p class=x>x</p>"_qs, u"&nbsp;x <br>"_qs},
        {u"<b>bold</b> text"_qs, u"&nbsp;bold&nbsp;text <br>"_qs},
        {u"a > b"_qs, u"&nbsp;a&nbsp;&nbsp;b <br>"_qs},
        {u"中文 English"_qs, u"&nbsp;中文&nbsp;English <br>"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageLinesOf({c.line}), c.page) << c.line.toStdString();
}

TEST(PageLines, AnOpenTagHidesTheFollowingLinesUpToItsEnd)
{
    // The '<' in "3 < three" opens a tag that only the '>' in "still> shown" closes, so the text
    // after '<' and the whole "hidden" line vanish. Those lines also end in <br> without the usual
    // blank before it.
    const QStringList lines{u"one"_qs,    u"two"_qs,          u"3 < three"_qs,
                            u"hidden"_qs, u"still> shown"_qs, u"five"_qs};
    EXPECT_EQ(pageLinesOf(lines), u"&nbsp;one <br>|&nbsp;two <br>|&nbsp;3&nbsp;<br>|&nbsp;<br>|"
                                  u"&nbsp;&nbsp;shown <br>|&nbsp;five <br>"_qs);
}

TEST(PageLines, ContentStartsWithABlankAndJoinsLinesWithBlanks)
{
    // Bytes with CR LF line ends take the same path; no bytes give no content at all, not even the
    // leading blank.
    EXPECT_EQ(pageContentOf("a\r\nb\r\n", false), u" &nbsp;a <br> &nbsp;b <br>"_qs);
    EXPECT_EQ(pageContentOf("", false), QString());
}

TEST(PageLines, DocumentTypesAreTheReaderOnes)
{
    // Local paths with a reader extension count, whatever the letter case; a web address, other
    // extensions and an empty address do not.
    const std::pair<QString, bool> cases[] = {
        {u"/x/a.txt"_qs, true},      {u"/x/a.TXT"_qs, true},  {u"/x/a.htm"_qs, true}, {u"/x/a.html"_qs, true},
        {u"/x/a.rtf"_qs, true},      {u"/x/a.qqr"_qs, true},  {u"/x/a.Crd"_qs, true}, {u"/x/a.doc"_qs, false},
        {u"http://a.com"_qs, false}, {u"/x/a.jpg"_qs, false}, {QString(), false},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(namesDocument(address), expected) << address.toStdString();
}

TEST(PageLines, ACourseFileShowsItsPlainTextLineByLine)
{
    // The cipher's code list must be loaded from the program folder before a course can be
    // enciphered or read.
    ASSERT_TRUE(ciphers::loadCodeList(build_paths::programFolder()));
    // Empty lines count: the line after one is deciphered with its own number.
    const QStringList plain{u"Lesson 4: At the shop"_qs, QString(), u"我想买一个苹果。 How much is it?"_qs,
                            u"<p>Thank you!"_qs};
    const ciphers::EncipheredCourse course = ciphers::encipherCourse(plain);
    ASSERT_TRUE(course.unrecoverableLines.isEmpty());
    QTemporaryDir folder;
    const QString path = folder.filePath(u"课文.CRD"_qs);
    ASSERT_TRUE(platform::writeCp936Lines(path, course.fileLines));
    // The Chinese line must differ once enciphered, so the read below really deciphers it instead
    // of passing the text through.
    ASSERT_NE(course.fileLines[2], plain[2]);

    const std::optional<QStringList> lines = readerLinesOf(path);
    ASSERT_TRUE(lines);
    // Only the first plain.size() lines are compared, so extra lines after them do not fail the
    // test.
    EXPECT_EQ(lines->mid(0, plain.size()), plain);
    EXPECT_FALSE(readerLinesOf(folder.filePath(u"missing.txt"_qs)));
}

// The last lines a long lesson's first page ends in: the lines that end the file, a block of them at most,
// never the line the read of the file's end cut into, and none when the last line alone is longer than
// that read; the lines between are guessed from the first lines.
TEST(PageLines, TheLastLinesOfALessonAreReadFromItsEnd)
{
    QTemporaryDir folder;
    // Each line is the word, a blank, its number padded to six digits and the line end, so all
    // lines of one call have the same length ("rest 000001\r\n" is 13 bytes). This keeps a guess
    // made from the head's line lengths close to the true count.
    const auto lines = [](int count, const char* word, const char* lineEnd = "\r\n") {
        QByteArray bytes;
        for (int n = 1; n <= count; ++n)
            bytes += QByteArray(word) + ' ' + QByteArray::number(n).rightJustified(6, '0') + lineEnd;
        return bytes;
    };
    const QByteArray head = lines(400, "head");
    const struct {
        const char* name;
        QByteArray rest;
        qsizetype endLines; // -1: no end
        const char* first;  // the first of the last lines
        const char* last;
    } cases[] = {
        {"a long lesson", lines(100000, "rest"), 200, "rest 099801", "rest 100000"},
        {"a last line without its line end", lines(99999, "rest") + "the end", 200, "rest 099801", "the end"},
        {"a rest shorter than the end read", lines(50, "rest"), 50, "rest 000001", "rest 000050"},
        {"a last line longer than the end read", "x\r\n" + QByteArray(100 * 1024, 'y'), -1, "", ""},
        {"a last line longer than the end read, ended", "x\r\n" + QByteArray(100 * 1024, 'y') + "\r\n", -1,
         "", ""},
        {"lines ended by a CR alone", lines(100000, "rest", "\r"), 200, "rest 099801", "rest 100000"},
        {"lines ended by LF", lines(100000, "rest", "\n"), 200, "rest 099801", "rest 100000"},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(head + c.rest);
        }
        const platform::RegularFile file(path, platform::kNoSizeCeiling);
        const std::optional<DocumentText> headText = documentTextOf(head, false);
        ASSERT_TRUE(headText);
        // head.size() is the byte offset where the rest begins in the file.
        const std::optional<DocumentEnd> end = readDocumentEnd(file, head.size(), *headText);
        ASSERT_EQ(end.has_value(), c.endLines >= 0) << c.name;
        if (!end)
            continue;
        QStringList shown = end->lines.documentText()->text().toString().split(u'\n');
        // The shown text ends in a line break, so the split leaves one empty piece after the last
        // line.
        shown.removeLast();
        ASSERT_EQ(shown.size(), c.endLines) << c.name;
        EXPECT_EQ(shown.first(), QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(shown.last(), QString::fromLatin1(c.last)) << c.name;
        // Lines of about the same length as the first ones: the guess is about right.
        const qsizetype between =
            std::max<qsizetype>(std::max(c.rest.count('\n'), c.rest.count('\r')) - c.endLines, 0);
        // Counts the line ends of the rest, CR or LF whichever is used, less the lines read from
        // the end. For a long lesson that is 100000 - 200 = 99800, which the guess may miss by
        // 9981; for the 50-line rest it is 50 - 50 = 0, with a margin of 1.
        EXPECT_NEAR(double(end->restLines), double(between), 0.1 * double(between) + 1) << c.name;
    }
}

TEST(HighlightWord, CountsFollowTheCaseAndWholeWordOptions)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"cats.txt"_qs);
    // "Cat cat" and "concat" hold three "cat" in any case, two in lower case, two as whole words
    // and one lower-case whole word.
    ASSERT_TRUE(platform::writeCp936Lines(path, {u"Cat cat"_qs, u"concat"_qs}));
    struct Case {
        QString word;
        bool caseSensitive;
        bool wholeWord;
        int count;
    };
    // A phrase with a blank finds nothing, since a blank is &nbsp; on the page. A word found only
    // in that markup, such as "nbsp" or "p", finds nothing either.
    const Case cases[] = {
        {u"cat"_qs, false, false, 3}, {u"cat"_qs, true, false, 2},      {u"cat"_qs, false, true, 2},
        {u"cat"_qs, true, true, 1},   {u"Cat cat"_qs, false, false, 0}, {u"nbsp"_qs, false, false, 0},
        {u"p"_qs, false, false, 0},   {QString(), false, true, 0},      {u"CAT"_qs, true, false, 0},
    };
    const platform::RegularFile document(path, kDocumentSizeCeiling);
    for (const Case& c : cases) {
        const std::optional<FullTextResult> result =
            searchFullText(document, false, c.word, c.caseSensitive, c.wholeWord);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->count, c.count) << c.word.toStdString() << c.caseSensitive << c.wholeWord;
        // Each counted match is also exactly one red mark in the content.
        EXPECT_EQ(result->content.count(u"<font Color=red>"_qs), c.count);
    }
    EXPECT_FALSE(searchFullText(platform::RegularFile(folder.filePath(u"gone.txt"_qs), kDocumentSizeCeiling),
                                false, u"cat"_qs, false, false));
}

TEST(HighlightWord, MarksKeepTheTextsOwnLetterCaseAndNeverOverlap)
{
    int count = 0;
    // count is added to, not reset: one mark, then one, then two give 4. Each result also gets a
    // blank at either end.
    EXPECT_EQ(highlightWord(u"&nbsp;Cat&nbsp;aaa"_qs, u"cat", true, false, count),
              u" &nbsp;<font Color=red>Cat</font>&nbsp;aaa "_qs);
    // Matches do not overlap: in "aaa" the word "aa" is marked once from the start, which leaves
    // the last a unmarked.
    EXPECT_EQ(highlightWord(u"aaa"_qs, u"aa", false, false, count), u" <font Color=red>aa</font>a "_qs);
    // A digit or a Chinese character is a word boundary; the line's ends are too.
    EXPECT_EQ(highlightWord(u"cat1猫cat"_qs, u"cat", false, true, count),
              u" <font Color=red>cat</font>1猫<font Color=red>cat</font> "_qs);
    EXPECT_EQ(count, 4);
}

TEST(LibraryPaths, TreePathsBecomeFilesUnderTheLibrary)
{
    // appFolder is program-wide state that libraryFolder is built from; it is cleared at the end
    // so that later tests do not see /prog.
    platform::program::appFolder = u"/prog"_qs;
    EXPECT_EQ(libraryFolder(), u"/prog/DATA/"_qs);
    // The backslashes become slashes and the path after its first part, "vuvezu", goes under the
    // library folder; a path with any other first part gives an empty string.
    EXPECT_EQ(documentPathOf(u"vuvezu\\课文\\c.crd"_qs), u"/prog/DATA/课文/c.crd"_qs);
    EXPECT_EQ(documentPathOf(u"other\\c.crd"_qs), QString());
    // endPath keeps the part after the last backslash, or the whole string when there is none.
    EXPECT_EQ(endPath(u"vuvezu\\课文\\c.crd"_qs), u"c.crd"_qs);
    EXPECT_EQ(endPath(u"plain"_qs), u"plain"_qs);
    EXPECT_EQ(endPath(QString()), QString());
    platform::program::appFolder.clear();
}

TEST(SidePage, PageFilesGetTheirAngleBracketsBack)
{
    EXPECT_EQ(restoredPageLine(u"〖b〗粗体〖/b〗"_qs), u"<b>粗体</b>"_qs);
    EXPECT_EQ(restoredPageLine(u"plain line"_qs), u"plain line"_qs);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"p.dat"_qs);
    ASSERT_TRUE(platform::writeCp936Lines(path, {u"〖html〗"_qs, u"单位"_qs}));
    // Lines come back with the brackets restored, each ending in CR LF, the last one too; a
    // missing file gives no page.
    EXPECT_EQ(readSidePage(path), u"<html>\r\n单位\r\n"_qs);
    EXPECT_FALSE(readSidePage(folder.filePath(u"none.dat"_qs)));
}

} // namespace

// Feeds the lines to one TextJudge until see() returns false, then takes its verdict. No lines at
// all are judged as text.
bool looksLikeText(const QStringList& lines)
{
    TextJudge judge;
    for (const QString& line : lines) {
        if (!judge.see(line))
            break;
    }
    return judge.looksLikeText();
}

TEST(DocumentKind, TextIsToldFromOtherBytes)
{
    QString binary;
    // The codes cycle through 1 to 251, so control characters recur all through the text but NUL
    // never appears.
    for (int i = 0; i < 4096; ++i)
        binary.append(QChar(char16_t((i * 37) % 251 + 1))); // no NUL character at all
    // One control character among words is still text. A NUL, many control characters, or many
    // replacement characters from bytes that did not decode make it not text.
    const struct {
        const char* name;
        QStringList lines;
        bool text;
    } cases[] = {
        {"empty", {}, true},
        {"English with tabs", {u"Hello,\tTom."_qs, u"Nice to meet you.\f"_qs}, true},
        {"Chinese", {u"你好！"_qs, QString()}, true},
        {"a stray control character", {u"Plain words\x01 with one control byte"_qs}, true},
        {"a NUL character", {u"MZ"_qs + QChar(0) + u"\x03"_qs}, false},
        {"many control characters", {binary}, false},
        {"undecodable bytes", {QString(200, QChar::ReplacementCharacter) + u"ok"_qs}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(looksLikeText(c.lines), c.text) << c.name;
}
