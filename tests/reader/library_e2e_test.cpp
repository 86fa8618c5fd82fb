// The reader over the sample library the program ships, on the X server: every lesson is opened by a click in
// the book tree, a word is found and marked, and the unit-conversion page is opened. Screenshots go to the
// build's test-screens folder for a person to look at.

#include "controls/picture_button.h"
#include "platform/program_state.h"
#include "reader/book_tree.h"
#include "reader/find_box.h"
#include "reader/page_lines.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"
#include "reader/text_loader.h"
#include "tests/reader/document_lines.h"
#include "tests/reader/library_window.h"

#include "build_paths.h"
#include "screenshot_path.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <gtest/gtest.h>

using namespace reader;

namespace
{

// The longest any page answer or wait for page text is allowed to take, in milliseconds (60
// seconds).
constexpr int pageWaitMs = 60000;

// Runs the script in the page's main world, since no world is given, and turns non-breaking spaces
// into plain spaces so the text compares with what firstWords makes from "&nbsp;".
QString pageText(QWebEnginePage* page)
{
    QString value;
    // runJavaScript answers later through the callback, so this local loop blocks until the answer
    // or the timer ends it.
    QEventLoop loop;
    page->runJavaScript(u"document.body ? document.body.innerText.replace(/\\u00a0/g, ' ') : ''"_qs,
                        [&](const QVariant& result) {
                            value = result.toString();
                            loop.quit();
                        });
    // A page that never answers ends the loop after pageWaitMs, and the function then returns an
    // empty string.
    QTimer::singleShot(pageWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}

bool waitForText(QWebEnginePage* page, const QString& text)
{
    // Polls until the text shows; each poll can itself block up to pageWaitMs inside pageText.
    return QTest::qWaitFor([&] { return pageText(page).contains(text); }, pageWaitMs);
}

// The first words of the first line with text, as the page shows it.
QString firstWords(const QStringList& lines)
{
    // Lines that strip to nothing, or whose shown text starts with '{', are passed over; the first
    // other line gives its first four characters, so a shown line "Lesson One" gives "Less".
    for (const QString& line : lines) {
        const QString shown = PageLineMaker().strippedLine(line).replace(u"&nbsp;"_qs, u" "_qs).trimmed();
        if (!shown.isEmpty() && !shown.startsWith(u'{'))
            return shown.left(4);
    }
    // With no such line the result is empty, and QString::contains of an empty string is true, so
    // waitForText then passes on any page.
    return {};
}

class LibraryEndToEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The global folder is set before the window is shown, so the tree is built from the
        // shipped program folder; TearDown clears it so later tests do not inherit it.
        platform::program::appFolder = build_paths::programFolder();
        ASSERT_TRUE(window.show());
    }

    void TearDown() override { platform::program::appFolder.clear(); }

    void clickNode(QTreeWidgetItem* item)
    {
        window.click(item);
        // Gives the click's handling 300 ms to run before the test reads any state.
        QTest::qWait(300);
    }

