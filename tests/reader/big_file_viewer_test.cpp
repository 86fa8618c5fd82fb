// The big-file viewer as a window (offscreen) over the files that broke it: lines past what a float
// holds exactly, the thumb dragged to the bottom, lines that end in a CR alone, a line of a gigabyte, and
// a named pipe or a device chosen instead of a file.

#include "controls/message_box.h"
#include "controls/picture_scroll_bar.h"
#include "reader/big_file_index.h"
#include "reader/big_file_viewer.h"
#include "refused_files.h"
#include "screenshot_path.h"
#include "window_work.h"
#include "without_file_rights.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using namespace reader;

namespace
{

constexpr int kWaitMs = 60000;

QString firstShownLine(const QPlainTextEdit* box)
{
    return box->toPlainText().section(u'\n', 0, 0);
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class BigFileViewerTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        window.show();
    }

    /// Opens path as the open button does and waits for its top page; false when the file is not loaded.
    bool open(const QString& path)
    {
        QSignalSpy loaded(&window, &BigFileViewer::fileLoaded);
        QSignalSpy shown(&window, &BigFileViewer::pageShown);
        window.openFile(path);
        if (loaded.isEmpty() && !loaded.wait(kWaitMs))
            return false;
        return loaded.constFirst().constFirst().toBool() && (!shown.isEmpty() || shown.wait(kWaitMs));
    }

    /// Whether the page comes to show `line` first.
    bool shows(const QString& line) const
    {
        return QTest::qWaitFor([&] { return firstShownLine(window.pageText) == line; }, kWaitMs);
    }

    QTemporaryDir folder;
    BigFileViewer window;
};

// Lines numbered past 2^23, where a float steps by two, and past 2^24, where it steps by four: every move
// lands on the exact line, and the page shows it. Most lines are empty, so the file is some 20 MB.
TEST_F(BigFileViewerTest, LinesPastWhatAFloatHoldsAreExact)
{
    constexpr qint64 kLines = 20000001;
    const auto labelled = [](qint64 n) {
        return (n >= 8388600 && n <= 8388700) || (n >= 8999990 && n <= 9000070) || n >= kLines - 200;
    };
    QByteArray bytes;
    bytes.reserve(kLines + 2000000);
    for (qint64 n = 1; n <= kLines; ++n) {
        if (labelled(n))
            bytes += "line " + QByteArray::number(n);
        bytes += '\n';
    }
    const QString path = folder.filePath(QStringLiteral("twenty-million.txt"));
    writeBytes(path, bytes);
    bytes = {};
    ASSERT_TRUE(open(path));
    EXPECT_EQ(window.lineCount(), kLines);
    EXPECT_EQ(window.totalLinesLabel->text(), QStringLiteral("总共：20000001 行"));

    window.jumpBox->setText(QStringLiteral("9000000"));
    EXPECT_TRUE(shows(QStringLiteral(" line 9000000")));
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(window.scrollBar, Qt::Key_Down);
    EXPECT_EQ(window.topLine(), 9000003);
    EXPECT_EQ(window.currentLineLabel->text(), QStringLiteral("当前：9000003 行"));
    EXPECT_TRUE(shows(QStringLiteral(" line 9000003")));
    QTest::keyClick(window.scrollBar, Qt::Key_Up);
    EXPECT_EQ(window.topLine(), 9000002);
    EXPECT_TRUE(shows(QStringLiteral(" line 9000002")));
    // The wheel, while the bar has the focus.
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.scrollBar, &focusIn);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.pageText->viewport(), &wheel);
    EXPECT_EQ(window.topLine(), 9000003);

    window.jumpBox->setText(QStringLiteral("8388609"));
    EXPECT_EQ(window.topLine(), 8388609);
    EXPECT_TRUE(shows(QStringLiteral(" line 8388609")));
    window.jumpBox->setText(QStringLiteral("19999900"));
    QTest::keyClick(window.scrollBar, Qt::Key_Down);
    EXPECT_EQ(window.topLine(), 19999901);
    EXPECT_TRUE(shows(QStringLiteral(" line 19999901")));
}

