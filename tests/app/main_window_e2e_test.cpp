// The real program's main window under Xvfb with a window manager: resizing within the minimum size, the
// title bar's double-click fit and back, minimise and restore, both menus and the reader's popup; and a
// lesson opened from the book tree, whose words pointed at show in the quick-lookup bar and are heard on the
// test sound server's null sink. Screenshots go to the build's test-screens folder for a person to look at.

#include "monitor_recorder.h"
#include "pointer_shape.h"

#include "build_paths.h"
#include "screenshot_path.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "copy_folder.h"
#include "desktop_driver.h"
#include "screen_image.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

const QString kProgramFolder = build_paths::programFolder();

void click(int x, int y, const QString& button = QStringLiteral("1"), int times = 1)
{
    xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(y), QStringLiteral("click"),
             QStringLiteral("--repeat"), QString::number(times), QStringLiteral("--delay"),
             QStringLiteral("80"), button});
}

bool anyPixel(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& wanted)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (wanted(image.pixelColor(x, y)))
                return true;
    return false;
}

bool isPhoneticOrange(const QColor& colour)
{
    return colour.red() > 200 && colour.green() > 90 && colour.green() < 190 && colour.blue() < 90;
}

bool isDarkText(const QColor& colour)
{
    return colour.red() < 110 && colour.green() < 110 && colour.blue() < 110;
}

// The loudest sample the null sink's monitor plays while act() runs and for listenMs after it (0 to 32767).
int loudestHeardWhile(const std::function<void()>& act, int listenMs)
{
    MonitorRecorder monitor;
    if (!monitor.start())
        return -1;
    monitor.discard();
    act();
    return monitor.loudestOver(listenMs);
}

// Whether the null sink's monitor plays a sample louder than `level` once act() has run, within limitMs.
bool heardAfter(const std::function<void()>& act, int level, int limitMs = 10000)
{
    MonitorRecorder monitor;
    if (!monitor.start())
        return false;
    monitor.discard();
    act();
    return monitor.hears(level, limitMs);
}

bool isWhiteAt(const QImage& image, QPoint point)
{
    return image.pixelColor(point) == QColor(Qt::white);
}

class MainWindowEndToEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The recorder writes its buffer into the program folder.
        copyFolder(kProgramFolder, programFolder.path());
        startMainProgram(program, programFolder.path(), runtime.path());
        ASSERT_TRUE(program.waitForStarted());
        window = waitForMainWindow(program);
        ASSERT_FALSE(window.isEmpty());
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    QString findWindow(const QString& name) { return findProcessWindows(program.processId(), name).value(0); }

    QTemporaryDir programFolder;
    QTemporaryDir runtime;
    QProcess program;
    QString window;
};

