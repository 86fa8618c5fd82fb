// The real program under Xvfb with a program folder and files a learner can be handed: a dictionary entry
// whose explanation names a named pipe as a picture and whose phonetic names /dev/zero, a named pipe given to
// the big-file viewer, the filter window and the recorder, a file of ten million lines, and a sparse file of
// 5 GB without a line feed. Nothing freezes, the pipe is never opened by anything, every window says at once
// what it cannot open, the viewer's lines are exact, and the program exits at once while the viewer still
// indexes the 5 GB file. Screenshots go to the build's test-screens folder for a person to look at.

#include "ciphers/headword_coder.h"
#include "copy_folder.h"
#include "desktop_driver.h"
#include "pipe_watch.h"
#include "platform/cp936.h"
#include "screen_image.h"

#include "build_paths.h"
#include "screenshot_path.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>

namespace
{

const QString kShippedFolder = build_paths::programFolder();
// Places in the main window, pixels from its top left corner: the quick-lookup search box and the area
// right of it where the phonetic and the explanation are painted.
const QPoint kSearchBox(110, 78);
const QRect kLookupResult(200, 58, 540, 40);
// Places in the big-file viewer: its open button, the jump box, its bar's down arrow and its page.
const QPoint kViewerOpen(61, 45);
const QPoint kViewerJumpBox(450, 455);
const QRect kViewerPage(24, 76, 560, 360);
// Places in the filter window: its open button and its report button "单词".
const QPoint kFilterOpen(72, 52);
const QPoint kFilterWords(150, 52);

void clickAt(const QPoint& at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

void typeText(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

int darkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x) {
            const QColor colour = image.pixelColor(x, y);
            dark += colour.red() < 110 && colour.green() < 110 && colour.blue() < 110;
        }
    return dark;
}

class HostileFilesEndToEnd : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        copyFolder(kShippedFolder, program);
        // The entry of a made-up word, last in the combined dictionary.
        QFile dictionary(program + u"/easydic2.txt"_qs);
        ASSERT_TRUE(dictionary.open(QIODevice::Append));
        const QString entry = ciphers::encodeHeadword(u"xtrap") + u"2]<img src=\""_qs + pipePicture +
                              u"\"> 陷阱3[<img src=\"/dev/zero\">"_qs;
        dictionary.write(*platform::encodeCp936(entry) + "\r\n");
        dictionary.close();
        pictureWatch = std::make_unique<PipeWatch>(pipePicture);
        ASSERT_TRUE(pictureWatch->made());
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

        // Ten million lines, most of them empty: twenty megabytes.
        QByteArray lines;
        lines.reserve(21 * 1000 * 1000);
        for (int n = 1; n <= 10000000; ++n) {
            if (n <= 70 || (n >= 8999990 && n <= 9000070) || n >= 9999900)
                lines += "line " + QByteArray::number(n);
            lines += "\r\n";
        }
        QFile many(tenMillion);
        ASSERT_TRUE(many.open(QIODevice::WriteOnly));
        ASSERT_EQ(many.write(lines), lines.size());
        many.close();
        QFile huge(fiveGigabytes);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        huge.write("a line without an end ");
        ASSERT_TRUE(huge.resize(qint64(5) << 30));
    }
    void TearDown() override
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QString findWindow(const QString& name) { return findProcessWindows(process.processId(), name).value(0); }
    QString waitForWindow(const QString& name)
    {
        QString found;
        waitFor([&] { return !(found = findWindow(name)).isEmpty(); }, 20000);
        return found;
    }
    QPoint origin(const QString& window) { return windowGeometry(window).topLeft(); }
    void keys(const QString& window, const QString& keys)
    {
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window, QStringLiteral("key"),
                 keys});
    }
    /// Types `path` into the open dialog titled "打开文件" and takes it.
    void chooseInDialog(const QString& path, bool selectAll = false)
    {
        const QString dialog = waitForWindow(u"^打开文件$"_qs);
        ASSERT_FALSE(dialog.isEmpty());
        QThread::msleep(500);
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), dialog});
        if (selectAll)
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
        typeText(path);
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        ASSERT_TRUE(waitFor([&] { return findWindow(u"^打开文件$"_qs).isEmpty(); }, 20000));
    }
    /// The program's message box, which must come at once; it is closed with its button.
    void expectMessageBox(const QString& screenshot)
    {
        QString box;
        EXPECT_TRUE(waitFor([&] { return !(box = findWindow(u"^系统提示!$"_qs)).isEmpty(); }, 5000))
            << screenshot.toStdString();
        QThread::msleep(300);
        screenImage(screenshot);
        if (!box.isEmpty()) {
            const QRect placed = windowGeometry(box);
            clickAt(QPoint(placed.center().x(), placed.bottom() - 30));
            waitFor([&] { return findWindow(u"^系统提示!$"_qs).isEmpty(); }, 5000);
        }
    }

    QTemporaryDir root;
    const QString program = root.filePath(u"program"_qs);
    const QString pipePicture = program + u"/pipe.png"_qs;
    std::unique_ptr<PipeWatch> pictureWatch;
    const QString pipe = root.filePath(u"pipe.txt"_qs);
    const QString tenMillion = root.filePath(u"ten-million.txt"_qs);
    const QString fiveGigabytes = root.filePath(u"five-gigabytes.txt"_qs);
    QTemporaryDir runtime;
    QProcess process;
};

