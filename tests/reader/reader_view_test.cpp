#include "reader/page_cursor.h"
#include "reader/reader_view.h"

#include "platform/cp936.h"
#include "platform/program_state.h"

#include "reader/page_blocks.h"
#include "reader/page_lines.h"
#include "reader/text_loader.h"

#include "build_paths.h"
#include "platform/regular_file.h"
#include "screenshot_path.h"

#include <QPrinter>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using reader::ReaderView;

namespace
{

struct Report {
    QString title;
    QString status;
    QString selection;
};

std::ostream& operator<<(std::ostream& out, const Report& r)
{
    return out << '[' << r.title.toStdString() << " | " << r.status.toStdString() << " | "
               << r.selection.toStdString() << ']';
}

// A reader view on screen (offscreen) with its program folder at the fixtures, collecting what the
// page reports.
class ReaderViewTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::program::appFolder = build_paths::fixtureFolder();
        platform::program::pageFontSize = 11;
        platform::program::pageFontFace = u"DejaVu Sans"_qs;
        platform::program::pageTextColor = u"black"_qs;
        platform::program::pageBoldTag.clear();

        view = std::make_unique<ReaderView>();
        view->resize(640, 400);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QObject::connect(view.get(), &ReaderView::pageReport, view.get(),
                         [this](const QString& title, const QString& status, const QString& selection) {
                             reports.push_back({title, status, selection});
                         });
        view->pageBodyTag(platform::program::appFolder);
    }

    // Writes a page and waits for its own title, the sign that it is shown and its channel is up. The reports
    // up to that one are dropped; any that came right after it (a picture that failed at once) are the
    // test's.
    void writeAndWait(const QString& content)
    {
        view->writePage(content);
        const auto isOwnTitle = [](const Report& r) { return r.title == u"Orvanne"_qs; };
        ASSERT_TRUE(waitForReport(isOwnTitle));
        reports.erase(reports.begin(), std::find_if(reports.begin(), reports.end(), isOwnTitle) + 1);
    }

    // Waits until a report (seen since the last clear) matches; returns it.
    std::optional<Report> waitForReport(const std::function<bool(const Report&)>& matches)
    {
        std::optional<Report> found;
        (void)QTest::qWaitFor(
            [&] {
                for (const Report& r : reports)
                    if (matches(r)) {
                        found = r;
                        return true;
                    }
                return false;
            },
            60000);
        return found;
    }

    std::optional<Report> waitForTitle(const QString& title)
    {
        return waitForReport([&](const Report& r) { return r.title == title; });
    }

    QVariant evaluate(const QString& script)
    {
        QVariant result;
        bool done = false;
        view->page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        (void)QTest::qWaitFor([&] { return done; }, 60000);
        return result;
    }

    // The centre of the first character of the element with `id`, in the view's pixels, moved right by
    // the 5 pixels the page's pointer script takes back.
    QPoint pointerOnFirstCharacter(const QString& id)
    {
        const QVariantList box =
            evaluate(QStringLiteral("(function () {"
                                    " const r = document.createRange();"
                                    " const t = document.getElementById('%1').firstChild;"
                                    " r.setStart(t, 0); r.setEnd(t, 1);"
                                    " const b = r.getBoundingClientRect();"
                                    " return [b.left + b.width / 2, b.top + b.height / 2];"
                                    "})()")
                         .arg(id))
                .toList();
        return box.size() == 2 ? QPoint(qRound(box[0].toDouble()) + 5, qRound(box[1].toDouble())) : QPoint();
    }

    QWidget* surface() { return view->focusProxy(); }

    static QString pointText(QPoint p) { return QStringLiteral("%1/%2").arg(p.x()).arg(p.y()); }

    std::unique_ptr<ReaderView> view;
    std::vector<Report> reports;
};

const QString wordsPage =
    u"&nbsp;<span id=en>hello</span>&nbsp;world&nbsp;<span id=zh>世界</span>&nbsp;<span id=pt>,</span><br>"_qs;

} // namespace

// The view carries the pages' cursor itself, picture and hotspot as the cursor file gives them, so that it
// shows before the page has seen the pointer move; a folder without a cursor file leaves the view as it was.
TEST(PageCursor, TheViewCarriesTheCursorOfTheCursorFile)
{
    QTemporaryDir folder;
    QFile source(build_paths::fixtureFolder() + u"/myabc.cur"_qs);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    bytes[10] = 5; // the first entry's hotspot: 5, 7
    bytes[12] = 7;
    QFile cursorFile(folder.filePath(u"myabc.cur"_qs));
    ASSERT_TRUE(cursorFile.open(QIODevice::WriteOnly));
    cursorFile.write(bytes);
    cursorFile.close();

    const std::optional<QCursor> cursor = reader::cursorFromFile(folder.filePath(u"myabc.cur"_qs));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->pixmap().size(), QSize(16, 16));
    EXPECT_EQ(cursor->hotSpot(), QPoint(5, 7));
    for (const QString& notACursor : {u"/bg2.jpg"_qs, u"/missing.cur"_qs})
        EXPECT_FALSE(reader::cursorFromFile(build_paths::fixtureFolder() + notACursor))
            << notACursor.toStdString();

    ReaderView view;
    view.pageBodyTag(folder.path());
    EXPECT_EQ(view.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(view.cursor().hotSpot(), QPoint(5, 7));
    ReaderView bare;
    bare.pageBodyTag(u"/nonexistent"_qs);
    EXPECT_EQ(bare.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ReaderViewTest, NewPageReportsItsOwnTitleWithEmptyStatus)
{
    view->writePage(u" "_qs);
    const auto report = waitForTitle(u"Orvanne"_qs);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, QString());
    EXPECT_EQ(report->selection, QString());
    EXPECT_EQ(view->reportTitle(), u"Orvanne"_qs);
}