TEST_F(MainWindowEndToEnd, ResizeFitMinimiseMenusAndPopup)
{
    const QRect start = windowGeometry(window);
    screenImage(screenshotPath(QStringLiteral("frame-start")));
    EXPECT_GT(start.width(), 700);

    // Resizing: the window manager keeps to the minimum size.
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), window, QStringLiteral("300"),
             QStringLiteral("200")});
    const QRect small = settledGeometry(window);
    EXPECT_GE(small.width(), 7628 / 15);
    EXPECT_GE(small.height(), 5980 / 15);
    xdotool({QStringLiteral("windowsize"), window, QString::number(start.width()),
             QString::number(start.height())});
    xdotool({QStringLiteral("windowmove"), window, QString::number(start.x()), QString::number(start.y())});
    ASSERT_TRUE(waitFor([&] { return windowGeometry(window).size() == start.size(); }, 10000));
    const QRect before = windowGeometry(window);
    screenImage(screenshotPath(QStringLiteral("frame-resized")));

    // The title bar's double-click fits the work area; the next puts the window back.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    click(before.x() + 300, before.y() + 8, QStringLiteral("1"), 2);
    EXPECT_TRUE(waitFor([&] { return windowGeometry(window).width() == screen.width(); }, 10000));
    screenImage(screenshotPath(QStringLiteral("frame-fitted")));
    const QRect fitted = windowGeometry(window);
    click(fitted.x() + 300, fitted.y() + 8, QStringLiteral("1"), 2);
    EXPECT_TRUE(waitFor([&] { return windowGeometry(window) == before; }, 10000)) << "back where it was";

    // Each menu opens under its header; with one open, pointing at the other header opens that one instead.
    const QRect placed = windowGeometry(window);
    const QPoint header0(placed.x() + 810 / 15 + 30, placed.y() + 420 / 15 + 8);
    const QPoint header1(placed.x() + 2280 / 15 + 30, placed.y() + 420 / 15 + 8);
    const QPoint inList0(placed.x() + 810 / 15 + 100, placed.y() + 735 / 15 + 40);
    click(header0.x(), header0.y());
    QImage shot = screenImageWhen([&](const QImage& s) { return !isWhiteAt(s, inList0); },
                                  screenshotPath(QStringLiteral("frame-menu0")));
    EXPECT_FALSE(isWhiteAt(shot, inList0)) << "the list covers the page";
    const QPoint inList1(placed.x() + 2280 / 15 + 100, placed.y() + 735 / 15 + 150);
    const QPoint belowList0(placed.x() + 810 / 15 + 60, placed.y() + 735 / 15 + 150);
    xdotool({QStringLiteral("mousemove"), QString::number(header1.x()), QString::number(header1.y())});
    shot =
        screenImageWhen([&](const QImage& s) { return !isWhiteAt(s, inList1) && isWhiteAt(s, belowList0); },
                        screenshotPath(QStringLiteral("frame-menu1")));
    EXPECT_FALSE(isWhiteAt(shot, inList1));
    EXPECT_TRUE(isWhiteAt(shot, belowList0)) << "the first list closed";
    click(header1.x(), header1.y()); // a click on the open list's header closes it

    // A right click on the page opens the popup at the pointer.
    const QPoint onPage(placed.x() + placed.width() / 2, placed.y() + placed.height() / 2);
    click(onPage.x(), onPage.y(), QStringLiteral("3"));
    EXPECT_TRUE(waitFor([&] { return !findWindow(QStringLiteral("^popmenu$")).isEmpty(); }, 20000));
    shot = screenImageWhen([&](const QImage& s) { return !isWhiteAt(s, onPage + QPoint(30, 30)); },
                           screenshotPath(QStringLiteral("frame-popup")));
    EXPECT_NE(shot.pixelColor(onPage + QPoint(30, 30)), QColor(Qt::white)) << "the popup lies at the point";
    EXPECT_EQ(shot.pixelColor(onPage - QPoint(30, 30)), QColor(Qt::white)) << "and not above or left of it";
    click(placed.x() + 300, placed.y() + 8); // a press on the window's own surface hides it
    EXPECT_TRUE(waitFor(
        [&] {
            return QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(
                       onPage + QPoint(30, 30)) == QColor(Qt::white);
        },
        20000));

    // Minimise to the taskbar entry and back.
    xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window});
    EXPECT_TRUE(waitFor([&] { return findWindow(QStringLiteral("^Zendrel 2010$")).isEmpty(); }, 10000));
    xdotool({QStringLiteral("windowactivate"), window});
    EXPECT_TRUE(waitFor([&] { return !findWindow(QStringLiteral("^Zendrel 2010$")).isEmpty(); }, 10000));
    screenImage(screenshotPath(QStringLiteral("frame-restored")));

    // Ctrl+X is the orderly exit.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
             QStringLiteral("ctrl+x")});
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitCode(), 0);
}

// Quick clicks on the title bar's right piece, where a press hands the window to the window manager's move,
// and a quick press, step and release on the title bar itself move the window nowhere once the button is up.
TEST_F(MainWindowEndToEnd, QuickClicksOnTheTitleBarLeaveTheWindowWhereItIs)
{
    const QRect place = settledGeometry(window);
    // In the right title piece (1485 twips wide, its top 60 twips above the window's), left of its buttons.
    const QPoint rightPiece(place.right() - 1495 / 15 + 200 / 15, place.y() + 450 / 15);
    const QPoint titleBar(place.x() + 300, place.y() + 8);
    const QPoint aside(150, 120);
    for (const QPoint& at : {rightPiece, rightPiece, titleBar}) {
        const bool step = at == titleBar;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                 QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                 QString::number(at.x() + (step ? 20 : 0)), QString::number(at.y()),
                 QStringLiteral("mouseup"), QStringLiteral("1")});
        QThread::msleep(300);
        xdotool({QStringLiteral("mousemove"), QString::number(at.x() + aside.x()),
                 QString::number(at.y() + aside.y())});
        QThread::msleep(300);
        EXPECT_EQ(windowGeometry(window), place) << (step ? "title bar" : "right title piece");
    }
}

