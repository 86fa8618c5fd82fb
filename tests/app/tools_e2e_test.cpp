// The real programs' tools under Xvfb: the big-file viewer opening a 1 GB file and jumping to its middle and
// its end (F3), the reading pacer playing its default text (F9), and ZendrelAuthor's strip opening the
// authoring window, which enciphers its help text into a course file. Screenshots go to the build's
// test-screens folder for a person to look at.

#include "copy_folder.h"
#include "desktop_driver.h"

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

#include <cstdio>
#include <fstream>

namespace
{

// The build's program folder; each test copies it into its own temporary folder in SetUp, since
// the programs write beside themselves.
const QString kProgramFolder = build_paths::programFolder();

// Pixels of the window's own client area.
void clickIn(const QString& window, int x, int y)
{
    // With --window, xdotool takes x and y relative to that window's client area rather than the
    // screen, then clicks button 1 there.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x),
             QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

void keys(const QString& window, const QStringList& sequence)
{
    // windowactivate --sync waits until the window has focus, so the keys that follow go to that
    // window and not to whichever had focus before.
    xdotool(QStringList{QStringLiteral("windowactivate"), QStringLiteral("--sync"), window,
                        QStringLiteral("key")} +
            sequence);
}

void typeText(const QString& text)
{
    // Types into whichever window has the focus, with 20 ms between keystrokes; callers activate
    // the target first, as the file dialog is below.
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

/// The window's area of the screen (whatever lies above it included, as a learner sees it), saved to
/// savePath.
QImage windowImage(const QString& window, const QString& savePath)
{
    // Window 0 grabs the whole screen, and the crop to the window's geometry keeps anything that
    // overlaps it, such as a dialog in front.
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(windowGeometry(window));
    // The result of save is not checked; the image is returned either way.
    shot.save(savePath);
    return shot;
}

int countPixels(const QImage& image, const QRect& area, bool (*wanted)(const QColor&))
{
    int count = 0;
    // The area is clamped to the image on every side, so a window partly off the screen reads no
    // pixel outside the grab. Bottom and right are inclusive, as QRect gives them.
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

bool isDark(const QColor& c)
{
    // Near-black in all three channels: the viewer's text strokes count, and a light background
    // does not.
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

bool isRunGreen(const QColor& c)
{
    // Strongly green with little red or blue; the pacer's playing band is checked for these
    // pixels.
    return c.green() > 150 && c.red() < 80 && c.blue() < 80;
}

/// A 1 GB file of 10 million numbered lines in /tmp, removed with the object.
struct GigabyteFile {
    // The process id in the name keeps concurrent test runs from writing to the same file.
    QString path = QStringLiteral("/tmp/zendrel-e2e-big-%1.txt").arg(QCoreApplication::applicationPid());
    GigabyteFile()
    {
        std::ofstream out(path.toStdString(), std::ios::binary);
        // Each line is 9 digits, a blank, 88 fillers and CRLF, which makes 100 bytes. 10,000,000
        // lines therefore come to exactly 1,000,000,000 bytes, and line n starts at byte
        // (n-1)*100.
        const std::string filler(88, 'x');
        std::string chunk;
        char number[16];
        for (long long n = 1; n <= 10'000'000; ++n) {
            // Zero-padded to nine digits, so every number, up to 010000000, keeps the line at 100
            // bytes; 16 bytes hold the ten characters and the terminator.
            std::snprintf(number, sizeof number, "%09lld ", n);
            chunk += number;
            chunk += filler;
            chunk += "\r\n";
            // The buffer is flushed at 4 MiB (4,194,304 bytes), about every 41,944 lines, so
            // memory stays bounded while the file is written.
            if (chunk.size() >= (1u << 22)) {
                out.write(chunk.data(), std::streamsize(chunk.size()));
                chunk.clear();
            }
        }
        // Writes the last partial chunk; the stream closes when it leaves scope, before the
        // constructor returns.
        out.write(chunk.data(), std::streamsize(chunk.size()));
    }
    ~GigabyteFile() { QFile::remove(path); }
};

class ToolsEndToEnd : public ::testing::Test
{
  protected:
    // The programs write into their program folder: the authoring tool its course files, for one.
    void SetUp() override { copyFolder(kProgramFolder, programFolder.path()); }
    // Kills the program when a test ended early, for example through a failed ASSERT before the
    // ctrl+x that quits it.
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    void startMainProgram()
    {
        ::startMainProgram(program, programFolder.path(), runtime.path());
        ASSERT_TRUE(program.waitForStarted());
        mainWindow = waitForMainWindow(program);
        ASSERT_FALSE(mainWindow.isEmpty());
    }
    // The first matching window of this process, or an empty string when none matches.
    QString findWindow(const QString& name) { return findProcessWindows(program.processId(), name).value(0); }
    /// The window once it has shown and settled where its load puts it.
    QString waitForWindow(const QString& name)
    {
        QString found;
        // Polls for up to 30 s; `found` is assigned inside the condition.
        if (!waitFor([&] { return !(found = findWindow(name)).isEmpty(); }, 30000))
            return {};
        // After the window appears, the test waits 1.5 s and looks it up again instead of
        // returning `found`, so the id and geometry it gives are those of the window after it has
        // settled.
        QThread::msleep(1500);
        return findWindow(name);
    }

    // The writable copy of the program folder.
    QTemporaryDir programFolder;
    QTemporaryDir runtime;
    QProcess program;
    QString mainWindow;
};

TEST_F(ToolsEndToEnd, BigFileViewerOpensAGigabyteFileAndJumpsToItsMiddleAndEnd)
{
    // Created before the program starts, so the whole gigabyte is on disk by the time the viewer
    // opens it.
    const GigabyteFile big;
    startMainProgram();
    keys(mainWindow, {QStringLiteral("F3")});
    const QString viewer = waitForWindow(QStringLiteral("^快速打开大文件$"));
    ASSERT_FALSE(viewer.isEmpty());
    // The text area, in client pixels; every comparison below is limited to it.
    const QRect page(24, 76, 560, 360);
    // Kept as the blank page that the last check compares against.
    const QImage empty = windowImage(viewer, screenshotPath(QStringLiteral("viewer-empty")));

    clickIn(viewer, 61, 45); // 打 开
    const QString dialog = waitForWindow(QStringLiteral("^打开文件$"));
    ASSERT_FALSE(dialog.isEmpty());
    // The dialog must have the focus before the path is typed into it.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog});
    typeText(big.path);
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    QImage top;
    // More than 2000 dark pixels in the page means the first lines have been drawn.
    EXPECT_TRUE(waitFor([&] {
        top = windowImage(viewer, screenshotPath(QStringLiteral("viewer-top")));
        return countPixels(top, page, isDark) > 2000;
    }));

    // Ctrl+A replaces the previous number in the jump box. No Return is sent, so each screenshot
    // 800 ms later shows what typing the number alone has brought up.
    auto jumpTo = [&](const QString& line, const QString& shot) {
        clickIn(viewer, 450, 455); // the jump box
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        typeText(line);
        QThread::msleep(800);
        return windowImage(viewer, shot);
    };
    const QImage middle = jumpTo(QStringLiteral("5000000"), screenshotPath(QStringLiteral("viewer-middle")));
    EXPECT_NE(middle.copy(page), top.copy(page));
    // This is 60 lines short of the 10,000,000th line.
    const QImage end = jumpTo(QStringLiteral("9999940"), screenshotPath(QStringLiteral("viewer-end")));
    EXPECT_NE(end.copy(page), middle.copy(page));
    EXPECT_GT(countPixels(end, page, isDark), 2000);
    // Checks that the end page shows text and is not the empty viewer.
    EXPECT_NE(empty.copy(page), end.copy(page));

    // Quits the main program, which must then exit within 15 s.
    keys(mainWindow, {QStringLiteral("ctrl+x")});
    EXPECT_TRUE(program.waitForFinished(15000));
}

TEST_F(ToolsEndToEnd, ReadingPacerPlaysItsDefaultText)
{
    startMainProgram();
    keys(mainWindow, {QStringLiteral("F9")});
    const QString pacer = waitForWindow(QStringLiteral("^阅读播放$"));
    ASSERT_FALSE(pacer.isEmpty());
    windowImage(pacer, screenshotPath(QStringLiteral("pacer-start")));
    clickIn(pacer, 30, 91); // >>> opens the settings panel
    QThread::msleep(400);
    // Pressed after the settings panel from the previous click has had 400 ms to show.
    clickIn(pacer, 446, 221); // 播字
    // The strip along the top of the pacer where playing text turns green; the wait passes after
    // more than 50 such pixels.
    const QRect band(8, 28, 570, 49);
    QImage playing;
    EXPECT_TRUE(waitFor(
        [&] {
            playing = windowImage(pacer, screenshotPath(QStringLiteral("pacer-playing")));
            return countPixels(playing, band, isRunGreen) > 50;
        },
        20000));
    keys(mainWindow, {QStringLiteral("ctrl+x")});
    EXPECT_TRUE(program.waitForFinished(15000));
}

TEST_F(ToolsEndToEnd, AuthorStripOpensTheAuthoringWindowWhichEnciphersALesson)
{
    // The course file that the help text is enciphered into, inside the copied program folder. It
    // must not exist beforehand, so its appearance shows the click wrote it.
    const QString course = programFolder.filePath(QStringLiteral("new/ok/使用帮助.crd"));
    ASSERT_FALSE(QFile::exists(course));
    // The authoring tool is started on its own rather than through the main program, with the same
    // runtime setup.
    useOwnRuntime(program, runtime.path());
    program.start(programFolder.filePath(QStringLiteral("ZendrelAuthor")), {});
    ASSERT_TRUE(program.waitForStarted());
    const QString strip = waitForWindow(QStringLiteral("^Form2$"));
    ASSERT_FALSE(strip.isEmpty());
    clickIn(strip, 100, 10);
    const QString author = waitForWindow(QStringLiteral("^化简文本$"));
    ASSERT_FALSE(author.isEmpty());
    windowImage(author, screenshotPath(QStringLiteral("author-start")));
    clickIn(author, 272, 469); // 加密文本
    // Waits up to 20 s for the file; the 300 ms after it gives the window time to redraw before
    // the final screenshot.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(course); }, 20000));
    QThread::msleep(300);
    windowImage(author, screenshotPath(QStringLiteral("author-done")));
    // Asks the tool to end; TearDown kills it if it is still running.
    program.terminate();
    program.waitForFinished(5000);
}

} // namespace