TEST_F(ReaderViewTest, PageLargerThanAStringWriteCanTakeIsShownWhole)
{
    const QString line = u"&nbsp;"_qs + QString(70, u'x') + u"<br>"_qs;
    const QString content = line.repeated(40000); // about 3 MB
    writeAndWait(content);
    // Every line has its place in the page, the last one too once it comes into view.
    EXPECT_EQ(evaluate(u"window.zendrelPageBlocks.count()"_qs).toInt(), 40000 / 200);
    evaluate(u"window.scrollTo(0, document.body.scrollHeight)"_qs);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(u"document.querySelectorAll('div[data-block=\"199\"] br').length"_qs).toInt() ==
                   200;
        },
        20000));
}

TEST_F(ReaderViewTest, PointerOverTextReportsTheWordThere)
{
    writeAndWait(wordsPage);
    struct Case {
        QString id;
        QString word;
    };
    // One Chinese character is one word; punctuation is reported as it stands.
    const Case cases[] = {{u"en"_qs, u"hello"_qs}, {u"zh"_qs, u"世"_qs}, {u"pt"_qs, u","_qs}};
    for (const Case& c : cases) {
        QTest::mouseMove(surface(), pointerOnFirstCharacter(c.id));
        const auto report = waitForTitle(c.word);
        EXPECT_TRUE(report) << c.id.toStdString();
    }
    // Over empty space below the text there is no word.
    reports.clear();
    QTest::mouseMove(surface(), QPoint(300, 300));
    EXPECT_TRUE(waitForTitle(QString()));
}

TEST_F(ReaderViewTest, ButtonsReportTheirPointAfterTheirStatus)
{
    writeAndWait(wordsPage);
    // Points below the text, where pointer moves report no word.
    const QPoint leftPress(100, 250), release(140, 260), rightPress(200, 270), middlePress(220, 280);
    QTest::mouseMove(surface(), leftPress);
    QTest::mousePress(surface(), Qt::LeftButton, {}, leftPress);
    auto report = waitForReport([](const Report& r) { return r.status == u"qzZuoMouseDown"_qs; });
    ASSERT_TRUE(report);
    EXPECT_EQ(report->title, pointText(leftPress));

    QTest::mouseMove(surface(), release);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, release);
    report = waitForReport([](const Report& r) { return r.status == u"qzMouseUp"_qs; });
    ASSERT_TRUE(report);
    EXPECT_EQ(report->title, pointText(release));

    for (const auto& [button, point] :
         {std::pair{Qt::RightButton, rightPress}, {Qt::MiddleButton, middlePress}}) {
        reports.clear();
        QTest::mouseMove(surface(), point);
        QTest::mousePress(surface(), button, {}, point);
        report = waitForReport([](const Report& r) { return r.status == u"qzYouMouseDown"_qs; });
        ASSERT_TRUE(report) << int(button);
        EXPECT_EQ(report->title, pointText(point));
        QTest::mouseRelease(surface(), button, {}, point);
        ASSERT_TRUE(waitForReport([](const Report& r) { return r.status == u"qzMouseUp"_qs; }));
    }
}

// A click that does not move between press and release leaves the title as the press set it, so the page
// reports no release; the view says so itself, for every click, on every page.
TEST_F(ReaderViewTest, EveryReleaseOfAButtonIsTold)
{
    int releases = 0;
    QObject::connect(view.get(), &ReaderView::mouseReleased, view.get(), [&] { ++releases; });
    const QPoint point(100, 250);
    for (const QString& page : {wordsPage, u"another page"_qs}) {
        writeAndWait(page);
        for (int click = 1; click <= 2; ++click) {
            QTest::mouseMove(surface(), point);
            QTest::mousePress(surface(), Qt::LeftButton, {}, point);
            QTest::qWait(100);
            const int before = releases;
            QTest::mouseRelease(surface(), Qt::LeftButton, {}, point);
            EXPECT_EQ(releases, before + 1) << "click " << click;
        }
    }
}

TEST_F(ReaderViewTest, ReleaseAfterDragCarriesTheSelection)
{
    writeAndWait(wordsPage);
    const QPoint from = pointerOnFirstCharacter(u"en"_qs) - QPoint(5, 0);
    const QPoint to = pointerOnFirstCharacter(u"zh"_qs) - QPoint(5, 0);
    QTest::mouseMove(surface(), from);
    QTest::mousePress(surface(), Qt::LeftButton, {}, from);
    QTest::mouseMove(surface(), (from + to) / 2);
    QTest::mouseMove(surface(), to);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, to);
    const auto report = waitForReport([](const Report& r) { return r.status == u"qzMouseUp"_qs; });
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->selection.contains(u"world"_qs)) << *report;
    EXPECT_EQ(view->reportSelection(), report->selection);
}