// A drop-down list lies over every window of the program, top-most tool windows included, and takes the
// clicks.
TEST_F(MainWindowEndToEnd, DropDownListsLieOverTopMostToolWindows)
{
    QRect placed = windowGeometry(window);
    const auto header1 = [&] { return QPoint(placed.x() + 2280 / 15 + 30, placed.y() + 420 / 15 + 8); };
    const auto itemPoint = [&](int row) {
        const int itemHeight = 390 / 15;
        return QPoint(placed.x() + 2280 / 15 + 100,
                      placed.y() + 735 / 15 + itemHeight * row + itemHeight / 2);
    };

    // "  智能记   记3  " opens the drill window, top-most.
    click(header1().x(), header1().y());
    screenImageWhen([&](const QImage& s) { return !isWhiteAt(s, itemPoint(5)); });
    click(itemPoint(2).x(), itemPoint(2).y());
    QString drill;
    ASSERT_TRUE(waitFor(
        [&] {
            drill = findWindow(QStringLiteral("^单词-智能速记$"));
            return !drill.isEmpty();
        },
        20000));
    // The main window moves so that the drill window lies over the lower part of the list's place, well clear
    // of the header: the window manager's title bar above the drill window's client area, and how its
    // geometry is reported, shift its top edge by a title bar's height or so.
    const QRect drillArea = settledGeometry(drill);
    xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window,
             QString::number(drillArea.x() + 40 - 2280 / 15), QString::number(drillArea.y() - 100)});
    placed = settledGeometry(window);
    // "  智能记   记3  " again, inside the drill window's client area.
    const QPoint covered = itemPoint(2);
    ASSERT_TRUE(windowGeometry(drill).contains(covered)) << "the drill window lies there";
    const QImage before = screenImage(screenshotPath(QStringLiteral("menu-under-drill")));

    click(header1().x(), header1().y());
    const QImage opened =
        screenImageWhen([&](const QImage& s) { return s.pixelColor(covered) != before.pixelColor(covered); },
                        screenshotPath(QStringLiteral("menu-over-drill")));
    EXPECT_NE(opened.pixelColor(covered), before.pixelColor(covered))
        << "the list shows over the drill window";

    // The click chooses the item, which closes the list; a click taken by the drill window would leave it
    // open.
    click(covered.x(), covered.y());
    EXPECT_TRUE(waitFor(
        [&] {
            const QImage shot = screenImage(screenshotPath(QStringLiteral("menu-chosen")));
            return shot.pixelColor(covered) != opened.pixelColor(covered);
        },
        10000))
        << "the click reached the list's item";

    // The exit key ends the program although the drill window, which only hides when asked to close, is open.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
             QStringLiteral("ctrl+x")});
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace

namespace
{

constexpr int kSpeech = 2000; // a voice at full volume is far above this
constexpr int kSilence = 300;

// Places in the window at its start-up size, in pixels from its top left corner: the side-bar button "AB",
// the lesson "第一课 问候.txt" in the book tree, and on its page the word "Greetings" and the character "早".
const QPoint kTreeButton(12, 152);
const QPoint kLessonInTree(134, 210);
const QPoint kEnglishWord(359, 146);
const QPoint kChineseCharacter(280, 279);
// The quick-lookup bar right of its search box, where the phonetics and the result are painted.
const QRect kLookupResult(200, 58, 540, 40);

// Where the text of the lessons that the tests open shows first on the page.
const QRect kLessonStart(QPoint(170, 70), QSize(400, 80));

// Shows the book tree with the side-bar button and opens the lesson at `inTree` from it; true once the
// lesson's text shows on the page in `pageText` (the screenshot of that moment is saved) and its pointer
// script has had a moment to start.
bool openLesson(QPoint origin, QPoint inTree, const QString& screenshot, const QRect& pageText = kLessonStart)
{
    click(origin.x() + kTreeButton.x(), origin.y() + kTreeButton.y());
    const QRect entry(origin + inTree - QPoint(40, 6), QSize(80, 12));
    screenImageWhen([&](const QImage& s) { return anyPixel(s, entry, isDarkText); });
    click(origin.x() + inTree.x(), origin.y() + inTree.y());
    if (!waitFor([&] { return anyPixel(screenImage(screenshot), pageText.translated(origin), isDarkText); },
                 20000))
        return false;
    QThread::msleep(1000);
    return true;
}

// Whether the sound heard now ends (a stretch of silence) within limitMs.
bool quietWithin(int limitMs)
{
    MonitorRecorder monitor;
    return monitor.start() && monitor.quietFor(kSilence, 300, limitMs);
}

TEST_F(MainWindowEndToEnd, PointingAtWordsOfALessonShowsThemInTheLookupBarAndSpeaksThem)
{
    const QRect placed = windowGeometry(window);
    const QPoint origin = placed.topLeft();
    const QRect result = kLookupResult.translated(origin);
    ASSERT_FALSE(anyPixel(screenImage(screenshotPath(QStringLiteral("lookup-start"))), result, isDarkText))
        << "the bar starts empty";

    ASSERT_TRUE(openLesson(origin, kLessonInTree, screenshotPath(QStringLiteral("lookup-lesson"))))
        << "the lesson shows on the page";

    const QPoint english = origin + kEnglishWord;
    EXPECT_TRUE(heardAfter(
        [&] {
            xdotool(
                {QStringLiteral("mousemove"), QString::number(english.x()), QString::number(english.y())});
        },
        kSpeech))
        << "the English word is spoken";
    QImage shot = screenImageWhen(
        [&](const QImage& s) {
            return anyPixel(s, result, isPhoneticOrange) && anyPixel(s, result, isDarkText);
        },
        screenshotPath(QStringLiteral("lookup-english")));
    EXPECT_TRUE(anyPixel(shot, result, isPhoneticOrange)) << "the phonetics";
    EXPECT_TRUE(anyPixel(shot, result, isDarkText)) << "the explanation";
    ASSERT_TRUE(quietWithin(10000)) << "the word has been spoken to its end";

    const QPoint chinese = origin + kChineseCharacter;
    EXPECT_TRUE(heardAfter(
        [&] {
            xdotool(
                {QStringLiteral("mousemove"), QString::number(chinese.x()), QString::number(chinese.y())});
        },
        kSpeech))
        << "the Chinese character is spoken";
    shot = screenImageWhen(
        [&](const QImage& s) {
            return !anyPixel(s, result, isPhoneticOrange) && anyPixel(s, result, isDarkText);
        },
        screenshotPath(QStringLiteral("lookup-chinese")));
    EXPECT_FALSE(anyPixel(shot, result, isPhoneticOrange)) << "pinyin comes without phonetics";
    EXPECT_TRUE(anyPixel(shot, result, isDarkText)) << "the pinyin";

    // The voices stop with the orderly exit, and the program ends cleanly.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
             QStringLiteral("ctrl+x")});
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitCode(), 0);
}

