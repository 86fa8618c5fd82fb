#include "controls/picture_button.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "reader/background_text.h"
#include "reader/book_tree.h"
#include "reader/find_box.h"
#include "reader/library_file.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"
#include "reader/text_loader.h"

#include "build_paths.h"
#include "window_work.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <iostream>

using namespace reader;

namespace
{

constexpr int pageWaitMs = 60000;

QString evaluate(QWebEnginePage* page, const QString& script)
{
    QString value;
    QEventLoop loop;
    page->runJavaScript(script, [&](const QVariant& result) {
        value = result.toString();
        loop.quit();
    });
    QTimer::singleShot(pageWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}

// Waits until the page's text holds `text` (the loads are asynchronous in the engine).
bool waitForText(QWebEnginePage* page, const QString& text)
{
    // The page's blanks are "&nbsp;", which the text gives back as U+00A0.
    const QString script = u"document.body ? document.body.innerText.replace(/\u00a0/g, ' ') : ''"_qs;
    return QTest::qWaitFor([&] { return evaluate(page, script).contains(text); }, pageWaitMs);
}

void writeFile(const QString& path, const QStringList& lines)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(platform::writeCp936Lines(path, lines));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A program folder with a small library, a reader view, its loader and its book tree.
class LoaderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform::program::appFolder = folder.path();
        platform::program::currentDocumentPath.clear();
        platform::program::pageFindText.clear();
        const QString library = folder.filePath(u"DATA"_qs);
        writeFile(library + u"/b.htm"_qs, {u"<html><body><P>Bee page</body></html>"_qs});
        writeFile(library + u"/a.txt"_qs, {u"Apple text"_qs, u"second line"_qs});
        writeFile(library + u"/课文/c.txt"_qs, {u"Lesson C"_qs});
        writeFile(library + u"/课文/深/d.txt"_qs, {u"Deep"_qs});
        writeFile(library + u"/访问日历/x.jpg"_qs, {u"not really a picture"_qs});
        writeFile(library + u"/notes.doc"_qs, {u"doc"_qs});
        writeFile(folder.filePath(u"chgdw.dat"_qs),
                  {u"〖html〗〖body〗Metres and feet〖/body〗〖/html〗"_qs});
        writeFile(folder.filePath(u"showdt.dat"_qs), {u"〖html〗〖body〗Calendar page〖/body〗〖/html〗"_qs});

        view.resize(600, 400);
        view.show();
        view.pageBodyTag(folder.path());
        tree.useLoader(loader);
        loader.setStartupDoneQuery([this] { return startupDone; });
        tree.buildTreeButton.press();
        startupDone = true;
    }

    void TearDown() override { platform::program::appFolder.clear(); }

    QTreeWidgetItem* node(const QString& treePath)
    {
        for (QTreeWidgetItemIterator it(tree.treeWidget); *it; ++it)
            if (BookTree::treePathOf(*it) == treePath)
                return *it;
        return nullptr;
    }

    void click(const QString& treePath)
    {
        QTreeWidgetItem* item = node(treePath);
        ASSERT_TRUE(item) << treePath.toStdString();
        emit tree.treeWidget->itemClicked(item, 0);
    }

    QTemporaryDir folder;
    bool startupDone = false;
    ReaderView view;
    TextLoader loader{view};
    BookTree tree{view};
};

TEST_F(LoaderTest, TreeListsFilesBeforeFoldersInNameOrderWithTheirPictures)
{
    QTreeWidgetItem* root = tree.treeWidget->topLevelItem(0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->text(0), u"vuvezu"_qs);
    EXPECT_TRUE(root->isExpanded());
    QStringList children;
    for (int i = 0; i < root->childCount(); ++i)
        children << root->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{u"a.txt"_qs, u"b.htm"_qs, u"notes.doc"_qs, u"访问日历"_qs, u"课文"_qs}));
    QTreeWidgetItem* lessons = node(u"vuvezu\\课文"_qs);
    ASSERT_TRUE(lessons);
    EXPECT_EQ(lessons->child(0)->text(0), u"c.txt"_qs);
    EXPECT_EQ(lessons->child(1)->text(0), u"深"_qs);
    EXPECT_TRUE(node(u"vuvezu\\课文\\深\\d.txt"_qs));

    const QIcon closedFolder = lessons->icon(0);
    lessons->setExpanded(true);
    EXPECT_NE(lessons->icon(0).cacheKey(), closedFolder.cacheKey());
    EXPECT_NE(node(u"vuvezu\\a.txt"_qs)->icon(0).cacheKey(), closedFolder.cacheKey());
}