TEST_F(ReaderViewTest, CtrlReportsIsCtrlAndReleaseIskeyup)
{
    writeAndWait(wordsPage);
    view->setFocus();
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(300, 300));
    reports.clear();
    QTest::keyPress(surface(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_TRUE(waitForTitle(u"IsCtrl"_qs));
    QTest::keyRelease(surface(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_TRUE(waitForTitle(u"Iskeyup"_qs));
}

TEST_F(ReaderViewTest, FindCommandSelectsEachOccurrenceThenStartsOver)
{
    // The command is given at once: it waits for the page it was given after.
    view->writePage(u"&nbsp;one&nbsp;Target&nbsp;two<br>"_qs);
    const std::vector<std::pair<QString, QString>> expected = {
        {u"..."_qs, u"Target"_qs}, {u"findend"_qs, QString()}, {u"..."_qs, u"Target"_qs}};
    for (const auto& [title, selection] : expected) {
        reports.clear();
        view->sendFindCommand(u"target"_qs);
        ASSERT_TRUE(waitForReport([](const Report& r) { return r.title.isEmpty(); }));
        ASSERT_GE(reports.size(), 3u);
        EXPECT_EQ(reports[reports.size() - 3].title, u"2find2"_qs);
        EXPECT_EQ(reports[reports.size() - 2].title, title);
        if (!selection.isEmpty()) {
            EXPECT_EQ(reports[reports.size() - 2].selection, selection);
        }
    }
}

TEST_F(ReaderViewTest, FindTextIsDataWhateverItHolds)
{
    const QStringList texts = {u"good morning"_qs, u"a'b\"c\\d"_qs, u"');document.title=('x"_qs,
                               u"</script><b>"_qs};
    for (const QString& text : texts) {
        writeAndWait(u"&nbsp;before&nbsp;"_qs + text.toHtmlEscaped().replace(u' ', u"&nbsp;"_qs) +
                     u"&nbsp;after<br>"_qs);
        view->sendFindCommand(text);
        const auto found = waitForTitle(u"..."_qs);
        ASSERT_TRUE(found) << text.toStdString();
        EXPECT_EQ(QString(found->selection).replace(QChar(0xA0), u' '), text);
        ASSERT_TRUE(waitForTitle(QString()));
        for (const Report& r : reports)
            EXPECT_NE(r.title, u"x"_qs);
    }
}

TEST_F(ReaderViewTest, ReportsOfPagesTheHostDidNotWriteAreDropped)
{
    writeAndWait(u" "_qs);
    const QString earlierPageToken = view->url().path().section(u'/', -1);
    writeAndWait(u" "_qs);
    // Anything in the page can reach the channel; only the current page's token makes a report count.
    evaluate(QStringLiteral("new QWebChannel(qt.webChannelTransport, function (channel) {"
                            " const receiver = channel.objects.pageReports;"
                            " receiver.report('%1', 'from an earlier page', 'qzYouMouseDown', '');"
                            " receiver.report('guessed', 'from a guess', 'qzYouMouseDown', '');"
                            " receiver.report('', 'without a token', 'qzYouMouseDown', '');"
                            " document.title = 'done'; })")
                 .arg(earlierPageToken));
    ASSERT_TRUE(waitForTitle(u"done"_qs));
    ASSERT_EQ(reports.size(), 1u) << reports.size() << " reports, the first " << reports.front();
    EXPECT_EQ(view->reportStatus(), QString());
}

TEST_F(ReaderViewTest, PagePicturesComeFromTheProgramFolderAndNothingElse)
{
    struct Case {
        QString address;
        QString outcome;
    };
    const Case cases[] = {
        {u"zendrel://reader/app/bg2.jpg"_qs, u"loaded"_qs},
        {u"zendrel://reader/app/myabc.cur"_qs, u"loaded"_qs},
        {u"zendrel://reader/app/not_a_page_picture.jpg"_qs, u"failed"_qs},
        {u"zendrel://reader/app/..%2Ffixtures%2Fbg2.jpg"_qs, u"failed"_qs},
        {u"file://"_qs + build_paths::fixtureFolder() + u"/bg2.jpg"_qs, u"failed"_qs},
    };
    for (const Case& c : cases) {
        reports.clear();
        view->writePage(u"<img src=\""_qs + c.address +
                        u"\" onload=\"document.title='loaded'\" onerror=\"document.title='failed'\">"_qs);
        const auto report = waitForReport([](const Report& r) { return r.title != u"Orvanne"_qs; });
        ASSERT_TRUE(report) << c.address.toStdString();
        EXPECT_EQ(report->title, c.outcome) << c.address.toStdString();
    }
    EXPECT_EQ(evaluate(u"getComputedStyle(document.body).backgroundImage"_qs).toString(),
              u"url(\"zendrel://reader/app/bg2.jpg\")"_qs);
}

TEST_F(ReaderViewTest, StaysOffline)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    writeAndWait(
        QStringLiteral("<img src=\"http://127.0.0.1:%1/picture.png\" onerror=\"document.title='blocked'\">")
            .arg(server.serverPort()));
    ASSERT_TRUE(waitForTitle(u"blocked"_qs));
    EXPECT_FALSE(server.waitForNewConnection(200));
}

TEST_F(ReaderViewTest, FontFaceNeverChangesThePageMarkup)
{
    struct Case {
        QString face;
        QString computedFamily;
    };
    const Case cases[] = {
        {u"DejaVu Sans"_qs, u"\"DejaVu Sans\""_qs},
        {u"x';color:red;font-family:'y"_qs, u"\"x';color:red;font-family:'y\""_qs},
        {u"\"><script>document.title='owned'</script><b"_qs,
         u"\"\\\"><script>document.title='owned'</script><b\""_qs},
    };
    for (const Case& c : cases) {
        platform::program::pageFontFace = c.face;
        writeAndWait(u"text"_qs);
        const QVariantList seen =
            evaluate(u"(function () { const d = document.querySelector('body > div');"
                     " const s = getComputedStyle(d);"
                     " return [s.fontFamily, s.color, document.querySelectorAll('body > div > font').length,"
                     " document.querySelectorAll('script').length]; })()"_qs)
                .toList();
        ASSERT_EQ(seen.size(), 4);
        EXPECT_EQ(seen[0].toString(), c.computedFamily) << c.face.toStdString();
        EXPECT_EQ(seen[1].toString(), u"rgb(0, 0, 0)"_qs);
        EXPECT_EQ(seen[2].toInt(), 1);
        EXPECT_EQ(seen[3].toInt(), 10); // nine in the head, and the find script
    }
}

TEST_F(ReaderViewTest, NavigationFilterJudgesLinksButNotThePagesWrittenHere)
{
    std::vector<QUrl> judged;
    view->setNavigationFilter([&](const QUrl& url, QWebEnginePage::NavigationType, bool) {
        judged.push_back(url);
        return false;
    });
    writeAndWait(u"<a id=link href=\"zendrel://reader/DATA/lesson.txt\">lesson</a>"_qs);
    evaluate(u"document.getElementById('link').click()"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !judged.empty(); }, 15000));
    EXPECT_EQ(judged.front(), QUrl(u"zendrel://reader/DATA/lesson.txt"_qs));

    // A refresh loads the written page again, past the filter.
    view->reload();
    EXPECT_TRUE(waitForTitle(u"Orvanne"_qs));
    EXPECT_EQ(judged.size(), 1u);
}