    QTreeWidgetItem* node(const QString& name)
    {
        // Searches the whole tree for an exact name and takes the first match; callers assert
        // against the null returned when nothing matches.
        const auto found = tree.treeWidget->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    LibraryWindow window;
    // These references bind to members of window, which is declared first and so is built before
    // they are bound.
    QWidget& host = window.host;
    ReaderView& view = window.view;
    TextLoader& loader = window.loader;
    BookTree& tree = window.tree;
};

TEST_F(LibraryEndToEnd, EveryLessonOpensFromTheTreeAndReads)
{
    int opened = 0;
    for (QTreeWidgetItemIterator it(tree.treeWidget); *it; ++it) {
        const QString treePath = BookTree::treePathOf(*it);
        // Folders and items whose tree path names no document are skipped, so only lessons are
        // clicked.
        if ((*it)->childCount() > 0 || !namesDocument(treePath))
            continue;
        clickNode(*it);
        const QString path = platform::program::currentDocumentPath;
        EXPECT_TRUE(path.endsWith((*it)->text(0))) << treePath.toStdString();
        // The expected words come from reading the same file with readerLinesOf, not from the page
        // itself.
        const std::optional<QStringList> lines = readerLinesOf(path);
        ASSERT_TRUE(lines) << path.toStdString();
        const QString words = firstWords(*lines);
        EXPECT_TRUE(waitForText(view.page(), words)) << treePath.toStdString() << " " << words.toStdString();
        // Each screenshot is numbered by the running count of lessons opened, 1, 2, 3 and so on.
        host.grab().save(screenshotPath(u"library-%1"_qs.arg(++opened)));
    }
    EXPECT_GE(opened, 5);

    // The enciphered lesson shows the plain text it was made from.
    QTreeWidgetItem* course = node(u"第四课 在商店.crd"_qs);
    ASSERT_TRUE(course);
    clickNode(course);
    EXPECT_TRUE(waitForText(view.page(), u"Lesson Four: At the Shop"_qs));
    host.grab().save(screenshotPath(u"library-course"_qs));
}

TEST_F(LibraryEndToEnd, AWordIsFoundAndMarkedInALesson)
{
    QTreeWidgetItem* course = node(u"第四课 在商店.crd"_qs);
    ASSERT_TRUE(course);
    clickNode(course);
    ASSERT_TRUE(waitForText(view.page(), u"Lesson Four"_qs));
    platform::program::lookupText = u"shop"_qs;
    FindBox box(loader, view);
    box.move(host.geometry().right() - box.width(), host.geometry().top());
    box.show();
    // Clearing the label lets the wait below see only the answer to this search.
    box.countLabel->clear();
    QTest::mouseClick(box.findAllButton, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.countLabel->text().isEmpty(); }, 20000));
    EXPECT_TRUE(box.countLabel->text().startsWith(u"全文数量："_qs));
    // "全文数量：" is five characters long, so mid(5) leaves only the count; "全文数量：3" gives 3.
    EXPECT_GT(box.countLabel->text().mid(5).toInt(), 0);
    EXPECT_TRUE(waitForText(view.page(), u"Shop"_qs));
    QTest::qWait(500);
    host.grab().save(screenshotPath(u"library-found"_qs));
    box.grab().save(screenshotPath(u"library-findbox"_qs));
}

// Wherever the find box stands, it never covers the match that "查下一个 " moves to.
TEST_F(LibraryEndToEnd, TheFindBoxNeverCoversTheMatchItMovesTo)
{
    QTreeWidgetItem* lesson = node(u"第一课 问候.txt"_qs);
    ASSERT_TRUE(lesson);
    clickNode(lesson);
    ASSERT_TRUE(waitForText(view.page(), u"Lesson One"_qs));
    // A page the size of the main window's at its normal size.
    host.resize(700, 420);
    QTest::qWait(500);
    platform::program::lookupText = u"the"_qs;
    FindBox box(loader, view);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    // The selection's place on the screen; empty while there is none.
    const auto selection = [&] {
        // Returns the range's left, top, width and height in view coordinates, mapped to the
        // screen, or an empty QRect when nothing is selected. This loop has no timeout.
        QVariantList r;
        QEventLoop loop;
        view.page()->runJavaScript(
            u"(function () { const s = getSelection(); if (!s.rangeCount || s.isCollapsed) return [];"
            u" const r = s.getRangeAt(0).getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; })()"_qs,
            [&](const QVariant& result) {
                r = result.toList();
                loop.quit();
            });
        loop.exec();
        return r.size() == 4 ? QRect(view.mapToGlobal(QPoint(r[0].toInt(), r[1].toInt())),
                                     QSize(r[2].toInt(), r[3].toInt()))
                             : QRect();
    };
    // The lesson holds "the" twice: the third press finds no more, the fourth starts again at the top.
    QStringList answers;
    // Only the "..." and "findend" reports are recorded. The box is the context object, so the
    // connection ends when the box goes.
    QObject::connect(&view, &ReaderView::pageReport, &box, [&](const QString& title) {
        if (title == u"..."_qs || title == u"findend"_qs)
            answers << title;
    });
    const QStringList expected{u"..."_qs, u"..."_qs, u"findend"_qs, u"..."_qs};
    for (int press = 1; press <= int(expected.size()); ++press) {
        // Over the page's top left corner, where a match found is scrolled to.
        box.move(view.mapToGlobal(QPoint(0, 0)));
        QTest::mouseClick(box.findNextButton, Qt::LeftButton);
        // Waiting for exactly `press` answers ties each answer to the press that caused it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == press; }, pageWaitMs))
            << "press " << press;
        ASSERT_EQ(answers.last(), expected[press - 1]) << "press " << press;
        // A "findend" press leaves no new match, so there is no place to check.
        if (answers.last() != u"..."_qs)
            continue;
        const QRect match = selection();
        ASSERT_FALSE(match.isEmpty());
        // The box moves once the page has said that it found the match.
        QTest::qWait(700);
        EXPECT_FALSE(box.frameGeometry().intersects(match))
            << "press " << press << ": match at " << match.x() << "," << match.y() << ", box at " << box.x()
            << "," << box.y();
        // Grabs the whole screen, so both the box and the page show in one picture.
        QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
        shot.save(screenshotPath(u"library-find-%1"_qs.arg(press)));
    }
}