// A line of the lesson selected on the page is read aloud with F2, and F4 silences the reading at once.
TEST_F(MainWindowEndToEnd, F2ReadsTheSelectionAloudAndF4StopsIt)
{
    const QPoint origin = windowGeometry(window).topLeft();
    ASSERT_TRUE(openLesson(origin, kLessonInTree, screenshotPath(QStringLiteral("read-lesson"))));

    // Three clicks select the line under the pointer; the word spoken on the way there has ended before F2.
    const QPoint line = origin + kEnglishWord;
    EXPECT_TRUE(heardAfter([&] { click(line.x(), line.y(), QStringLiteral("1"), 3); }, kSpeech));
    ASSERT_TRUE(quietWithin(10000));
    screenImage(screenshotPath(QStringLiteral("read-selected")));

    const auto press = [&](const char* key) {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
                 QString::fromLatin1(key)});
    };
    EXPECT_TRUE(heardAfter([&] { press("F2"); }, kSpeech)) << "the selection is read aloud";
    press("F4");
    // Once it is quiet, it stays so: the reading's own pauses are far shorter than the stretch listened to.
    ASSERT_TRUE(quietWithin(5000)) << "F4 stops the reading";
    const int afterStop = loudestHeardWhile([] {}, 1500);
    EXPECT_GE(afterStop, 0) << "the sound server was listened to";
    EXPECT_LT(afterStop, kSilence) << "F4 stops the reading";

    press("ctrl+x");
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitCode(), 0);
}