namespace
{

// The lines of a lesson of many blocks: line n reads "line n wn" and some words, with the lines in
// `extra` replaced (1-based).
QStringList longLessonLines(int lines, const std::map<int, QString>& extra = {})
{
    QStringList text;
    for (int n = 1; n <= lines; ++n) {
        const auto it = extra.find(n);
        text << (it != extra.end()
                     ? it->second
                     : QStringLiteral("line %1 w%1 reads a few plain words to fill it out").arg(n));
    }
    return text;
}

// That lesson's page content, as a page written whole takes it.
QString longLesson(int lines, const std::map<int, QString>& extra = {})
{
    return reader::pageContentOf(*platform::encodeCp936(longLessonLines(lines, extra).join(u"\r\n")), false);
}

constexpr int lessonLines = 3000; // fifteen blocks

// Script: the view-relative box of the first occurrence of `word` in the page's text, or null.
QString boxOfWordScript(const QString& word)
{
    return QStringLiteral(
               "(function (word) {"
               " const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
               " for (let n = walker.nextNode(); n; n = walker.nextNode()) {"
               "  const at = n.data.search(new RegExp(word + '(?![0-9])'));"
               "  if (at < 0 || n.parentNode.nodeName === 'SCRIPT') continue;"
               "  const r = document.createRange(); r.setStart(n, at); r.setEnd(n, at + word.length);"
               "  const b = r.getBoundingClientRect();"
               "  return [b.left, b.top, b.width, b.height];"
               " }"
               " return null; })('%1')")
        .arg(word);
}

} // namespace

class LongPageTest : public ReaderViewTest
{
  protected:
    // Brings the line holding `word` into the middle of the view (its block fetched) and returns the
    // centre of the word, in the view's pixels.
    QPoint bringIntoView(const QString& word, int line)
    {
        const int block = (line - 1) / reader::PageBlocks::linesPerBlock;
        evaluate(QStringLiteral("window.scrollTo(0, window.zendrelPageBlocks.top(%1))").arg(block));
        QRectF box;
        const bool found = QTest::qWaitFor(
            [&] {
                const QVariantList b = evaluate(boxOfWordScript(word)).toList();
                if (b.size() != 4)
                    return false;
                box = QRectF(b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble());
                if (box.top() >= 0 && box.bottom() <= view->height())
                    return true;
                evaluate(QStringLiteral("window.scrollBy(0, %1)").arg(box.top() - view->height() / 2));
                return false;
            },
            20000);
        EXPECT_TRUE(found) << word.toStdString();
        return box.center().toPoint();
    }

    QRectF boxOf(const QString& word)
    {
        const QVariantList b = evaluate(boxOfWordScript(word)).toList();
        return b.size() == 4 ? QRectF(b[0].toDouble(), b[1].toDouble(), b[2].toDouble(), b[3].toDouble())
                             : QRectF();
    }

    // Only the blocks held are elements of the page; the rest are stand-ins between them.
    int blocksHeld() { return evaluate(u"document.querySelectorAll('div[data-block]').length"_qs).toInt(); }

    int blocksOnPage() { return evaluate(u"window.zendrelPageBlocks.count()"_qs).toInt(); }

