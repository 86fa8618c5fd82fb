// The drill window in the real program under Xvfb, as a learner uses it: opened from the options menu, a
// course picked with the course picker, ten words answered with the buttons and the keys V and N, closed with
// its close button and saved; then the program started again and the study resumed with "连接上一次学习",
// which brings the card and the statistics back as they were. Screenshots go to the build's test-screens
// folder for a person to look at.

#include "build_paths.h"
#include "screenshot_path.h"

#include <QDir>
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

#include "copy_folder.h"
#include "desktop_driver.h"
#include "screen_image.h"

namespace
{

const QString kProgramFolder = build_paths::programFolder();
constexpr int kDrillWidthTwips = 8685;

void click(QPoint at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(400);
}

void key(const QString& name)
{
    xdotool({QStringLiteral("key"), name});
    QThread::msleep(400);
}

class DrillEndToEnd : public ::testing::Test
{
  protected:
    // The drill saves its study record into the program folder.
    void SetUp() override { copyFolder(kProgramFolder, programFolder.path()); }
    void TearDown() override { stopProgram(); }
    QString recordText() const
    {
        QFile file(programFolder.filePath(QStringLiteral("Error.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    void startProgram()
    {
        startMainProgram(program, programFolder.path(), runtime.path());
        ASSERT_TRUE(program.waitForStarted());
        mainWindow = waitForMainWindow(program);
        ASSERT_FALSE(mainWindow.isEmpty());
    }
    void stopProgram()
    {
        if (program.state() == QProcess::NotRunning)
            return;
        program.kill();
        program.waitForFinished(5000);
    }
    QStringList findWindows(const QString& name) { return findProcessWindows(program.processId(), name); }
    /// xdotool's name patterns do not hold Chinese reliably: the drill window is the visible window of the
    /// program, other than the main window, that is as wide as its design.
    QRect openDrill()
    {
        // Options menu, third item: "  智能记   记3  ".
        const QRect main = windowGeometry(mainWindow);
        click(main.topLeft() + QPoint(2280 / 15 + 30, 420 / 15 + 8));
        click(main.topLeft() + QPoint(2280 / 15 + 100, 735 / 15 + 2 * 390 / 15 + 390 / 30));
        QString drill;
        waitFor(
            [&] {
                for (const QString& candidate : findWindows(QStringLiteral("."))) {
                    if (candidate != mainWindow && windowGeometry(candidate).width() == kDrillWidthTwips / 15)
                        drill = candidate;
                }
                return !drill.isEmpty();
            },
            30000);
        QThread::msleep(1500);
        return drill.isEmpty() ? QRect() : windowGeometry(drill);
    }

    QTemporaryDir programFolder;
    QTemporaryDir runtime;
    QProcess program;
    QString mainWindow;
};

// The card, the phonetic label and the statistics labels, which the resume must bring back pixel for pixel.
QImage drillFace(const QImage& screen, const QRect& window)
{
    return screen.copy(QRect(inWindow(window, 390, 560), inWindow(window, 8300, 1700)));
}

TEST_F(DrillEndToEnd, AnswerTenWordsSaveOnCloseAndResumeAfterARestart)
{
    startProgram();
    QRect window = openDrill();
    ASSERT_FALSE(window.isEmpty());
    screenImage(screenshotPath(QStringLiteral("drill-open")));

    // The settings panel, the picker, the blank category (the first level) and its blank course (its first).
    const QPoint settings = inWindow(window, 4500 + 240, 950 + 165);
    click(settings);
    const QPoint panel = inWindow(window, 4500, 1280);
    click(panel + QPoint((3280 + 165) / 15, (120 + 165) / 15));
    click(inWindow(window, 390 + 120 + 300, 1930 + 360 + 120));
    click(inWindow(window, 390 + 2160 + 300, 1930 + 360 + 120));
    screenImage(screenshotPath(QStringLiteral("drill-picker")));
    click(inWindow(window, 390 + 6600 + 450, 1930 + 900 + 210));
    click(settings); // closes the panel
    screenImage(screenshotPath(QStringLiteral("drill-course")));

    // Ten words: four known with the buttons, three known with V, three unfamiliar with N and "下一个" by V.
    const QPoint known = inWindow(window, 5150 + 725, 1830 + 240);
    const QPoint unfamiliar = inWindow(window, 6850 + 725, 1830 + 240);
    for (int i = 0; i < 4; ++i) {
        click(known);
        click(known);
    }
    for (int i = 0; i < 3; ++i) {
        key(QStringLiteral("v"));
        key(QStringLiteral("v"));
    }
    for (int i = 0; i < 3; ++i) {
        key(QStringLiteral("n"));
        if (i == 2)
            screenImage(screenshotPath(QStringLiteral("drill-unfamiliar")));
        click(unfamiliar);
    }
    // The pointer off the buttons, so their hover pictures do not differ between the two screenshots.
    xdotool({QStringLiteral("mousemove"), QString::number(window.left() + 5),
             QString::number(window.bottom() - 5)});
    QThread::msleep(500);
    const QImage answered = screenImage(screenshotPath(QStringLiteral("drill-answered")));

    // The close button asks whether to save; Return takes the default, Yes.
    click(inWindow(window, 8445, 185));
    QThread::msleep(800);
    screenImage(screenshotPath(QStringLiteral("drill-save-question")));
    key(QStringLiteral("Return"));
    ASSERT_TRUE(waitFor([&] { return !recordText().isEmpty(); }, 10000));
    const QString record = recordText();
    EXPECT_TRUE(record.contains(QStringLiteral("shuCi2shu=7\r\n"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("shenCi2shu=3\r\n"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("QuXianshu=10\r\n"))) << record.toStdString();
    EXPECT_TRUE(record.contains(QStringLiteral("ZWshu=7\r\n"))) << record.toStdString();

    // Exit asks nothing more: the answers were saved.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), mainWindow, QStringLiteral("key"),
             QStringLiteral("ctrl+x")});
    ASSERT_TRUE(program.waitForFinished(15000));
    EXPECT_EQ(program.exitCode(), 0);

    startProgram();
    window = openDrill();
    ASSERT_FALSE(window.isEmpty());
    click(settings);
    click(panel + QPoint((1100 + 1050) / 15, (2600 + 190) / 15)); // 连接上一次学习
    click(settings);
    xdotool({QStringLiteral("mousemove"), QString::number(window.left() + 5),
             QString::number(window.bottom() - 5)});
    QThread::msleep(500);
    const QImage resumed = screenImage(screenshotPath(QStringLiteral("drill-resumed")));
    EXPECT_EQ(drillFace(resumed, window), drillFace(answered, window))
        << "the card and the statistics are back as they were";
}

} // namespace
