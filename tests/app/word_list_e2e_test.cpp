// The word-list window in the real program under Xvfb, as a learner uses it: opened from the options menu, a
// course picked with the course picker, nouns listed, a phonetic search, and a word of the result clicked,
// looked up and heard on the test sound server's null sink. Screenshots go to the build's test-screens folder
// for a person to look at.

#include "monitor_recorder.h"

#include "build_paths.h"
#include "screenshot_path.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "desktop_driver.h"
#include "screen_image.h"

namespace
{

const QString kProgramFolder = build_paths::programFolder();

void click(QPoint at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(400);
}

void type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    QThread::msleep(300);
}

void key(const QString& name)
{
    xdotool({QStringLiteral("key"), name});
    QThread::msleep(400);
}

int colouredPixels(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& wanted)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

class WordListEndToEnd : public ::testing::Test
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
        program.kill();
        program.waitForFinished(5000);
    }
    QStringList findWindows(const QString& name) { return findProcessWindows(program.processId(), name); }
    QString findWindow(const QString& name) { return findWindows(name).value(0); }
    /// xdotool's name patterns do not hold Chinese reliably: the word-list window is the visible window of
    /// the program, other than the main window, that is as wide as its design.
    QString findWordListWindow()
    {
        for (const QString& candidate : findWindows(QStringLiteral("."))) {
            if (candidate != mainWindow && windowGeometry(candidate).width() == 9690 / 15)
                return candidate;
        }
        return {};
    }

    QTemporaryDir runtime;
    QProcess program;
    QString mainWindow;
};

TEST_F(WordListEndToEnd, PickACourseListNounsSearchPhoneticsAndHearAWord)
{
    // Options menu, second item: "分类排序 记2".
    const QRect main = windowGeometry(mainWindow);
    click(main.topLeft() + QPoint(2280 / 15 + 30, 420 / 15 + 8));
    click(main.topLeft() + QPoint(2280 / 15 + 60, 735 / 15 + 390 / 15 + 390 / 30));
    // The window shows while it loads; making it stay on top shows it again, in an X window that may be new,
    // and it centres itself, later on a busy machine. It is ready once its result box, empty and white but
    // for its edge, shows where the geometry of the program's window of its width says.
    const auto resultBoxOf = [](const QRect& window) {
        return QRect(inWindow(window, 150, 3595), QSize(9390 / 15, 3870 / 15));
    };
    const auto darkPixels = [](const QImage& shot, const QRect& box) {
        return colouredPixels(shot, box, [](const QColor& c) { return c.lightness() < 100; });
    };
    QRect window;
    const bool placed = waitFor(
        [&] {
            const QString wordList = findWordListWindow();
            if (wordList.isEmpty())
                return false;
            window = windowGeometry(wordList);
            const QRect box = resultBoxOf(window);
            const QImage shot = screenImage();
            const int light = colouredPixels(shot, box, [](const QColor& c) { return c.lightness() > 230; });
            return light > box.width() * box.height() * 95 / 100;
        },
        30000);
    screenImage(screenshotPath(QStringLiteral("wordlist-open")));
    ASSERT_TRUE(placed) << "the word-list window shows its empty result box; its geometry: " << window.x()
                        << "," << window.y() << " " << window.width() << "x" << window.height();
    const QRect resultBox = resultBoxOf(window);

    // The picker: the blank category stands for the primary-school level, the blank course for its first
    // course.
    click(inWindow(window, 5290 + 165, 480 + 170));
    click(inWindow(window, 135 + 120 + 200, 380 + 360 + 120));
    click(inWindow(window, 135 + 2160 + 200, 380 + 360 + 120));
    screenImage(screenshotPath(QStringLiteral("wordlist-picker")));
    click(inWindow(window, 135 + 6580 + 450, 380 + 900 + 210));
    QThread::msleep(500);

    // Nouns: the listing panel, "n" picks "n.(名词)", Enter lists.
    click(inWindow(window, 5750 + 200, 520 + 150));
    click(inWindow(window, 6350 + 100 + 1950, 480 + 100 + 170));
    key(QStringLiteral("Escape"));
    type(QStringLiteral("n"));
    key(QStringLiteral("Return"));
    const QImage nouns =
        screenImageWhen([&](const QImage& shot) { return darkPixels(shot, resultBox) > 500; },
                        screenshotPath(QStringLiteral("wordlist-nouns")));
    EXPECT_GT(darkPixels(nouns, resultBox), 500) << "the nouns are listed";

    // A phonetic search: "ei" contained in the phonetics of the course.
    click(inWindow(window, 750 + 1600, 920 + 200));
    type(QStringLiteral("ei"));
    key(QStringLiteral("Return"));
    // The result box shows another listing once the search is done.
    const QImage nounsListed = nouns.copy(resultBox);
    const QImage phonetic = screenImageWhen(
        [&](const QImage& shot) {
            return shot.copy(resultBox) != nounsListed && darkPixels(shot, resultBox) > 100;
        },
        screenshotPath(QStringLiteral("wordlist-phonetic")));
    ASSERT_NE(phonetic.copy(resultBox), nounsListed) << "the phonetic search is listed";

    // A click into the second word of the result ("away", after the empty first line, "<1>a" and its
    // explanation) looks it up and speaks it ("自动" is checked).
    MonitorRecorder monitor;
    ASSERT_TRUE(monitor.start());
    monitor.discard();
    click(inWindow(window, 900, 4860));
    EXPECT_TRUE(monitor.hears(1000, 10000)) << "the word was heard";
    const QRect phoneticLabel(inWindow(window, 150, 2800), QSize(1500 / 15, 450 / 15));
    const auto orangePixels = [&](const QImage& shot) {
        return colouredPixels(shot, phoneticLabel, [](const QColor& c) {
            return c.red() > 200 && c.green() > 80 && c.green() < 180 && c.blue() < 90;
        });
    };
    const QImage looked = screenImageWhen([&](const QImage& shot) { return orangePixels(shot) > 10; },
                                          screenshotPath(QStringLiteral("wordlist-lookup")));
    EXPECT_GT(orangePixels(looked), 10) << "the orange phonetic label shows the word's transcription";
}

} // namespace