    // Opens the lesson file as the program does: the page shows its first lines at once and gets the
    // rest once a thread has read the whole file.
    void loadLesson(const QStringList& lines)
    {
        const QString path = m_folder.filePath(u"lesson.txt"_qs);
        ASSERT_TRUE(platform::writeCp936Lines(path, lines));
        if (!m_loader)
            m_loader = std::make_unique<reader::TextLoader>(*view);
        ASSERT_TRUE(m_loader->loadTextFile(path));
        ASSERT_TRUE(waitForTitle(u"Orvanne"_qs));
        const int blocks =
            int(reader::documentTextOf(platform::RegularFile(path, platform::kNoSizeCeiling).readAll().bytes,
                                       false)
                    ->blocks()
                    .size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return blocksOnPage() == blocks; }, 20000));
        reports.clear();
    }

  private:
    QTemporaryDir m_folder;
    std::unique_ptr<reader::TextLoader> m_loader; // goes before the view
};

TEST_F(LongPageTest, PointerReportsWordsAtTopMiddleAndEndWithFewBlocksHeld)
{
    loadLesson(longLessonLines(lessonLines));
    for (const int line : {1, 1500, 2999, lessonLines, 700, 3}) {
        const QString word = QStringLiteral("w%1").arg(line);
        const QPoint point = bringIntoView(word, line);
        reports.clear();
        QTest::mouseMove(surface(), point + QPoint(5, 0));
        EXPECT_TRUE(waitForTitle(word)) << line;
        EXPECT_LE(blocksHeld(), 6) << line;
    }
    EXPECT_EQ(blocksOnPage(), lessonLines / 200);
}

// A lesson of two million lines is taller than any page the engine lays out; its placeholders stand
// in at a share of their heights, so its last line can still be scrolled to and pointed at.
TEST_F(LongPageTest, EndOfALessonOfMillionsOfLinesIsReached)
{
    constexpr int lines = 2'000'000;
    QStringList text(lines);
    text.first() = u"first w1 line"_qs;
    text.last() = u"last endword line"_qs;
    loadLesson(text);
    // Its ten thousand blocks are not ten thousand elements: the engine spends kilobytes on each.
    const QString elements = u"document.getElementsByTagName('*').length"_qs;
    EXPECT_LT(evaluate(elements).toInt(), 3000);
    const QPoint point = bringIntoView(u"endword"_qs, lines);
    reports.clear();
    QTest::mouseMove(surface(), point + QPoint(5, 0));
    EXPECT_TRUE(waitForTitle(u"endword"_qs));
    EXPECT_LE(blocksHeld(), 6);
    EXPECT_LT(evaluate(elements).toInt(), 3000);
}

TEST_F(LongPageTest, FindNextWalksEveryMatchAcrossBlocksThenStartsOver)
{
    const std::map<int, QString> extra = {{10, u"line 10 needle and NEEDLE"_qs},
                                          {1234, u"line 1234 the needle"_qs},
                                          {lessonLines, u"line 3000 last needle"_qs}};
    loadLesson(longLessonLines(lessonLines, extra));
    // The line of each match, read from the text before the selection.
    const QString selectedLine = u"(function () { const s = window.getSelection();"
                                 " return s.rangeCount ? s.anchorNode.data : ''; })()"_qs;
    const QStringList expected = {u"line 10 "_qs, u"line 10 "_qs, u"line 1234 "_qs, u"line 3000 "_qs};
    for (int round = 0; round < 2; ++round) {
        for (const QString& line : expected) {
            reports.clear();
            view->sendFindCommand(u"needle"_qs);
            const auto found = waitForReport(
                [](const Report& r) { return r.title == u"..."_qs || r.title == u"findend"_qs; });
            ASSERT_TRUE(found);
            EXPECT_EQ(found->title, u"..."_qs) << line.toStdString();
            EXPECT_EQ(found->selection.toLower(), u"needle"_qs);
            const QString selected = evaluate(selectedLine).toString().replace(QChar(0xA0), u' ').trimmed();
            EXPECT_TRUE(selected.startsWith(line)) << selected.toStdString() << " round " << round;
            ASSERT_TRUE(waitForTitle(QString()));
        }
        reports.clear();
        view->sendFindCommand(u"needle"_qs);
        EXPECT_TRUE(waitForTitle(u"findend"_qs)) << round;
        ASSERT_TRUE(waitForTitle(QString()));
    }
}

TEST_F(LongPageTest, MarkedPageCountsTheWholeTextAndMarksTheBlocksShown)
{
    loadLesson(longLessonLines(lessonLines, {{lessonLines, u"the end of the Lesson, lesson"_qs}}));
    const struct {
        QString word;
        bool ignoreCase;
        bool wholeWord;
        int count;
    } cases[] = {{u"w1"_qs, true, false, 1111},
                 {u"READS"_qs, true, true, 2999},
                 {u"READS"_qs, false, true, 0},
                 {u"lesson"_qs, true, true, 2},
                 {u"lesson"_qs, false, true, 1}};
    std::optional<int> counted;
    QObject::connect(view.get(), &ReaderView::marksCounted, view.get(), [&](int count) { counted = count; });
    for (const auto& c : cases) {
        reports.clear();
        counted.reset();
        view->writeMarkedPage(c.word, c.ignoreCase, c.wholeWord);
        ASSERT_TRUE(waitForTitle(u"Orvanne"_qs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return counted.has_value(); }, 20000)) << c.word.toStdString();
        EXPECT_EQ(*counted, c.count) << c.word.toStdString();
    }
    // The marks of the last block come with it.
    bringIntoView(u"Lesson"_qs, lessonLines);
    EXPECT_EQ(
        evaluate(u"document.querySelectorAll('div[data-block=\"14\"] font[color=red]').length"_qs).toInt(),
        1);
}