TEST_F(LoaderTest, ClickingADocumentShowsItAndMakesItTheCurrentDocument)
{
    click(u"vuvezu\\课文\\c.txt"_qs);
    EXPECT_TRUE(waitForText(view.page(), u"Lesson C"_qs));
    EXPECT_EQ(platform::program::currentDocumentPath, folder.filePath(u"DATA/课文/c.txt"_qs));
    EXPECT_FALSE(tree.treeOpenGuard);

    // The HTML lesson's markup is stripped; its paragraph mark stays.
    click(u"vuvezu\\b.htm"_qs);
    EXPECT_TRUE(waitForText(view.page(), u"Bee page"_qs));
    EXPECT_EQ(evaluate(view.page(), u"document.querySelectorAll('p').length"_qs), u"1"_qs);

    // A folder, or a file of another type, changes nothing.
    click(u"vuvezu\\课文"_qs);
    click(u"vuvezu\\notes.doc"_qs);
    EXPECT_EQ(platform::program::currentDocumentPath, folder.filePath(u"DATA/b.htm"_qs));
}

TEST_F(LoaderTest, AnUnreadableDocumentLeavesThePageAndTheCurrentDocument)
{
    click(u"vuvezu\\a.txt"_qs);
    ASSERT_TRUE(waitForText(view.page(), u"Apple"_qs));
    QFile::remove(folder.filePath(u"DATA/b.htm"_qs));
    click(u"vuvezu\\b.htm"_qs);
    EXPECT_EQ(platform::program::currentDocumentPath, folder.filePath(u"DATA/a.txt"_qs));
    EXPECT_TRUE(waitForText(view.page(), u"Apple"_qs));
    // The failed open did not block the next one.
    click(u"vuvezu\\课文\\c.txt"_qs);
    EXPECT_TRUE(waitForText(view.page(), u"Lesson C"_qs));
}

// A file that is not text (a picture or a program renamed as a lesson) says so on the page; a text that
// merely holds a few odd bytes still shows as text.
TEST_F(LoaderTest, AFileThatIsNotTextSaysSoInsteadOfShowingItsBytes)
{
    QByteArray binary;
    for (int i = 0; i < 300000; ++i)
        binary.append(char((i * 37) % 251));
    // The page shows a document's first lines before the rest is read; the whole document judges.
    const QByteArray textThenBinary = QByteArray("ok\r\n").repeated(450) + binary;
    const QByteArray oddStart = "\x01\x01\x01\x01\x01\r\n" + QByteArray("plain a\r\n").repeated(1500);
    const struct {
        QString name;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {u"picture.txt"_qs, binary, u"不是文本文件"_qs},
        {u"odd.txt"_qs, QByteArray("Plain words\x01 with one control byte\r\n"), u"Plain words"_qs},
        {u"late.txt"_qs, textThenBinary, u"不是文本文件"_qs},
        {u"settles.txt"_qs, oddStart, u"plain a"_qs},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(u"DATA/"_qs + c.name);
        writeBytes(path, c.bytes);
        ASSERT_TRUE(loader.loadTextFile(path));
        EXPECT_TRUE(waitForText(view.page(), c.shown)) << c.name.toStdString();
    }
}

// A long lesson shows its first lines at once and gets every block once it is read whole: a block holds
// 200 lines, or as many as show some 64K characters. A lesson that fits the first screen's blocks, in the
// first bytes read, is written whole, without blocks to fetch.
TEST_F(LoaderTest, LongLessonsShowTheirFirstLinesAndGetEveryBlock)
{
    const struct {
        QString name;
        int lines;
        int lineLength;
        int blocks;
    } cases[] = {
        {u"short.txt"_qs, 12000, 30, 60}, {u"long.txt"_qs, 500, 2000, 16}, {u"few.txt"_qs, 399, 150, 0}};
    for (const auto& c : cases) {
        QStringList lines;
        for (int n = 1; n <= c.lines; ++n)
            lines << QStringLiteral("L%1 ").arg(n) + QString(c.lineLength, u'x');
        const QString path = folder.filePath(u"DATA/"_qs + c.name);
        writeFile(path, lines);
        ASSERT_TRUE(loader.loadTextFile(path));
        EXPECT_TRUE(waitForText(view.page(), u"L1 x"_qs)) << c.name.toStdString();
        const int blocks = c.blocks;
        if (!blocks) {
            EXPECT_TRUE(waitForText(view.page(), QStringLiteral("L%1 x").arg(c.lines)))
                << c.name.toStdString();
        }
        const QString count = u"String(window.zendrelPageBlocks ? window.zendrelPageBlocks.count() : 0)"_qs;
        EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(view.page(), count) == QString::number(blocks); },
                                    pageWaitMs))
            << c.name.toStdString() << " holds " << evaluate(view.page(), count).toStdString();
    }
}

