// The real program's dictionary window under Xvfb with a window manager: opened from the side bar "查", an
// English word looked up and heard, example sentences, a Chinese selection made in its page with its pinyin,
// the character page of "汉语词典", and the selection row's history walked back and forward. Screenshots go
// to the build's test-screens folder for a person to look at.

#include "monitor_recorder.h"

#include "build_paths.h"
#include "screenshot_path.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "desktop_driver.h"
#include "screen_image.h"

#include <functional>

namespace
{

const QString kProgramFolder = build_paths::programFolder();

void click(const QPoint& at)
{
    xdotool({u"mousemove"_qs, QString::number(at.x()), QString::number(at.y()), u"click"_qs, u"1"_qs});
}

int countPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& wanted)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool isResultGreen(const QColor& c)
{
    return c.green() > 90 && c.red() < 80 && c.blue() < 80;
}

bool isPhoneticOrange(const QColor& c)
{
    return c.red() > 200 && c.green() > 90 && c.green() < 190 && c.blue() < 90;
}

bool isDark(const QColor& c)
{
    return c.red() < 90 && c.green() < 90 && c.blue() < 90;
}

class DictionaryEndToEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        startMainProgram(program, kProgramFolder, runtime.path());
        ASSERT_TRUE(program.waitForStarted());
        mainWindow = waitForMainWindow(program);
        ASSERT_FALSE(mainWindow.isEmpty());
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    QString findWindow(const QString& name) { return findProcessWindows(program.processId(), name).value(0); }
    QString findDictionaryWindow() { return findWindow(u"^中英文词典$"_qs); }
    // A point of the dictionary window given in twips from its top left corner.
    QPoint at(int leftTwips, int topTwips) const
    {
        return dictionary.topLeft() + QPoint(leftTwips / 15, topTwips / 15);
    }
    void typeInto(const QPoint& box, const QString& text)
    {
        click(box);
        xdotool({u"key"_qs, u"ctrl+a"_qs, u"BackSpace"_qs});
        xdotool({u"type"_qs, u"--delay"_qs, u"60"_qs, text});
    }

    QTemporaryDir runtime;
    QProcess program;
    QString mainWindow;
    QRect dictionary;
};

TEST_F(DictionaryEndToEnd, SideBarWindowLooksUpSpeaksAndKeepsItsHistory)
{
    // The side bar's "查" opens the window.
    const QRect main = windowGeometry(mainWindow);
    click(main.topLeft() + QPoint(13, 255));
    QString window;
    ASSERT_TRUE(waitFor([&] { return !(window = findDictionaryWindow()).isEmpty(); }, 20000));
    QThread::msleep(1500);
    dictionary = windowGeometry(window);
    screenImage(screenshotPath(u"dict-open"_qs));
    const QRect results(at(150, 1450), at(8985, 1950));

    // An English word typed into the mouse-word row is spoken as it changes, and Enter shows its entry.
    MonitorRecorder monitor;
    ASSERT_TRUE(monitor.start());
    monitor.discard();
    typeInto(at(1500, 720), u"apple"_qs);
    EXPECT_TRUE(monitor.hears(1000, 10000)) << "auto-speak was heard";
    xdotool({u"key"_qs, u"Return"_qs});
    QImage shot;
    EXPECT_TRUE(waitFor(
        [&] {
            shot = screenImage(screenshotPath(u"dict-english"_qs));
            return countPixels(shot, results, isPhoneticOrange) > 20 &&
                   countPixels(shot, results, isResultGreen) > 20;
        },
        20000))
        << "phonetic transcription and explanation";

    // The English query row's example sentences fill the page.
    const QRect page(at(300, 2200), at(8800, 6500));
    const int darkBefore = countPixels(shot, page, isDark);
    typeInto(at(3500, 720), u"book"_qs);
    xdotool({u"key"_qs, u"Return"_qs});
    EXPECT_TRUE(waitFor(
        [&] {
            shot = screenImage(screenshotPath(u"dict-sentences"_qs));
            return countPixels(shot, page, isDark) > darkBefore + 200;
        },
        20000))
        << "sentences on the page";
    QThread::msleep(1000);

    // A Chinese selection dragged in the page goes into the selection row with its pinyin.
    const QPoint lineStart = dictionary.topLeft() + QPoint(99, 190);
    xdotool({u"mousemove"_qs, QString::number(lineStart.x()), QString::number(lineStart.y()), u"mousedown"_qs,
             u"1"_qs});
    for (int dx : {20, 40, 60}) {
        QThread::msleep(150);
        xdotool({u"mousemove"_qs, QString::number(lineStart.x() + dx), QString::number(lineStart.y())});
    }
    xdotool({u"mouseup"_qs, u"1"_qs});
    EXPECT_TRUE(waitFor(
        [&] {
            shot = screenImage(screenshotPath(u"dict-chinese"_qs));
            return countPixels(shot, results, isResultGreen) > 20;
        },
        20000))
        << "pinyin of the selection";
    QThread::msleep(500);
    shot = screenImage(screenshotPath(u"dict-chinese"_qs));
    EXPECT_EQ(countPixels(shot, results, isPhoneticOrange), 0);
    const QRect selectionRow(at(1250, 1040), at(4750, 1370));
    const QImage selectionRowWithChinese = shot.copy(selectionRow);

    // "汉语词典" writes the character page.
    click(at(6350, 1200));
    EXPECT_TRUE(waitFor(
        [&] { return screenImage(screenshotPath(u"dict-character"_qs)).copy(page) != shot.copy(page); },
        20000))
        << "the character page replaced the sentences";

    // An English word through "汉语词典", then back and forward through the selection row's history.
    auto rowShows = [&](const QImage& expected, const QString& savePath) {
        return waitFor([&] { return screenImage(savePath).copy(selectionRow) == expected; }, 20000);
    };
    typeInto(at(2500, 1200), u"book"_qs);
    click(at(6350, 1200));
    ASSERT_TRUE(waitFor(
        [&] {
            return screenImage(screenshotPath(u"dict-book"_qs)).copy(selectionRow) != selectionRowWithChinese;
        },
        20000));
    QThread::msleep(800);
    const QImage withBook = screenImage(screenshotPath(u"dict-book"_qs)).copy(selectionRow);
    click(at(5250, 1200)); // back
    EXPECT_TRUE(rowShows(selectionRowWithChinese, screenshotPath(u"dict-back"_qs)))
        << "back shows the Chinese";
    click(at(5550, 1200)); // forward
    EXPECT_TRUE(rowShows(withBook, screenshotPath(u"dict-forward"_qs))) << "forward shows book again";

    // The list button opens the drop-down with both entries.
    click(at(4950, 1200));
    QThread::msleep(800);
    screenImage(screenshotPath(u"dict-list"_qs));

    // The close button hides the window; the side bar brings it back as it was.
    click(at(8800, 200));
    EXPECT_TRUE(waitFor([&] { return findDictionaryWindow().isEmpty(); }, 10000));
    click(main.topLeft() + QPoint(13, 255));
    EXPECT_TRUE(waitFor([&] { return !findDictionaryWindow().isEmpty(); }, 10000));
    EXPECT_TRUE(rowShows(withBook, screenshotPath(u"dict-reopened"_qs))) << "rows kept while hidden";
}

} // namespace