TEST_F(LongPageTest, SelectionAcrossTwoBlocksIsReportedWhole)
{
    writeAndWait(longLesson(lessonLines));
    bringIntoView(u"w200"_qs, 200);
    QTest::qWait(500); // the blocks around settle
    const QPoint from = boxOf(u"w199"_qs).topLeft().toPoint() + QPoint(1, 4);
    const QPoint to = boxOf(u"w202"_qs).bottomRight().toPoint() - QPoint(1, 4);
    QTest::mouseMove(surface(), from);
    QTest::mousePress(surface(), Qt::LeftButton, {}, from);
    QTest::mouseMove(surface(), (from + to) / 2);
    QTest::mouseMove(surface(), to);
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, to);
    const auto report = waitForReport([](const Report& r) { return r.status == u"qzMouseUp"_qs; });
    ASSERT_TRUE(report);
    const QString selection = QString(report->selection).replace(QChar(0xA0), u' ');
    for (const QString& word :
         {u"w199 reads"_qs, u"line 200 w200"_qs, u"line 201 w201"_qs, u"line 202 w202"_qs})
        EXPECT_TRUE(selection.contains(word)) << word.toStdString() << " in " << selection.toStdString();
}

// The page holds only the blocks in view; what is printed is the whole lesson.
TEST_F(LongPageTest, PrintHoldsEveryLine)
{
    writeAndWait(longLesson(lessonLines));
    QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(u"lesson.pdf"_qs));
    bool done = false;
    bool printed = false;
    QObject::connect(view.get(), &QWebEngineView::printFinished, view.get(), [&](bool ok) {
        done = true;
        printed = ok;
    });
    view->printWholePage(&printer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 120000));
    EXPECT_TRUE(printed);
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Some 40 lines fit a sheet: the blocks in view would fill no more than about 30 sheets.
    EXPECT_GT(pdf.readAll().count(QByteArrayLiteral("/Type /Page\n")), 60);
}

namespace
{

// A lesson whose blocks show far taller than they stand in: long lines of Chinese wrap onto more rows
// than their length in letters would take.
QStringList lessonOfLongChineseLines(int lines)
{
    QStringList text;
    for (int n = 1; n < lines; ++n)
        text << (n % 2 ? u"汤姆和他的猫住在一个小镇上。"_qs.repeated(8)
                       : u"Tom and his cat live in a small town by the sea, and walk to the market. "_qs
                             .repeated(2));
    return text << u"the last endword"_qs;
}

} // namespace

// End and the scroll bar's thumb pulled to the bottom each show the last line at once, however much
// taller than their stand-ins the blocks shown there are. (Ctrl+End is one of the keys the page's key
// script cancels.)
TEST_F(LongPageTest, EndOfTheLessonIsShownAfterOneMove)
{
    const struct {
        const char* way;
        std::function<void()> move;
    } ways[] = {
        {"End", [this] { QTest::keyClick(surface(), Qt::Key_End); }},
        {"thumb",
         [this] {
             const int x = view->width() - 7;
             QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(x, 20));
             for (int y = 40; y < view->height() + 40; y += 40)
                 QTest::mouseMove(surface(), QPoint(x, y));
             QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(x, view->height() + 40));
         }},
    };
    for (const auto& way : ways) {
        // A page of its own, whose blocks have never been shown.
        loadLesson(lessonOfLongChineseLines(20000));
        view->setFocus();
        QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(300, 200));
        way.move();
        const auto lastLineInView = [&] {
            const QRectF box = boxOf(u"endword"_qs);
            return !box.isEmpty() && box.top() >= 0 && box.bottom() <= view->height();
        };
        EXPECT_TRUE(QTest::qWaitFor(lastLineInView, 20000))
            << way.way << ": the last line at " << boxOf(u"endword"_qs).top();
        // and stays there once the blocks around it have come in.
        QTest::qWait(500);
        EXPECT_TRUE(lastLineInView()) << way.way << ": the last line at " << boxOf(u"endword"_qs).top();
    }
}

// End pressed on a lesson's first lines, before the rest of it is read, shows its last line once the rest
// is on the page.
TEST_F(LongPageTest, EndPressedBeforeTheRestIsReadShowsTheLastLine)
{
    const QByteArray bytes = *platform::encodeCp936(lessonOfLongChineseLines(20000).join(u"\r\n"_qs));
    const auto blocksOf = [](QByteArrayView text) {
        return reader::PageBlocks(
            std::make_shared<const reader::DocumentText>(*reader::documentTextOf(text, false)));
    };
    const qsizetype headEnd =
        reader::firstLinesEnd(bytes, qsizetype(ReaderView::inlineBlocks) * reader::PageBlocks::linesPerBlock);
    view->writeDocumentPage(blocksOf(QByteArrayView(bytes).first(headEnd)), true);
    ASSERT_TRUE(waitForTitle(u"Orvanne"_qs));
    view->setFocus();
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::keyClick(surface(), Qt::Key_End);
    ASSERT_TRUE(QTest::qWaitFor([&] { return evaluate(u"window.scrollY"_qs).toDouble() > 0; }, 20000));
    view->appendDocumentBlocks(blocksOf(bytes));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRectF box = boxOf(u"endword"_qs);
            return !box.isEmpty() && box.top() >= 0 && box.bottom() <= view->height();
        },
        20000))
        << "the last line at " << boxOf(u"endword"_qs).top();
}