// Script: the text of block `index` up to its first line break and whether it has one, as a JSON array; null,
// after scrolling the block into view, while the page does not hold it.
QString blockLineScript(int index)
{
    return QStringLiteral("(function (index) {"
                          " const block = document.querySelector('div[data-block=\"' + index + '\"]');"
                          " if (!block) { if (window.zendrelPageBlocks) window.scrollTo(0, "
                          "window.zendrelPageBlocks.top(index)); return null; }"
                          " let text = '';"
                          " const walker = document.createTreeWalker(block, NodeFilter.SHOW_ALL);"
                          " for (let n = walker.nextNode(); n; n = walker.nextNode()) {"
                          "  if (n.nodeName === 'BR') return JSON.stringify([text, true]);"
                          "  if (n.nodeType === Node.TEXT_NODE) text += n.data;"
                          " }"
                          " return JSON.stringify([text, false]); })(%1)")
        .arg(index);
}

// Lines of 256 KB, whose first bytes read end in a line, reach the page whole: the page's text is the
// file's lines, a two-byte character or a CR LF that lay across the end of those bytes included, and the
// line the first page showed only a piece of shows all of it once the rest is read, in the pieces the page
// fetches as they come into view.
TEST_F(LoaderTest, LongLinesReachThePageWhole)
{
    constexpr qsizetype startBytes = 256 * 1024;
    const QByteArray chinese = *platform::encodeCp936(u"汤"_qs);
    const QByteArray words = "Tom and his cat. ";
    const QByteArray line = words.repeated(startBytes / words.size() + 1).first(startBytes - 1);
    const struct {
        QString name;
        QByteArray bytes;
    } cases[] = {
        {u"character.txt"_qs, line + chinese + "x\r\n" + line + "\r\n" + line},
        {u"crlf.txt"_qs, line + "\r\n" + line + chinese + "\r\n" + line},
    };
    // The page's first line as its blocks show it, each brought into view in turn.
    const auto firstLineShown = [&] {
        QString shown;
        for (int index = 0;; ++index) {
            QJsonArray part;
            if (!QTest::qWaitFor(
                    [&] {
                        part = QJsonDocument::fromJson(evaluate(view.page(), blockLineScript(index)).toUtf8())
                                   .array();
                        return !part.isEmpty();
                    },
                    pageWaitMs))
                return QString();
            shown += part[0].toString();
            if (part[1].toBool())
                return shown.replace(QChar(0xA0), u' ').trimmed();
        }
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(u"DATA/"_qs + c.name);
        writeBytes(path, c.bytes);
        ASSERT_TRUE(loader.loadTextFile(path));
        const QStringList lines = platform::decodeCp936(c.bytes).split(u"\r\n"_qs);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return view.documentText() && view.documentText()->lineCount() == lines.size(); },
            pageWaitMs))
            << c.name.toStdString();
        EXPECT_EQ(view.documentText()->text().toString(), lines.join(u'\n') + u'\n') << c.name.toStdString();
        const QString firstLine = lines.first().trimmed();
        QString shown;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (shown = firstLineShown()) == firstLine; }, pageWaitMs))
            << c.name.toStdString() << ": the first line shows " << shown.size() << " of " << firstLine.size()
            << " characters";
    }
}

namespace
{

// Script: whether the page holds the last of its blocks, after scrolling to its end.
const QString lastBlockShownScript =
    u"(function () { window.scrollTo(0, document.documentElement.scrollHeight);"
    " const last = window.zendrelPageBlocks.count() - 1;"
    " const block = document.querySelector('div[data-block=\"' + last + '\"]');"
    " return String(!!block && block.textContent.length > 0); })()"_qs;

// A lesson of one line without a line end, the lesson line over and over, of `bytes` bytes.
QByteArray oneLineLesson(qsizetype bytes)
{
    const QByteArray sentence =
        *platform::encodeCp936(u"Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。"_qs);
    return sentence.repeated(int(bytes / sentence.size()));
}

} // namespace