TEST_F(LibraryEndToEnd, TheUnitConversionItemOpensItsPage)
{
    QTreeWidgetItem* item = node(u"单位换算.exe"_qs);
    ASSERT_TRUE(item);
    clickNode(item);
    SideWindow* window = tree.sideWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->titleLabel()->text(), u"单位换算"_qs);
    EXPECT_TRUE(waitForText(window->browser->page(), u"单位换算"_qs));
    QTest::qWait(500);
    window->grab().save(screenshotPath(u"library-units"_qs));

    QTreeWidgetItem* picture = node(u"水果图片.jpg"_qs);
    ASSERT_TRUE(picture);
    clickNode(picture);
    // The picture opens in the same side window that the conversion page used, so its title label
    // changes.
    EXPECT_EQ(window->titleLabel()->text(), u"简单浏览"_qs);
    QTest::qWait(1500);
    window->grab().save(screenshotPath(u"library-picture"_qs));
}

TEST_F(LibraryEndToEnd, TheCalendarPageStepsFromMonthToMonth)
{
    QTreeWidgetItem* item = node(u"访问日历.exe"_qs);
    ASSERT_TRUE(item);
    clickNode(item);
    SideWindow* window = tree.sideWindow();
    ASSERT_TRUE(window);
    QWebEnginePage* page = window->browser->page();
    ASSERT_TRUE(waitForText(page, u"今天是"_qs));
    // Reads the month heading from the element with id "title"; it returns empty after pageWaitMs
    // if the page does not answer.
    const auto monthShown = [&] {
        QString value;
        QEventLoop loop;
        page->runJavaScript(u"document.getElementById('title').innerText"_qs, [&](const QVariant& result) {
            value = result.toString();
            loop.quit();
        });
        QTimer::singleShot(pageWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
        return value;
    };
    const QString thisMonth = monthShown();
    ASSERT_FALSE(thisMonth.isEmpty());
    for (const QString& button : {u"下一月"_qs, u"上一月"_qs}) {
        // The click is sent without waiting for an answer; the wait below polls the heading until
        // it changes.
        page->runJavaScript(u"document.querySelector('input[value=\"%1\"]').click()"_qs.arg(button));
        EXPECT_TRUE(QTest::qWaitFor([&] { return monthShown() != thisMonth; }, 5000)) << button.toStdString();
        // "今天" must bring back the month first read, so each direction is checked from the same
        // starting point.
        page->runJavaScript(u"document.querySelector('input[value=\"今天\"]').click()"_qs);
        EXPECT_TRUE(QTest::qWaitFor([&] { return monthShown() == thisMonth; }, 5000));
    }
    window->grab().save(screenshotPath(u"library-calendar"_qs));
}

} // namespace