// F12 opens the recorder; it records the test server's sine, plays the recording back into the null sink and
// saves it through the sound file dialog; its close button unloads it.
TEST_F(MainWindowEndToEnd, RecorderRecordsPlaysAndSaves)
{
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
             QStringLiteral("F12")});
    QString recorder;
    ASSERT_TRUE(waitFor(
        [&] {
            recorder = findWindow(QStringLiteral("^录音机$"));
            return !recorder.isEmpty();
        },
        10000));
    // The recorder shows centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(waitFor(
        [&] { return qAbs(windowGeometry(recorder).center().x() - screen.center().x()) <= 2; }, 10000));
    QThread::msleep(500);
    const QPoint origin = windowGeometry(recorder).topLeft();
    // The buttons' centres in the recorder: record, play, pause, stop, open, save from left to right.
    const auto button = [&](int index) {
        return origin + QPoint((165 + 360 + index * 780) / 15, (1860 + 240) / 15);
    };
    const auto press = [&](int index) { click(button(index).x(), button(index).y()); };
    screenImage(screenshotPath(QStringLiteral("recorder-open")));

    // The test server's sine source hands its sound over in blocks of two seconds.
    press(0);
    QThread::msleep(3000);
    screenImage(screenshotPath(QStringLiteral("recorder-recording")));
    press(3);
    EXPECT_TRUE(heardAfter([&] { press(1); }, kSpeech)) << "the recording plays back";
    screenImage(screenshotPath(QStringLiteral("recorder-playing")));
    QThread::msleep(1500);

    const QString saved = runtime.filePath(QStringLiteral("saved.wav"));
    press(5);
    QString dialog;
    ASSERT_TRUE(waitFor(
        [&] {
            dialog = findWindow(QStringLiteral("^保存文件$"));
            return !dialog.isEmpty();
        },
        10000));
    QThread::msleep(500);
    screenImage(screenshotPath(QStringLiteral("recorder-save-dialog")));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog, QStringLiteral("key"),
             QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), saved});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(waitFor([&] { return QFile::exists(saved); }, 10000));
    QThread::msleep(500);
    screenImage(screenshotPath(QStringLiteral("recorder-saved")));
    // A wave file of 16-bit mono sound at 11025 Hz with its header, holding the source's blocks of two
    // seconds that came while recording (more of them when the machine is slow to pass the clicks on).
    const qint64 size = QFileInfo(saved).size();
    EXPECT_GE(size, 44 + 11025 * 2 * 2);
    EXPECT_LE(size, 44 + 11025 * 2 * 10);

    // The close button, the rightmost of the title strip.
    const QRect frame = windowGeometry(recorder);
    click(frame.right() - (80 + 150 + 20) / 15, frame.top() + (10 + 30 + 140) / 15);
    QThread::msleep(1000);
    EXPECT_TRUE(waitFor([&] { return findWindow(QStringLiteral("^录音机$")).isEmpty(); }, 5000));
}

// More places at the start-up size: the lesson "第四课 在商店.crd" in the book tree, empty page space right
// of a lesson's second line, the word "morning" and the line "Anna: Hello, Tom. I am Anna. Nice to meet you."
// of 第一课.
const QPoint kShopLessonInTree(140, 270);
const QPoint kEmptyPageSpace(630, 147);
const QPoint kMorning(350, 253);
const QPoint kAnnaLine(300, 306);
constexpr int kLineSpacing = 26;
// The lesson "第二课 我的一天.htm" in the book tree, and on its page the phrase "get up" of its first line
// (from just left of its "g" to just right of its "p"), whose blank the page writes as a no-break space; the
// page starts with empty lines.
const QPoint kLessonTwoInTree(140, 250);
const QRect kLessonTwoFirstLine(QPoint(170, 330), QSize(400, 30));
const QPoint kGetUpStart(235, 348);
const QPoint kGetUpEnd(276, 348);

class ReaderPathsEndToEnd : public MainWindowEndToEnd
{
  protected:
    QPoint origin() { return windowGeometry(window).topLeft(); }
    void pointAt(QPoint place)
    {
        const QPoint at = origin() + place;
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    // Points at the place until the lookup bar shows what `shows` wants, nudging the pointer a pixel each
    // time so that a page still starting its pointer script is asked again; the last screenshot is saved.
    bool lookupBarShowsAt(QPoint place, const std::function<bool(const QImage&, const QRect&)>& shows,
                          const QString& screenshot)
    {
        const QRect result = kLookupResult.translated(origin());
        int nudge = 0;
        return waitFor(
            [&] {
                pointAt(place + QPoint(nudge++ % 2, 0));
                QThread::msleep(200);
                return shows(screenImage(screenshot), result);
            },
            20000);
    }
    void press(const char* key)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
                 QString::fromLatin1(key)});
    }
    // Right-clicks empty page space and returns the popup's place on the screen.
    QRect openPopup()
    {
        const QPoint at = origin() + kEmptyPageSpace;
        click(at.x(), at.y(), QStringLiteral("3"));
        if (!waitFor([&] { return !findWindow(QStringLiteral("^popmenu$")).isEmpty(); }, 20000))
            return {};
        // It opens at the point, which lies well inside the screen; its items are clicked once it is drawn.
        screenImageWhen([&](const QImage& s) { return !isWhiteAt(s, at + QPoint(30, 30)); });
        return QRect(at, QSize(2985 / 15, 4440 / 15));
    }
    // Clicks the middle of the popup's item whose top is topTwips, as a hand does: onto it, a pause, the
    // click.
    static void clickPopupItem(const QRect& popup, int topTwips)
    {
        const QPoint item = popup.topLeft() + QPoint((60 + 2865 / 2) / 15, (topTwips + 345 / 2) / 15);
        xdotool({QStringLiteral("mousemove"), QString::number(item.x()), QString::number(item.y())});
        QThread::msleep(300);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(300);
    }
    // Opens the find box from the popup's "全文查找 " and returns its window, or nothing when it never shows.
    QString openFindBox()
    {
        const QRect popup = openPopup();
        if (popup.isEmpty())
            return {};
        clickPopupItem(popup, 3600);
        QString box;
        waitFor(
            [&] {
                for (const QString& shown : findProcessWindows(program.processId(), QString()))
                    if (windowGeometry(shown).width() == 5820 / 15)
                        box = shown;
                return !box.isEmpty();
            },
            10000);
        return box;
    }
    // Double-clicks the lookup bar's result, which copies the search box's text, "   /   " and the result,
    // and returns the result as copied; empty when nothing is copied.
    QString copiedResult(const QString& searchText)
    {
        const QPoint strip = origin() + kLookupResult.center();
        click(strip.x(), strip.y(), QStringLiteral("1"), 2);
        const QString separator = QStringLiteral("   /   ");
        QString copied;
        waitFor(
            [&] {
                QCoreApplication::processEvents();
                copied = QGuiApplication::clipboard()->text();
                return copied.startsWith(searchText + separator);
            },
            10000);
        return copied.startsWith(searchText + separator) ? copied.mid(searchText.size() + separator.size())
                                                         : QString();
    }
    void quit()
    {
        press("F4");
        press("ctrl+x");
        ASSERT_TRUE(program.waitForFinished(15000));
        EXPECT_EQ(program.exitCode(), 0);
    }
};