// The window goes on answering while a lesson of long lines opens, is read to its end and is scrolled to its
// end: a few lines of 256 KB, or one line of 10 MB without a line end, as a text saved from a web page may
// come. From the moment it is asked for to its last block on the page, the window thread never works 100 ms
// on end.
TEST_F(LoaderTest, TheWindowAnswersWhileALessonOfLongLinesOpens)
{
    const QByteArray line =
        platform::encodeCp936(u"Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。"_qs)
            ->repeated(4000)
            .first(256 * 1024) +
        "\r\n";
    const struct {
        QString name;
        QByteArray bytes;
        int lines;
    } cases[] = {
        {u"long-lines.txt"_qs, line.repeated(48), 48},
        {u"one-line.txt"_qs, oneLineLesson(10 * 1000 * 1000), 1},
    };
    const QString firstBlockShown =
        u"String((document.querySelector('div[data-block=\"0\"]') || {textContent: ''}).textContent.length)"_qs;
    // The main window writes an empty page as it loads, before any lesson can be opened, and the web engine's
    // first page costs the window some tens of milliseconds whatever it shows; so here too, only the lesson's
    // own work is measured.
    view.writePage(u" "_qs);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return evaluate(view.page(), u"document.readyState"_qs) == u"complete"_qs; }, pageWaitMs));
    for (const auto& c : cases) {
        const QString path = folder.filePath(u"DATA/"_qs + c.name);
        writeBytes(path, c.bytes);
        WindowWork work;
        QTimer::singleShot(0, &view, [&] { loader.loadTextFile(path); });
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return view.documentText() && view.documentText()->lineCount() == c.lines &&
                       evaluate(view.page(), firstBlockShown).toInt() > 60 * 1000;
            },
            pageWaitMs))
            << c.name.toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(view.page(), lastBlockShownScript) == u"true"_qs; },
                                    pageWaitMs))
            << c.name.toStdString();
        const qint64 longestMs = work.longestMs();
        std::cout << c.name.toStdString()
                  << ": longest work of the window thread between ticks: " << longestMs << " ms\n";
        EXPECT_LT(longestMs, kWindowWorkLimitMs) << c.name.toStdString();
    }
}

// A plain lesson whose lines end in a CR alone, as older editors save them, or in CR, LF and CR LF mixed,
// is text, shown line by line.
TEST_F(LoaderTest, LinesEndedByACrAloneAreShownLineByLine)
{
    QStringList many;
    for (int n = 1; n <= 100; ++n)
        many << QStringLiteral("Line %1 of the lesson. 第%1行。").arg(n);
    QStringList mixed;
    for (int n = 1; n <= 30; ++n)
        mixed << u"one"_qs << u"two"_qs << u"three"_qs << u"four"_qs << QString() << u"six"_qs;
    const struct {
        QString name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {u"cr.txt"_qs, *platform::encodeCp936(many.join(u'\r') + u'\r'), many},
        {u"mixed.txt"_qs, QByteArray("one\rtwo\nthree\r\nfour\r\rsix\r").repeated(30), mixed},
    };
    const QString pageLines = u"document.body.innerText.replace(/\u00a0/g, ' ')"_qs;
    for (const auto& c : cases) {
        const QString path = folder.filePath(u"DATA/"_qs + c.name);
        writeBytes(path, c.bytes);
        ASSERT_TRUE(loader.loadTextFile(path));
        ASSERT_TRUE(waitForText(view.page(), c.lines.first())) << c.name.toStdString();
        ASSERT_TRUE(view.documentText()) << c.name.toStdString() << " is not taken for text";
        EXPECT_EQ(view.documentText()->text().toString(), c.lines.join(u'\n') + u'\n')
            << c.name.toStdString();
        QStringList shown = evaluate(view.page(), pageLines).split(u'\n');
        for (QString& line : shown)
            line = line.trimmed();
        const qsizetype first = shown.indexOf(c.lines.first());
        ASSERT_GE(first, 0) << c.name.toStdString();
        EXPECT_EQ(shown.mid(first, c.lines.size()), c.lines) << c.name.toStdString();
    }
}