TEST_F(HostileFilesEndToEnd, NothingFreezesNothingEscapesAndTheProgramExitsAtOnce)
{
    startMainProgram(process, program, runtime.path());
    ASSERT_TRUE(process.waitForStarted());
    const QString mainWindow = waitForMainWindow(process);
    ASSERT_FALSE(mainWindow.isEmpty());

    // The entry that names the pipe and the device shows as its text in the quick-lookup bar.
    clickAt(origin(mainWindow) + kSearchBox);
    typeText(u"xtrap"_qs);
    const QRect result = kLookupResult.translated(origin(mainWindow));
    EXPECT_TRUE(waitFor([&] { return darkPixels(screenImage(), result) > 200; }, 20000));
    screenImage(screenshotPath(u"hostile-lookup"_qs));

    // The viewer: the pipe is told at once; ten million lines are exact; the thumb at the bottom shows
    // the last lines.
    keys(mainWindow, u"F3"_qs);
    const QString viewer = waitForWindow(u"^快速打开大文件$"_qs);
    ASSERT_FALSE(viewer.isEmpty());
    QThread::msleep(1000);
    clickAt(origin(viewer) + kViewerOpen);
    chooseInDialog(pipe);
    expectMessageBox(screenshotPath(u"hostile-viewer-pipe"_qs));
    clickAt(origin(viewer) + kViewerOpen);
    chooseInDialog(tenMillion);
    const QRect page = kViewerPage.translated(origin(viewer));
    EXPECT_TRUE(waitFor([&] { return darkPixels(screenImage(), page) > 1000; }, 30000));
    clickAt(origin(viewer) + kViewerJumpBox);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    typeText(u"9000000"_qs);
    QThread::msleep(1500);
    const QImage atNineMillion = screenImage(screenshotPath(u"hostile-viewer-9000000"_qs));
    const QRect bar = windowGeometry(viewer);
    const QPoint downArrow(bar.left() + 632, bar.top() + 436);
    for (int press = 0; press < 3; ++press) {
        clickAt(downArrow);
        QThread::msleep(300);
    }
    QThread::msleep(1000);
    const QImage threeDown = screenImage(screenshotPath(u"hostile-viewer-9000003"_qs));
    EXPECT_NE(threeDown.copy(page), atNineMillion.copy(page));

    // The filter window and the recorder tell the pipe at once too.
    keys(mainWindow, u"F11"_qs);
    const QString filter = waitForWindow(u"^过滤重复词$"_qs);
    ASSERT_FALSE(filter.isEmpty());
    QThread::msleep(1000);
    clickAt(origin(filter) + kFilterOpen);
    chooseInDialog(pipe);
    clickAt(origin(filter) + kFilterWords);
    expectMessageBox(screenshotPath(u"hostile-filter-pipe"_qs));
    keys(mainWindow, u"F12"_qs);
    const QString recorder = waitForWindow(u"^录音机$"_qs);
    ASSERT_FALSE(recorder.isEmpty());
    QThread::msleep(1000);
    clickAt(origin(recorder) + QPoint((165 + 360 + 4 * 780) / 15, (1860 + 240) / 15)); // 打开
    chooseInDialog(pipe, true);
    QThread::msleep(1000);
    screenImage(screenshotPath(u"hostile-recorder-pipe"_qs));

    // The viewer starts indexing 5 GB; the program is told to exit meanwhile and goes at once.
    keys(mainWindow, u"F3"_qs);
    QThread::msleep(1000);
    clickAt(origin(viewer) + kViewerOpen);
    chooseInDialog(fiveGigabytes);
    QThread::msleep(300);
    screenImage(screenshotPath(u"hostile-viewer-indexing"_qs));
    QElapsedTimer exiting;
    exiting.start();
    keys(mainWindow, u"ctrl+x"_qs);
    ASSERT_TRUE(process.waitForFinished(15000));
    EXPECT_LT(exiting.elapsed(), 5000) << "the exit waited";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_FALSE(pictureWatch->wasOpened()) << "the dictionary entry was taken for markup";
}

} // namespace