// "可取词" switched off and on again from the popup: the word pointed at reaches the lookup bar again.
// "暂停朗读" holds a reading, "继续朗读" lets it go on.
TEST_F(ReaderPathsEndToEnd, PopupSwitchesTurnBackOnAndPauseHoldsTheReading)
{
    ASSERT_TRUE(openLesson(origin(), kLessonInTree, screenshotPath(QStringLiteral("paths-lesson"))));
    QRect popup = openPopup();
    ASSERT_FALSE(popup.isEmpty());
    clickPopupItem(popup, 90);
    screenImage(screenshotPath(QStringLiteral("paths-popup-capture-off")));
    clickPopupItem(popup, 90);
    screenImage(screenshotPath(QStringLiteral("paths-popup-switches")));
    const QPoint empty = origin() + kEmptyPageSpace;
    click(empty.x(), empty.y()); // closes the popup
    EXPECT_TRUE(lookupBarShowsAt(
        kMorning, [](const QImage& s, const QRect& r) { return anyPixel(s, r, isPhoneticOrange); },
        screenshotPath(QStringLiteral("paths-capture-on"))))
        << "the word pointed at is looked up again";

    // Four lines from Anna's on, so that the reading is still going when the popup has opened on a
    // loaded machine.
    const QPoint line = origin() + kAnnaLine;
    click(line.x(), line.y(), QStringLiteral("1"), 3);
    const QPoint lastLine = line + QPoint(0, 4 * kLineSpacing);
    xdotool({QStringLiteral("keydown"), QStringLiteral("shift"), QStringLiteral("mousemove"),
             QString::number(lastLine.x()), QString::number(lastLine.y()), QStringLiteral("click"),
             QStringLiteral("1"), QStringLiteral("keyup"), QStringLiteral("shift")});
    // The words spoken on the way have ended before F2.
    QThread::msleep(2500);
    ASSERT_TRUE(quietWithin(10000));
    screenImage(screenshotPath(QStringLiteral("paths-selected")));
    EXPECT_TRUE(heardAfter([&] { press("F2"); }, kSpeech)) << "the lines are read aloud";
    popup = openPopup();
    ASSERT_FALSE(popup.isEmpty());
    clickPopupItem(popup, 2820);
    screenImage(screenshotPath(QStringLiteral("paths-paused")));
    // Once it is quiet, it stays so: the reading's own pauses are far shorter than the stretch listened to.
    ASSERT_TRUE(quietWithin(5000)) << "paused";
    EXPECT_LT(loudestHeardWhile([] {}, 1000), kSilence) << "paused";
    EXPECT_TRUE(heardAfter([&] { clickPopupItem(popup, 2820); }, kSpeech)) << "and goes on";
    quit();
}