TEST_F(LoaderTest, NavigationsAreCancelledAndDocumentsLoadedThroughTheLoader)
{
    click(u"vuvezu\\a.txt"_qs);
    ASSERT_TRUE(waitForText(view.page(), u"Apple"_qs));

    // A web address is cancelled, stays offline and still becomes the current document.
    view.setUrl(QUrl(u"http://example.com/index.htm"_qs));
    QTest::qWait(300);
    EXPECT_EQ(platform::program::currentDocumentPath, u"http://example.com/index.htm"_qs);
    EXPECT_TRUE(waitForText(view.page(), u"Apple"_qs));
    EXPECT_TRUE(tree.documentPathSlot.text().isEmpty());

    // A local document is loaded by the loader, markup stripped.
    const QString lesson = folder.filePath(u"DATA/课文/c.txt"_qs);
    view.setUrl(QUrl::fromLocalFile(lesson));
    EXPECT_TRUE(waitForText(view.page(), u"Lesson C"_qs));
    EXPECT_EQ(platform::program::currentDocumentPath, lesson);
    EXPECT_EQ(loader.navigatedDocumentPath, lesson);

    // The same address again, in another letter case, is not reloaded. (The engine's own loading
    // signals can come late for a page written before, so the pages written are counted.)
    const quint64 written = view.writeCount();
    view.setUrl(QUrl::fromLocalFile(lesson.toUpper()));
    view.setUrl(QUrl::fromLocalFile(lesson));
    QTest::qWait(300);
    EXPECT_EQ(view.writeCount(), written);

    // The re-render shows the navigated document again.
    loader.reRenderButton.press();
    EXPECT_EQ(view.writeCount(), written + 1);
    EXPECT_TRUE(waitForText(view.page(), u"Lesson C"_qs));
}

TEST_F(LoaderTest, ReRenderAndFindNextDoNothingWithoutTheirInput)
{
    const quint64 written = view.writeCount();
    loader.reRenderButton.press();
    platform::program::pageFindText.clear();
    loader.findInPageButton.press();
    QTest::qWait(300);
    EXPECT_EQ(view.writeCount(), written);
}

TEST_F(LoaderTest, FindBoxMarksAndCountsEveryMatchAndClearsTheMarks)
{
    writeFile(folder.filePath(u"DATA/cats.txt"_qs), {u"Cat cat"_qs, u"concat"_qs});
    tree.buildTreeButton.press();
    click(u"vuvezu\\cats.txt"_qs);
    ASSERT_TRUE(waitForText(view.page(), u"concat"_qs));

    platform::program::lookupText = u"cat"_qs;
    FindBox box(loader, view);
    EXPECT_EQ(box.findTextBox->text(), u"cat"_qs);
    const struct {
        bool caseSensitive;
        bool wholeWord;
        int count;
    } cases[] = {{false, false, 3}, {true, false, 2}, {false, true, 2}, {true, true, 1}};
    for (const auto& c : cases) {
        box.setOptions(c.caseSensitive, c.wholeWord);
        box.countLabel->clear();
        box.findFullText();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box.countLabel->text().isEmpty(); }, pageWaitMs));
        EXPECT_EQ(box.countLabel->text(), u"全文数量："_qs + QString::number(c.count));
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return evaluate(view.page(), u"document.querySelectorAll('font[color=red]').length"_qs) ==
                       QString::number(c.count);
            },
            pageWaitMs));
    }
    EXPECT_EQ(platform::program::highlightCount, 0);
    EXPECT_TRUE(platform::program::fullTextResult.isEmpty());

    emit box.clearMarksButton->clicked();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(view.page(), u"document.querySelectorAll('font[color=red]').length"_qs) ==
                   u"0"_qs;
        },
        pageWaitMs));

    ASSERT_TRUE(waitForText(view.page(), u"concat"_qs));

    // Find next selects the word in the page; a quote in the text is only data to the page.
    QStringList selections;
    QObject::connect(&view, &ReaderView::pageReport, &view,
                     [&](const QString& title, const QString&, const QString& selection) {
                         if (title == u"..."_qs)
                             selections << selection;
                     });
    box.findTextBox->setText(u"con"_qs);
    box.findNext();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !selections.isEmpty(); }, pageWaitMs));
    EXPECT_EQ(selections.first(), u"con"_qs);
    box.findTextBox->setText(u"'\");document.title='x"_qs);
    box.findNext();
    QTest::qWait(300);
    EXPECT_NE(evaluate(view.page(), u"document.title"_qs), u"x"_qs);
}