// End pressed on a lesson's first lines, before the rest of it is read, shows its last lines at once: the
// page written first ends in them, read from the file's end. When the rest comes, the last blocks take their
// place and the view stays on the last line.
TEST_F(LongPageTest, EndPressedBeforeTheRestIsReadShowsTheLastLinesAtOnce)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"lesson.txt"_qs);
    ASSERT_TRUE(platform::writeCp936Lines(path, lessonOfLongChineseLines(20000)));
    const platform::RegularFile file(path, platform::kNoSizeCeiling);
    const QByteArray bytes = file.readAll().bytes;
    const qsizetype headEnd =
        reader::firstLinesEnd(bytes, qsizetype(ReaderView::inlineBlocks) * reader::PageBlocks::linesPerBlock);
    const std::optional<reader::DocumentText> head =
        reader::documentTextOf(QByteArrayView(bytes).first(headEnd), false);
    ASSERT_TRUE(head);
    const std::optional<reader::DocumentEnd> end = reader::readDocumentEnd(file, headEnd, *head);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->lines.documentText()->lineCount(), reader::PageBlocks::linesPerBlock);
    view->writeDocumentPage(reader::PageBlocks(std::make_shared<const reader::DocumentText>(*head)), true,
                            &*end);
    ASSERT_TRUE(waitForTitle(u"Orvanne"_qs));

    view->setFocus();
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::keyClick(surface(), Qt::Key_End);
    const auto lastLineInView = [&] {
        const QRectF box = boxOf(u"endword"_qs);
        return !box.isEmpty() && box.top() >= 0 && box.bottom() <= view->height();
    };
    ASSERT_TRUE(QTest::qWaitFor(lastLineInView, 20000)) << "the last line at " << boxOf(u"endword"_qs).top();
    view->grab().save(screenshotPath(u"reader-end-before-the-rest"_qs));
    // The stand-in for the lines between is about as high as they will be: the thumb sits near the bottom.
    EXPECT_GT(evaluate(u"document.documentElement.scrollHeight"_qs).toDouble(), 20000 * 20);

    view->appendDocumentBlocks(reader::PageBlocks(
        std::make_shared<const reader::DocumentText>(*reader::documentTextOf(bytes, false))));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return evaluate(u"document.querySelectorAll('div[data-end]').length"_qs).toInt() == 0; },
        20000));
    EXPECT_TRUE(lastLineInView()) << "the last line at " << boxOf(u"endword"_qs).top();
    QTest::qWait(500); // the blocks around settle
    EXPECT_TRUE(lastLineInView()) << "the last line at " << boxOf(u"endword"_qs).top();
    EXPECT_EQ(blocksOnPage(), 100);
}

namespace
{

// A lesson whose second line is cut into pieces: sentences numbered in it, so that any words of it are found
// at one place only.
QStringList lessonWithALongLine()
{
    QString line;
    for (int n = 1; line.size() < 200000; ++n)
        line += QStringLiteral("s%1 Tom and his cat live in a small town. 汤姆和他的猫住在小镇上。 ").arg(n);
    return {u"the first line"_qs, line, u"the last line"_qs};
}

// Script: the box of the first or last character of the text of block `index` the page draws, or null.
QString characterBoxScript(int index, bool last)
{
    return QStringLiteral(
               "(function (index, last) {"
               " const block = document.querySelector('div[data-block=\"' + index + '\"]');"
               " if (!block) return null;"
               " const walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);"
               " const nodes = []; for (let n = walker.nextNode(); n; n = walker.nextNode()) nodes.push(n);"
               " if (last) nodes.reverse();"
               " for (const node of nodes) {"
               "  for (let i = 0; i < node.data.length; i++) {"
               "   const at = last ? node.data.length - 1 - i : i;"
               "   const r = document.createRange(); r.setStart(node, at); r.setEnd(node, at + 1);"
               "   const rects = r.getClientRects();"
               "   if (rects.length && rects[0].width > 0) { const b = rects[0];"
               "    return [b.left, b.top, b.right, b.bottom]; }"
               "  }"
               " }"
               " return null; })(%1, %2)")
        .arg(index)
        .arg(last ? u"true"_qs : u"false"_qs);
}

} // namespace