// The thumb dragged to the bottom shows the file's last lines, from their start: not the blanks that pad
// the page after them.
TEST_F(BigFileViewerTest, TheThumbAtTheBottomShowsTheLastLines)
{
    QByteArray bytes;
    for (int n = 1; n <= 5000; ++n)
        bytes += "line " + QByteArray::number(n) + "\r\n";
    const QString path = folder.filePath(QStringLiteral("five-thousand.txt"));
    writeBytes(path, bytes);
    ASSERT_TRUE(open(path));

    // The thumb, pressed just below the up arrow, is dragged down past the bar's end; the page follows
    // the thumb's scroll notice while the button is down.
    QSignalSpy shown(&window, &BigFileViewer::pageShown);
    const QPoint grab(window.scrollBar->width() / 2, 20);
    QTest::mousePress(window.scrollBar, Qt::LeftButton, {}, grab);
    for (int y = grab.y(); y <= window.scrollBar->height() + 40; y += 20) {
        const QPointF at(grab.x(), y);
        QMouseEvent move(QEvent::MouseMove, at, window.scrollBar->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.scrollBar, &move);
    }
    EXPECT_EQ(window.topLine(), 5000);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !shown.isEmpty() && shown.constLast().constFirst().toLongLong() == 5000; }, kWaitMs));
    QTest::mouseRelease(window.scrollBar, Qt::LeftButton, {}, QPoint(grab.x(), window.scrollBar->height()));
    QCoreApplication::processEvents();

    const QPlainTextEdit* box = window.pageText;
    EXPECT_EQ(box->horizontalScrollBar()->value(), 0) << "the page is not scrolled into its padding";
    const QRect viewport = box->viewport()->rect();
    const QString bottom = box->cursorForPosition(QPoint(4, viewport.height() - 4)).block().text();
    EXPECT_TRUE(bottom.startsWith(QStringLiteral(" line 5000"))) << bottom.left(40).toStdString();
    EXPECT_TRUE(box->cursorForPosition(QPoint(4, 4)).block().text().startsWith(QStringLiteral(" line 49")));
}

// Lines that end in a CR alone are lines: counted, and paged past the first 64 KiB.
TEST_F(BigFileViewerTest, LinesEndingInACarriageReturnAloneAreLines)
{
    QByteArray hundred;
    for (int n = 1; n <= 100; ++n)
        hundred += "line " + QByteArray::number(n) + '\r';
    writeBytes(folder.filePath(QStringLiteral("hundred.txt")), hundred);
    ASSERT_TRUE(open(folder.filePath(QStringLiteral("hundred.txt"))));
    EXPECT_EQ(window.totalLinesLabel->text(), QStringLiteral("总共：100 行"));
    EXPECT_EQ(firstShownLine(window.pageText), QStringLiteral(" line 1"));

    QByteArray many;
    for (int n = 1; n <= 200000; ++n)
        many += "line " + QByteArray::number(n) + '\r';
    writeBytes(folder.filePath(QStringLiteral("many.txt")), many);
    ASSERT_TRUE(open(folder.filePath(QStringLiteral("many.txt"))));
    EXPECT_EQ(window.lineCount(), 200000);
    window.jumpBox->setText(QStringLiteral("150000"));
    EXPECT_TRUE(shows(QStringLiteral(" line 150000")));
}

// A line of a gigabyte, without a line end until its very end: the page shows its first 4 KiB and the
// line after it. The file is sparse, so it costs the disk a few blocks.
TEST_F(BigFileViewerTest, ALineOfAGigabyteIsShownInPart)
{
    const QString path = folder.filePath(QStringLiteral("one-line.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("start of a long line");
        ASSERT_TRUE(file.resize(qint64(1) << 30));
        ASSERT_TRUE(file.seek(qint64(1) << 30));
        file.write("\nnext line");
    }
    ASSERT_TRUE(open(path));
    EXPECT_EQ(window.lineCount(), 2);
    const QStringList shown = window.pageText->toPlainText().split(u'\n');
    ASSERT_GE(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral(" start of a long line")));
    EXPECT_EQ(shown[0].size(), 1 + kMaxShownLineBytes) << "the indent and the line's first 4 KiB";
    EXPECT_EQ(shown[1].trimmed(), QStringLiteral("next line"));
}

// A file of lines of a megabyte, as long paragraphs saved without wrapping come: its page shows each line's
// first 4 KiB, and the window answers while the box lays them out. The file is sparse: each line is its
// words, a hole of zero bytes and its line end, so it costs the disk some 5 MB.
TEST_F(BigFileViewerTest, APageOfLinesOfAMegabyteLetsTheWindowAnswer)
{
    constexpr int kLines = 70;
    const QString path = folder.filePath(QStringLiteral("long-lines.txt"));
    const QByteArray words = QByteArray("Tom and his cat live in a small town. ").repeated(2000);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (qint64 line = 0; line < kLines; ++line) {
            ASSERT_TRUE(file.seek(line << 20));
            file.write(words);
            ASSERT_TRUE(file.seek(((line + 1) << 20) - 1));
            file.write("\n");
        }
    }
    // The window has shown a page before, as it has in the program by then: its fonts are loaded.
    const QString small = folder.filePath(QStringLiteral("small.txt"));
    writeBytes(small, "a small file\r\n");
    ASSERT_TRUE(open(small));

    WindowWork work;
    ASSERT_TRUE(open(path));
    const qint64 longestMs = work.longestMs();
    std::cout << "longest work of the window thread between ticks: " << longestMs << " ms\n";
    EXPECT_LT(longestMs, kWindowWorkLimitMs);
    EXPECT_EQ(window.lineCount(), kLines);
    // Each line is its indent and its first 4 KiB; the last is followed by the blanks of the empty slots.
    const QString line = u' ' + QString::fromLatin1(words.first(kMaxShownLineBytes));
    const QStringList shown = window.pageText->toPlainText().split(u'\n');
    ASSERT_GE(shown.size(), 60);
    for (int n = 0; n < 60; ++n) {
        EXPECT_TRUE(shown[n].startsWith(line)) << "line " << n + 1;
        EXPECT_EQ(shown[n].trimmed().size(), line.trimmed().size()) << "line " << n + 1;
    }
    EXPECT_EQ(window.pageText->textCursor().position(), 1) << "the caret before the first line's text";
}