// The window goes on answering while the full-text search marks a lesson of one line of 10 MB and the page
// of its marks is scrolled to its end; every match is counted, and marked where the page shows the line.
TEST_F(LoaderTest, TheWindowAnswersWhileTheFullTextSearchMarksALongLine)
{
    const QByteArray bytes = oneLineLesson(10 * 1000 * 1000);
    const QString path = folder.filePath(u"DATA/one-line.txt"_qs);
    writeBytes(path, bytes);
    tree.buildTreeButton.press();
    click(u"vuvezu\\one-line.txt"_qs);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return view.documentText() &&
                   view.documentText()->text().size() == platform::decodeCp936(bytes).size() + 1;
        },
        pageWaitMs));
    FindBox box(loader, view);
    box.findTextBox->setText(u"cat"_qs);
    box.countLabel->clear();

    WindowWork work;
    box.findFullText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.countLabel->text().isEmpty(); }, pageWaitMs));
    const QString marks = u"document.querySelectorAll('font[color=red]').length"_qs;
    EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(view.page(), marks).toInt() > 0; }, pageWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(view.page(), lastBlockShownScript) == u"true"_qs; },
                                pageWaitMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(view.page(), marks).toInt() > 0; }, pageWaitMs));
    const qint64 longestMs = work.longestMs();
    std::cout << "longest work of the window thread between ticks: " << longestMs << " ms\n";
    EXPECT_LT(longestMs, kWindowWorkLimitMs);
    EXPECT_EQ(box.countLabel->text(),
              u"全文数量："_qs + QString::number(platform::decodeCp936(bytes).count(u"cat"_qs)));
}

// The full-text search of a long lesson opened a moment ago waits for the rest of it and counts its
// marks off the window thread: the window answers a timer before the count is shown.
TEST_F(LoaderTest, FullTextSearchLetsTheWindowAnswerWhileItSearches)
{
    QStringList lines(20000, u"Tom and his cat live in a small town."_qs);
    lines.last() = u"the last cat"_qs;
    writeFile(folder.filePath(u"DATA/long.txt"_qs), lines);
    tree.buildTreeButton.press();
    FindBox box(loader, view);
    box.findTextBox->setText(u"cat"_qs);
    click(u"vuvezu\\long.txt"_qs);

    box.countLabel->clear();
    bool answered = false;
    QString countWhenAnswered;
    QTimer::singleShot(0, &box, [&] {
        answered = true;
        countWhenAnswered = box.countLabel->text();
    });
    box.findFullText();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.countLabel->text().isEmpty(); }, pageWaitMs));
    EXPECT_TRUE(answered) << "the count came before the window could answer";
    EXPECT_EQ(countWhenAnswered, QString());
    EXPECT_EQ(box.countLabel->text(), u"全文数量：20000"_qs);
    const QString marks = u"document.querySelectorAll('font[color=red]').length"_qs;
    EXPECT_TRUE(QTest::qWaitFor([&] { return evaluate(view.page(), marks).toInt() > 0; }, pageWaitMs));
}

TEST_F(LoaderTest, LibraryItemsOpenTheirPagesAndPrograms)
{
    int makerPageOpened = 0;
    int switchedOff = 0;
    tree.openMakerPage = [&] { ++makerPageOpened; };
    tree.captureAndReadingSwitchedOff = [&] { ++switchedOff; };
    platform::program::wordCaptureSwitch = u"yes"_qs;
    platform::program::readAloudSwitch = u"yes"_qs;

    const struct {
        QString treePath;
        QString title;
        QString pageText;
    } sidePages[] = {
        {u"vuvezu\\单位换算.bmp"_qs, u"单位换算"_qs, u"Metres and feet"_qs},
        {u"vuvezu\\访问日历\\x.jpg"_qs, u"访问日历"_qs, u"Calendar page"_qs},
    };
    for (const auto& item : sidePages) {
        tree.itemPath = item.treePath;
        tree.openTreeItem();
        ASSERT_TRUE(tree.sideWindow());
        EXPECT_EQ(tree.sideWindow()->titleLabel()->text(), item.title);
        EXPECT_TRUE(waitForText(tree.sideWindow()->browser->page(), item.pageText));
    }

    tree.itemPath = u"vuvezu\\记忆秘笈.exe"_qs;
    tree.openTreeItem();
    EXPECT_EQ(makerPageOpened, 1);

    tree.itemPath = u"vuvezu\\传统取词.exe"_qs;
    tree.openTreeItem();
    EXPECT_EQ(switchedOff, 1);
    EXPECT_EQ(platform::program::wordCaptureSwitch, u"no"_qs);
    EXPECT_EQ(platform::program::readAloudSwitch, u"no"_qs);

    // A picture opens in the side window under "简单浏览"; a missing program fails silently.
    const QString picture = build_paths::fixtureFolder() + u"/bg2.jpg"_qs;
    QFile::copy(picture, folder.filePath(u"DATA/photo.jpg"_qs));
    tree.itemPath = u"vuvezu\\photo.jpg"_qs;
    tree.openTreeItem();
    EXPECT_EQ(tree.sideWindow()->titleLabel()->text(), u"简单浏览"_qs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree.sideWindow()->browser->url().scheme() == u"zendrel"_qs; },
                                pageWaitMs));
    EXPECT_TRUE(tree.sideWindow()->showPictureButton.argument().isEmpty());
    tree.itemPath = u"vuvezu\\gone.exe"_qs;
    tree.openTreeItem();
}