// The pieces of a long line read as the one line: the first character of a piece is drawn right after the
// last one of the piece before, on the same row, or at the start of the next when that row was full; the
// rows of the text in view stay as they are when a piece before it goes; a selection across a seam is the
// line's text, without a line break; find next finds words across a seam; and the word under the pointer
// at a seam is the whole word.
TEST_F(LongPageTest, TheLinePiecesOfALongLineReadAsTheOneLine)
{
    const QStringList lines = lessonWithALongLine();
    loadLesson(lines);
    const std::shared_ptr<const reader::DocumentText> text = view->documentText();
    ASSERT_TRUE(text);
    ASSERT_GE(text->blocks().size(), 4u);
    ASSERT_TRUE(text->blocks()[1].endsInLine);
    const auto boxOfCharacter = [&](int index, bool last) {
        const QVariantList b = evaluate(characterBoxScript(index, last)).toList();
        return b.size() == 4 ? QRectF(QPointF(b[0].toDouble(), b[1].toDouble()),
                                      QPointF(b[2].toDouble(), b[3].toDouble()))
                             : QRectF();
    };
    const double textRight = evaluate(u"document.querySelector('div[data-block]').parentNode"
                                      ".getBoundingClientRect().right"_qs)
                                 .toDouble();
    const auto expectSeamUnbroken = [&](int before) {
        const QRectF last = boxOfCharacter(before, true);
        const QRectF first = boxOfCharacter(before + 1, false);
        ASSERT_FALSE(last.isEmpty() || first.isEmpty()) << "seam after block " << before;
        const bool sameRow = qAbs(first.top() - last.top()) < 1 && qAbs(first.left() - last.right()) < 2;
        const bool nextRow = first.top() > last.top() && last.right() + 2 * first.width() > textRight - 20;
        EXPECT_TRUE(sameRow || nextRow)
            << "seam after block " << before << ": the piece before ends at " << last.right() << ", "
            << last.top() << "; the next begins at " << first.left() << ", " << first.top();
    };
    // The first screen's pieces, and those further on, fetched as they come into view.
    expectSeamUnbroken(1);
    evaluate(u"window.scrollTo(0, window.zendrelPageBlocks.top(2))"_qs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxOfCharacter(3, false).isEmpty(); }, 20000));
    evaluate(
        QStringLiteral("window.scrollBy(0, %1)").arg(boxOfCharacter(3, false).top() - view->height() / 2));
    QTest::qWait(300); // the blocks around settle
    expectSeamUnbroken(2);

    // The first word of a piece, under the pointer.
    const qsizetype seam = text->blocks()[2].start + text->blocks()[2].length;
    reports.clear();
    QTest::mouseMove(surface(), boxOfCharacter(3, false).center().toPoint() + QPoint(5, 0));
    // A Chinese character is a word of its own.
    const QString after = text->text().mid(seam, 40).toString();
    const QString firstWord =
        after[0].script() == QChar::Script_Han ? after.left(1) : after.section(u' ', 0, 0);
    EXPECT_TRUE(waitForTitle(firstWord)) << firstWord.toStdString();

    // A selection across the seam is the line's text there.
    const QString selected =
        evaluate(
            u"(function () {"
            " const nodes = (b) => { const w = document.createTreeWalker(b, NodeFilter.SHOW_TEXT);"
            "  const all = []; for (let n = w.nextNode(); n; n = w.nextNode()) all.push(n); return all; };"
            " const before = nodes(document.querySelector('div[data-block=\"2\"]')).pop();"
            " const after = nodes(document.querySelector('div[data-block=\"3\"]'))[0];"
            " const r = document.createRange();"
            " r.setStart(before, before.data.length - 12); r.setEnd(after, 12);"
            " const s = window.getSelection(); s.removeAllRanges(); s.addRange(r);"
            " const selected = String(s); s.removeAllRanges(); return selected; })()"_qs)
            .toString()
            .replace(QChar(0xA0), u' ');
    EXPECT_EQ(selected, text->text().mid(seam - 12, 24).toString());

    // The rows of block 3, which goes on with block 2, stay as they are when block 1 goes.
    const double scrolled = evaluate(u"window.scrollY"_qs).toDouble();
    const QRectF lastOfTwo = boxOfCharacter(2, true);
    const QRectF firstOfThree = boxOfCharacter(3, false);
    evaluate(u"window.scrollTo(0, window.zendrelPageBlocks.top(3) + 200)"_qs);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return evaluate(u"String(!!document.querySelector('div[data-block=\"1\"]'))"_qs) == u"false"_qs;
        },
        20000));
    const double moved = evaluate(u"window.scrollY"_qs).toDouble() - scrolled;
    EXPECT_NEAR(boxOfCharacter(2, true).left(), lastOfTwo.left(), 0.5);
    EXPECT_NEAR(boxOfCharacter(3, false).left(), firstOfThree.left(), 0.5);
    EXPECT_NEAR(boxOfCharacter(3, false).top() + moved, firstOfThree.top(), 1);
    expectSeamUnbroken(2);

    // Words across a seam further on, found from the top.
    const qsizetype laterSeam = text->blocks()[3].start + text->blocks()[3].length;
    const QString acrossTheSeam = text->text().mid(laterSeam - 8, 16).toString();
    evaluate(u"window.scrollTo(0, 0)"_qs);
    reports.clear();
    view->sendFindCommand(acrossTheSeam);
    const auto found =
        waitForReport([](const Report& r) { return r.title == u"..."_qs || r.title == u"findend"_qs; });
    ASSERT_TRUE(found);
    EXPECT_EQ(found->title, u"..."_qs);
    EXPECT_EQ(QString(found->selection).replace(QChar(0xA0), u' '), acrossTheSeam);
}
