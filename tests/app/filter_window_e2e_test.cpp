// The filter window in the real program under Xvfb: F11 shows it, the open dialog starts in the sample folder
// "txtFile", each report fills its area from a sample text, and the stop button ends a long scan of a large
// file without touching what the areas show. Screenshots go to the build's test-screens folder for a person
// to look at.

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

// Places in the filter window, pixels from its top left corner at 15 twips a pixel.
const QPoint kOpenButton(72, 52);
const QPoint kWordsButton(150, 52);
const QPoint kWordsByLengthButton(228, 52);
const QPoint kCharactersButton(306, 52);
const QPoint kStopButton(366, 52);
const QPoint kCharacterFrequencyButton(438, 52);
const QPoint kWordFrequencyButton(528, 52);
const QRect kLeftArea(34, 98, 268, 360);
const QRect kRightArea(314, 98, 306, 360);

QPoint windowOrigin(const QString& window)
{
    QPoint origin;
    for (const QString& line :
         xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}).split(u'\n')) {
        if (line.startsWith(u"X="))
            origin.setX(line.mid(2).toInt());
        else if (line.startsWith(u"Y="))
            origin.setY(line.mid(2).toInt());
    }
    return origin;
}

void click(const QPoint& at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            dark += colour.red() < 110 && colour.green() < 110 && colour.blue() < 110;
        }
    return dark;
}

class FilterWindowEndToEnd : public ::testing::Test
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
        QFile::remove(largeText);
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    // The program's shown windows, told apart by when they appear.
    QStringList visibleWindows() { return findProcessWindows(program.processId(), QStringLiteral(".")); }
    QString newWindow(const QStringList& known)
    {
        for (const QString& window : visibleWindows())
            if (!known.contains(window))
                return window;
        return {};
    }
    // A place in the filter window on the screen, wherever the window stands now.
    QPoint at(const QPoint& inWindow) { return windowOrigin(filter) + inWindow; }
    QRect at(const QRect& inWindow) { return inWindow.translated(windowOrigin(filter)); }

    // Presses the open button and double-clicks the row'th file (from 0) that the dialog lists in "txtFile".
    void openFile(int row)
    {
        click(at(kOpenButton));
        QString dialog;
        ASSERT_TRUE(waitFor([&] { return !(dialog = newWindow({mainWindow, filter})).isEmpty(); }, 20000));
        QThread::msleep(1500); // the list fills
        screenImage(screenshotPath(QStringLiteral("filter-dialog")));
        const QPoint file = windowOrigin(dialog) + QPoint(150, 50 + 19 * row);
        xdotool({QStringLiteral("mousemove"), QString::number(file.x()), QString::number(file.y()),
                 QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        ASSERT_TRUE(waitFor([&] { return !visibleWindows().contains(dialog); }, 20000));
    }
    // Clicks a report button and waits until the area shows something other than it did.
    QImage runReport(const QPoint& button, const QRect& area, const QString& screenshot)
    {
        const QRect onScreen = at(area);
        const QImage before = screenImage().copy(onScreen);
        click(at(button));
        EXPECT_TRUE(waitFor([&] { return screenImage().copy(onScreen) != before; }, 30000))
            << screenshot.toStdString();
        // The area may be cleared before the report is written into it.
        settledArea(area);
        return screenImage(screenshot);
    }
    // What an area shows once it stays as it is for half a second: a window just uncovered by a dialog, or
    // cleared before a report is written into it, is drawn again a while later on a busy machine.
    QImage settledArea(const QRect& area)
    {
        const QRect onScreen = at(area);
        QImage last = screenImage().copy(onScreen);
        waitFor(
            [&] {
                QThread::msleep(500);
                QImage now = screenImage().copy(onScreen);
                const bool settled = now == last;
                last = std::move(now);
                return settled;
            },
            30000);
        return last;
    }

    QTemporaryDir runtime;
    // A large text beside the samples while the test runs (the dialog opens there), so its scan can be
    // stopped.
    const QString largeText = kProgramFolder + QStringLiteral("/txtFile/zz-large.txt");
    QProcess program;
    QString mainWindow;
    QString filter;
};

TEST_F(FilterWindowEndToEnd, SampleTextsReportedAndALongScanStopped)
{
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), mainWindow, QStringLiteral("key"),
             QStringLiteral("F11")});
    ASSERT_TRUE(waitFor([&] { return !(filter = newWindow({mainWindow})).isEmpty(); }, 20000));
    QThread::msleep(500);
    screenImage(screenshotPath(QStringLiteral("filter-start")));

    // A file large enough that its scan runs for a while.
    QFile large(largeText);
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    QByteArray block;
    for (int i = 0; i < 40000; ++i)
        block += "word" + QByteArray::number(i) + " and more of them, again and again\r\n";
    for (int i = 0; i < 120; ++i)
        large.write(block);
    large.close();

    // The dialog starts in "txtFile" and lists "The Lost Kite.txt", "zz-large.txt", then the mixed English
    // and Chinese sample.
    openFile(0);
    QImage shot = runReport(kWordsButton, kLeftArea, screenshotPath(QStringLiteral("filter-words")));
    EXPECT_GT(darkPixels(shot, at(kLeftArea)), 500);
    shot =
        runReport(kWordFrequencyButton, kRightArea, screenshotPath(QStringLiteral("filter-word-frequency")));
    EXPECT_GT(darkPixels(shot, at(kRightArea)), 500);

    openFile(2);
    runReport(kWordsByLengthButton, kLeftArea, screenshotPath(QStringLiteral("filter-words-by-length")));
    shot = runReport(kCharactersButton, kRightArea, screenshotPath(QStringLiteral("filter-characters")));
    EXPECT_GT(darkPixels(shot, at(kRightArea)), 500);
    runReport(kCharacterFrequencyButton, kRightArea,
              screenshotPath(QStringLiteral("filter-character-frequency")));

    // The large file's scan, stopped: nothing is written.
    openFile(1);
    // The other file's report turns grey once the window has drawn itself again after the dialog; a busy
    // machine may leave the uncovered area undrawn for longer than the area takes to look settled.
    ASSERT_TRUE(waitFor([&] { return darkPixels(screenImage(), at(kLeftArea)) < 200; }, 30000))
        << "the report of the other file is greyed";
    const QImage beforeStop = settledArea(kLeftArea);
    click(at(kWordsByLengthButton));
    QThread::msleep(300);
    click(at(kStopButton));
    QThread::msleep(5000);
    const QImage afterStop = screenImage(screenshotPath(QStringLiteral("filter-stopped")));
    EXPECT_EQ(afterStop.copy(at(kLeftArea)), beforeStop) << "the stopped scan wrote nothing";

    // The close button hides the window; F11 brings it back with its reports.
    click(at(QPoint(641, 12))); // the close button
    EXPECT_TRUE(waitFor([&] { return !visibleWindows().contains(filter); }, 10000));
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), mainWindow, QStringLiteral("key"),
             QStringLiteral("F11")});
    ASSERT_TRUE(waitFor([&] { return visibleWindows().contains(filter); }, 10000));
    EXPECT_TRUE(waitFor([&] { return screenImage().copy(at(kLeftArea)) == beforeStop; }, 10000));
    screenImage(screenshotPath(QStringLiteral("filter-shown-again")));
}

} // namespace