// One click on empty page space, then another lesson: the words pointed at are looked up as before.
TEST_F(ReaderPathsEndToEnd, PointingWorksAfterAClickOnThePageAndAnotherLesson)
{
    ASSERT_TRUE(openLesson(origin(), kShopLessonInTree, screenshotPath(QStringLiteral("paths-shop"))));
    const QPoint empty = origin() + kEmptyPageSpace;
    click(empty.x(), empty.y());
    QThread::msleep(500);
    click(origin().x() + kLessonInTree.x(), origin().y() + kLessonInTree.y());
    QThread::msleep(3000);
    EXPECT_TRUE(lookupBarShowsAt(
        kMorning, [](const QImage& s, const QRect& r) { return anyPixel(s, r, isPhoneticOrange); },
        screenshotPath(QStringLiteral("paths-morning"))))
        << "phonetics of the word";
    EXPECT_TRUE(lookupBarShowsAt(
        kChineseCharacter,
        [](const QImage& s, const QRect& r) {
            return anyPixel(s, r, isDarkText) && !anyPixel(s, r, isPhoneticOrange);
        },
        screenshotPath(QStringLiteral("paths-pinyin"))))
        << "pinyin of the character";
    quit();
}

// "全文查找 " from the popup of a window at its normal size opens the find box beside the window, where it
// covers nothing of the page, and "查下一个 " goes through the lesson's "the"s with the box still beside it.
TEST_F(ReaderPathsEndToEnd, TheFindBoxOpensBesideThePage)
{
    ASSERT_TRUE(openLesson(origin(), kLessonInTree, screenshotPath(QStringLiteral("paths-find-lesson"))));
    const QString box = openFindBox();
    ASSERT_FALSE(box.isEmpty());
    const QRect main = windowGeometry(window);
    const QRect place = windowGeometry(box);
    EXPECT_TRUE(place.left() > main.right() || place.right() < main.left())
        << "beside the window: " << place.x() << " " << main.x() << "+" << main.width();
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(place));

    const auto inBox = [&](int leftTwips, int topTwips) {
        return place.topLeft() + QPoint(leftTwips / 15, topTwips / 15);
    };
    const QPoint text = inBox(1350 + 600, 330 + 140);
    click(text.x(), text.y());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("the")});
    for (int press = 1; press <= 2; ++press) {
        const QPoint findNext = inBox(1320 + 645, 1020 + 170);
        click(findNext.x(), findNext.y());
        QThread::msleep(1500);
        screenImage(screenshotPath(QStringLiteral("paths-find-%1").arg(press)));
        EXPECT_EQ(windowGeometry(box), place) << "a box beside the page covers no match and stays";
    }
    quit();
}

// A quick click on the find box's background, and another while the program is busy with the first, moves it
// nowhere: the pointer moved afterwards with no button down leaves the box where it was.
TEST_F(ReaderPathsEndToEnd, AQuickClickOnTheFindBoxLeavesItWhereItIs)
{
    ASSERT_TRUE(
        openLesson(origin(), kLessonInTree, screenshotPath(QStringLiteral("paths-find-click-lesson"))));
    const QString box = openFindBox();
    ASSERT_FALSE(box.isEmpty());
    const QRect place = settledGeometry(box);
    const QPoint background = place.topLeft() + QPoint(150 / 15, 1000 / 15);
    for (int click = 1; click <= 3; ++click) {
        xdotool({QStringLiteral("mousemove"), QString::number(background.x()),
                 QString::number(background.y()), QStringLiteral("mousedown"), QStringLiteral("1"),
                 QStringLiteral("mouseup"), QStringLiteral("1")});
        QThread::msleep(300);
        xdotool({QStringLiteral("mousemove"), QString::number(background.x() + 150),
                 QString::number(background.y() + 120)});
        QThread::msleep(300);
        EXPECT_EQ(windowGeometry(box), place) << "after click " << click;
    }
    quit();
}