// A file of 5 GB without a line feed, a few words and then a hole of zero bytes: its one line is counted
// and shown at once, its first 4 KiB, at the top and with the thumb at the bottom; the page read never
// looks for the end of a line nothing after it is wanted from. The file is sparse: it costs the disk a
// few blocks.
TEST_F(BigFileViewerTest, AFileOfOneLineWithoutALineFeedShowsThatLine)
{
    const QString path = folder.filePath(QStringLiteral("one-line.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a line without an end");
        ASSERT_TRUE(file.resize(qint64(5) << 30));
    }
    ASSERT_TRUE(open(path));
    EXPECT_EQ(window.totalLinesLabel->text(), QStringLiteral("总共：1 行"));
    const auto showsTheLine = [&] {
        // The page's blanks aside: its indent, and one for each empty slot after a last line.
        const QString shown = firstShownLine(window.pageText).trimmed();
        return shown.startsWith(QStringLiteral("a line without an end")) &&
               shown.size() == kMaxShownLineBytes;
    };
    EXPECT_TRUE(showsTheLine()) << "the line's first 4 KiB";
    window.grab().save(screenshotPath(QStringLiteral("viewer-one-line-of-5-GB")));
    QSignalSpy shown(&window, &BigFileViewer::pageShown);
    window.scrollBar->setValue(1);
    ASSERT_TRUE(shown.wait(kWaitMs));
    EXPECT_TRUE(showsTheLine()) << "the thumb at the bottom";
}

// Every reason a chosen file is not opened is told at once, and the window keeps what it showed: a named
// pipe, a device and a folder are no files, a file may be missing, or not be readable (made so here for root
// too, which the system lets read anything: the window thread gives up its file rights while the file is
// opened).
TEST_F(BigFileViewerTest, EveryRefusedFileIsToldAtOnce)
{
    writeBytes(folder.filePath(QStringLiteral("shown.txt")), "shown line\r\n");
    ASSERT_TRUE(open(folder.filePath(QStringLiteral("shown.txt"))));
    const std::vector<RefusedFile> cases = makeRefusedFiles(folder.path());
    ASSERT_FALSE(HasFailure());
    for (const auto& c : cases) {
        controls::message_box::msgText.clear();
        QSignalSpy loaded(&window, &BigFileViewer::fileLoaded);
        {
            std::optional<WithoutFileRights> unprivileged;
            if (c.withoutFileRights)
                unprivileged.emplace();
            window.openFile(c.path);
        }
        ASSERT_EQ(loaded.count(), 1) << "answered before openFile returns: " << c.path.toStdString();
        EXPECT_FALSE(loaded.constFirst().constFirst().toBool());
        EXPECT_TRUE(controls::message_box::msgText.contains(QString::fromUtf8(c.told)))
            << c.path.toStdString() << ": " << controls::message_box::msgText.toStdString();
        EXPECT_EQ(firstShownLine(window.pageText), QStringLiteral(" shown line"));
    }
    // A layout loads the chosen file again, without telling it again.
    controls::message_box::msgText.clear();
    window.layoutViewer();
    EXPECT_TRUE(controls::message_box::msgText.isEmpty());

    // A file that opens but fails to read (this process's memory file at its start, which nothing maps) is
    // told once its reading thread finds it out.
    controls::message_box::msgText.clear();
    QSignalSpy loaded(&window, &BigFileViewer::fileLoaded);
    window.openFile(QStringLiteral("/proc/self/mem"));
    ASSERT_TRUE(loaded.wait(kWaitMs));
    EXPECT_FALSE(loaded.constFirst().constFirst().toBool());
    EXPECT_TRUE(controls::message_box::msgText.contains(QStringLiteral("无法读取")))
        << controls::message_box::msgText.toStdString();
    EXPECT_EQ(firstShownLine(window.pageText), QStringLiteral(" shown line"));
    controls::message_box::unloadBox();
}

} // namespace