// The thread reading the rest of a long lesson is never waited for, neither when the window goes nor when
// another lesson is opened: the window's side returns at once, nothing of the old lesson is delivered, and
// the thread ends by itself and lets its opening go.
TEST(BackgroundTextTest, AReadingIsNeverWaitedForAndEndsByItself)
{
    QTemporaryDir folder;
    const QString longLesson = folder.filePath(u"long.txt"_qs);
    const QString shortLesson = folder.filePath(u"short.txt"_qs);
    {
        QFile file(longLesson);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray megabyte = (QByteArray(62, 'x') + "\r\n").repeated(1024 * 1024 / 64);
        for (int written = 0; written < 60; ++written)
            ASSERT_EQ(file.write(megabyte), megabyte.size());
    }
    writeFile(shortLesson, {u"Short lesson"_qs});
    const auto opened = [](const QString& path) {
        return std::make_shared<const platform::RegularFile>(path, kDocumentSizeCeiling);
    };
    for (const bool windowGoes : {true, false}) {
        auto rest = std::make_unique<BackgroundText>();
        std::vector<qsizetype> delivered;
        QObject::connect(rest.get(), &BackgroundText::ready, [&](const PageBlocks& blocks) {
            delivered.push_back(blocks.documentText() ? blocks.documentText()->lineCount() : -1);
        });
        auto file = opened(longLesson);
        ASSERT_TRUE(*file);
        const std::weak_ptr<const platform::RegularFile> reading = file;
        rest->start(std::move(file), false);
        QElapsedTimer clock;
        clock.start();
        if (windowGoes)
            rest.reset();
        else
            rest->start(opened(shortLesson), false);
        const qint64 returnedMs = clock.elapsed();
        EXPECT_LT(returnedMs, 1000) << "the window waited for the reading, going: " << windowGoes;
        std::cout << (windowGoes ? "window gone" : "new lesson") << " in " << returnedMs << " ms\n";
        EXPECT_TRUE(QTest::qWaitFor([&] { return reading.expired(); }, pageWaitMs))
            << "the thread never ended";
        if (windowGoes) {
            EXPECT_TRUE(delivered.empty());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.empty(); }, pageWaitMs));
            EXPECT_EQ(delivered.size(), 1u);
            EXPECT_LT(delivered.front(), 10) << "the old lesson's text was delivered";
        }
    }
}

TEST(SideWindowTest, MissingPageFileKeepsWhatTheWindowShows)
{
    QTemporaryDir folder;
    platform::program::appFolder = folder.path();
    SideWindow window;
    window.titleLabel()->setText(u"简单浏览"_qs);
    EXPECT_FALSE(window.showDatPage(u"chgdw.dat"_qs, u"单位换算"_qs));
    EXPECT_EQ(window.titleLabel()->text(), u"简单浏览"_qs);

    // The content box, the view and the outline for the designed size.
    using platform::twipsToPixels;
    window.resize(twipsToPixels(10080), twipsToPixels(7485));
    window.layoutBrowser();
    const QRect box = window.browser->parentWidget()->geometry();
    EXPECT_EQ(box.topLeft(), QPoint(twipsToPixels(55), twipsToPixels(430)));
    EXPECT_NEAR(box.width(), twipsToPixels(9960), 1);
    EXPECT_NEAR(box.height(), twipsToPixels(7010), 1);
    platform::program::appFolder.clear();
}

} // namespace