// A single jump of the pointer into the page shows the page's own cursor at once, wherever the pointer comes
// from: the desktop, the book tree, the window's resize edge or its title strip.
TEST_F(ReaderPathsEndToEnd, OneJumpIntoThePageShowsThePageCursor)
{
    ASSERT_TRUE(openLesson(origin(), kLessonInTree, screenshotPath(QStringLiteral("paths-cursor-lesson"))));
    // The page's cursor as the engine shows it once the pointer has moved about in the page.
    for (int step = 0; step < 5; ++step) {
        pointAt(kMorning + QPoint(4 * step, 2 * step));
        QThread::msleep(150);
    }
    QThread::msleep(500);
    const QString pageCursor = pointerShape();
    ASSERT_FALSE(pageCursor.isEmpty());
    const QRect main = windowGeometry(window);
    const struct {
        const char* from;
        QPoint at;
    } starts[] = {
        {"the desktop", QPoint(main.left() / 2, main.top() / 2)},
        {"the book tree", main.topLeft() + QPoint(90, 400)},
        {"the resize edge", QPoint(main.right() - 1, main.top() + 300)},
        {"the title strip", main.topLeft() + QPoint(300, 30)},
    };
    const QPoint targets[] = {kAnnaLine, kMorning + QPoint(120, 40), kEmptyPageSpace + QPoint(0, 200)};
    for (const auto& start : starts) {
        for (const QPoint& target : targets) {
            xdotool(
                {QStringLiteral("mousemove"), QString::number(start.at.x()), QString::number(start.at.y())});
            QThread::msleep(300);
            pointAt(target);
            QThread::msleep(700);
            EXPECT_EQ(pointerShape(), pageCursor)
                << "from " << start.from << " to " << target.x() << "," << target.y();
        }
    }
    quit();
}

// A phrase dragged over on a lesson's page is looked up whole once the button is released: the bar shows for
// it what it shows for the phrase typed into its search box, though the page holds a no-break space for its
// blank.
TEST_F(ReaderPathsEndToEnd, APhraseDraggedOverOnThePageShowsItsEntry)
{
    ASSERT_TRUE(openLesson(origin(), kLessonTwoInTree, screenshotPath(QStringLiteral("paths-lesson-two")),
                           kLessonTwoFirstLine));
    const QPoint from = origin() + kGetUpStart;
    const QPoint to = origin() + kGetUpEnd;
    xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int x = from.x() + 8; x < to.x(); x += 8) {
        xdotool({QStringLiteral("mousemove"), QString::number(x), QString::number(to.y())});
        QThread::msleep(60);
    }
    xdotool({QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y()),
             QStringLiteral("mouseup"), QStringLiteral("1")});
    const QRect result = kLookupResult.translated(origin());
    const auto showsAnEntry = [&](const QImage& s) {
        return anyPixel(s, result, isPhoneticOrange) && anyPixel(s, result, isDarkText);
    };
    EXPECT_TRUE(
        showsAnEntry(screenImageWhen(showsAnEntry, screenshotPath(QStringLiteral("paths-phrase-dragged")))))
        << "the phrase's phonetics and explanation";
    const QString dragged = copiedResult(QStringLiteral("get\u00A0up"));
    EXPECT_FALSE(dragged.trimmed().isEmpty()) << "the phrase is found";

    // The same phrase typed into the search box.
    const QPoint box = origin() + QPoint(100, 75);
    click(box.x(), box.y());
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("get up")});
    screenImage(screenshotPath(QStringLiteral("paths-phrase-typed")));
    EXPECT_EQ(copiedResult(QStringLiteral("get up")), dragged);
    quit();
}

// A dialogue line read aloud with F2 is heard to its end, its runs one after another without long silences.
TEST_F(ReaderPathsEndToEnd, F2ReadsADialogueLineToItsEnd)
{
    ASSERT_TRUE(openLesson(origin(), kLessonInTree, screenshotPath(QStringLiteral("paths-dialogue"))));
    const QPoint line = origin() + kAnnaLine;
    click(line.x(), line.y(), QStringLiteral("1"), 3);
    // The word spoken on the way has ended before F2.
    QThread::msleep(2000);
    ASSERT_TRUE(quietWithin(10000));
    MonitorRecorder monitor;
    ASSERT_TRUE(monitor.start());
    monitor.discard();
    press("F2");
    constexpr int kStretchMs = 50;
    // Long enough for the line and a start that a loaded machine holds back.
    const QList<int> loudness = monitor.loudnessUntil([] { return false; }, 10000, kStretchMs);
    const auto loud = [](int l) { return l > kSpeech; };
    const qsizetype first = std::find_if(loudness.begin(), loudness.end(), loud) - loudness.begin();
    const qsizetype last =
        loudness.size() - 1 - (std::find_if(loudness.rbegin(), loudness.rend(), loud) - loudness.rbegin());
    ASSERT_LT(first, loudness.size()) << "the line was heard";
    // Silences count between sounds only.
    int gap = 0, longestGap = 0;
    for (qsizetype i = first; i <= last; ++i) {
        gap = loudness.at(i) < kSilence ? gap + kStretchMs : 0;
        longestGap = qMax(longestGap, gap);
    }
    EXPECT_GE((last - first + 1) * kStretchMs, 2000) << "to its end";
    EXPECT_LE(longestGap, 700) << "with no silence beyond the pause between sentences";
    quit();
}

} // namespace
