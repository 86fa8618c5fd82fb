// The filter window offscreen: reports written into the right areas, a button pressed while busy or without a
// file, stop and close during a scan, a scan's progress through a file without line ends, the reports of the
// file before under a new file's path, the open dialog's first folder and what a cancel forgets, and the
// splitter's clamps.

#include "platform/cp936.h"
#include "platform/program_state.h"
#include "wordlists/filter_splitter.h"
#include "wordlists/filter_window.h"

#include "controls/held_text_view.h"
#include "controls/message_box.h"
#include "controls/picture_button.h"
#include "controls/tool_window_frame.h"
#include "platform/twips.h"
#include "refused_files.h"
#include "without_file_rights.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace
{

bool waitUntil(const std::function<bool()>& done, int limitMs = 60000)
{
    return QTest::qWaitFor(done, limitMs);
}

void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
}

class FilterWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::program::lastDialogFolder.clear();
        window = std::make_unique<wordlists::FilterWindow>();
        window->show();
    }
    void TearDown() override { platform::program::lastDialogFolder.clear(); }

    QString writeText(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(platform::encodeCp936(text).value());
        return path;
    }
    // Enough words that a scan is still running when the test's next step comes.
    QString writeLongText()
    {
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        QByteArray block;
        for (int i = 0; i < 20000; ++i)
            block += "word" + QByteArray::number(i) + "x and more words, " + (i % 7 ? "" : "\r\n");
        for (int i = 0; i < 60; ++i)
            file.write(block);
        return path;
    }
    void waitIdle()
    {
        ASSERT_TRUE(waitUntil([&] { return !window->scanBusyFlag(); }));
    }

    QTemporaryDir dir;
    std::unique_ptr<wordlists::FilterWindow> window;
};

TEST_F(FilterWindowTest, ReportsFillTheirAreasAndTheCounter)
{
    window->takeChosenFile(
        writeText(QStringLiteral("mixed.txt"), QStringLiteral("The cat, the hat.\r\n中文，中国")));
    EXPECT_EQ(window->pathLabel->text(), dir.filePath(QStringLiteral("mixed.txt")));
    EXPECT_EQ(platform::program::lastDialogFolder, dir.path() + u'/');

    click(window->wordsButton);
    waitIdle();
    EXPECT_EQ(
        window->leftArea->toPlainText(),
        QStringLiteral("总单词(汉字)数(含标点与空格):10个,\n不重复的单词: 3个。\n1) the\n2) cat\n3) hat\n"));
    EXPECT_EQ(window->distinctCountLabel->text(), "3");
    EXPECT_EQ(window->leftArea->position(), 0);
    EXPECT_TRUE(window->rightArea->toPlainText().isEmpty());

    click(window->charactersButton);
    waitIdle();
    EXPECT_EQ(window->rightArea->toPlainText(), QStringLiteral("不重复汉字数:3个 \n1. 中\n2. 文\n3. 国\n"));
    EXPECT_TRUE(window->leftArea->toPlainText().startsWith(QStringLiteral("总单词")))
        << "a character report leaves the left area alone";

    click(window->wordFrequencyButton);
    waitIdle();
    EXPECT_TRUE(window->leftArea->toPlainText().startsWith(QStringLiteral("总词数(含标点与空格):10个,\n")));
    EXPECT_EQ(window->rightArea->toPlainText(), QStringLiteral("序号   词   出现次数(频率)\n1. the  2\n"));
    EXPECT_EQ(window->distinctCountLabel->text(), " 1");

    click(window->characterFrequencyButton);
    waitIdle();
    EXPECT_EQ(window->rightArea->toPlainText(), QStringLiteral("序号   词   出现次数(频率)\n1. 中  2\n"));
    EXPECT_EQ(window->characterFrequencyButton->shownPicture(), controls::PictureSlot::Focus)
        << "the clicked button stays lit";
}

TEST_F(FilterWindowTest, ButtonsWithoutFileOrWhileBusyChangeNothing)
{
    window->rightArea->setPlainText(QStringLiteral("earlier"));
    click(window->charactersButton);
    EXPECT_FALSE(window->scanBusyFlag());
    EXPECT_EQ(window->rightArea->toPlainText(), "earlier") << "no file: the right area keeps its text";

    window->takeChosenFile(writeLongText());
    click(window->wordsButton);
    ASSERT_TRUE(window->scanBusyFlag());
    click(window->characterFrequencyButton);
    EXPECT_EQ(window->rightArea->toPlainText(), "earlier") << "busy: the right area keeps its text";
    EXPECT_FALSE(window->scanStopFlag());
    waitIdle();
    EXPECT_TRUE(window->leftArea->toPlainText().contains(QStringLiteral("\n1) word\n2) x\n3) and\n")));
    EXPECT_EQ(window->rightArea->toPlainText(), "earlier");
}

TEST_F(FilterWindowTest, StopAndCloseEndAScanWithoutReport)
{
    window->takeChosenFile(writeText(QStringLiteral("short.txt"), QStringLiteral("one two three")));
    click(window->wordsButton);
    waitIdle();
    const QString earlier = window->leftArea->toPlainText();

    window->takeChosenFile(writeLongText());
    click(window->wordsInOrderButton);
    ASSERT_TRUE(window->scanBusyFlag());
    click(window->stopButton);
    EXPECT_TRUE(window->distinctCountLabel->text().isEmpty());
    waitIdle();
    EXPECT_EQ(window->leftArea->toPlainText(), earlier);
    EXPECT_TRUE(window->distinctCountLabel->text().isEmpty()) << "counts on their way are dropped";

    // A character scan empties the right area when it starts; stopped, it stays empty.
    window->rightArea->setPlainText(QStringLiteral("earlier"));
    click(window->characterFrequencyButton);
    click(window->stopButton);
    waitIdle();
    EXPECT_TRUE(window->rightArea->toPlainText().isEmpty());

    // A new scan can start at once; closing the window during it ends it and keeps the earlier reports.
    click(window->wordsInOrderButton);
    ASSERT_TRUE(window->scanBusyFlag());
    click(window->frame()->closeButton());
    EXPECT_FALSE(window->isVisible());
    waitIdle();
    EXPECT_EQ(window->leftArea->toPlainText(), earlier);
    window->show();
    EXPECT_EQ(window->sourceFilePath(), dir.filePath(QStringLiteral("long.txt")));
}

// The window going away during a scan never waits for it: it goes at once, and the scan's thread ends by
// itself and closes the file it read.
TEST_F(FilterWindowTest, AWindowGoingMidScanNeverWaitsForIt)
{
    const QString path = writeLongText();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const auto openings = [&] {
        int count = 0;
        const QDir descriptors(QStringLiteral("/proc/self/fd"));
        for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::AllEntries | QDir::System))
            count += descriptor.symLinkTarget() == canonical ? 1 : 0;
        return count;
    };
    window->takeChosenFile(path);
    click(window->wordsButton);
    ASSERT_TRUE(window->scanBusyFlag());
    EXPECT_EQ(openings(), 1);
    QElapsedTimer clock;
    clock.start();
    window.reset();
    const qint64 goneMs = clock.elapsed();
    EXPECT_LT(goneMs, 1000) << "the window waited for its scan";
    std::cout << "window gone mid-scan in " << goneMs << " ms\n";
    EXPECT_TRUE(waitUntil([&] { return openings() == 0; })) << "the scan never ended";
}

// A file of one word over and over without a line end brings nothing new after its first bytes; the scan's
// progress still goes on to its last byte.
TEST_F(FilterWindowTest, AScanTellsHowFarItHasReadThroughAFileWithoutLineEnds)
{
    const QByteArray text = QByteArray("again ").repeated(600000);
    const QString path = dir.filePath(QStringLiteral("no-line-ends.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    wordlists::ReportScan scan;
    QSignalSpy progress(&scan, &wordlists::ReportScan::progress);
    QSignalSpy finished(&scan, &wordlists::ReportScan::finished);
    scan.start(wordlists::ReportKind::Words,
               std::make_shared<const platform::RegularFile>(path, platform::kNoSizeCeiling));
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    ASSERT_FALSE(progress.isEmpty()) << "no progress through the whole file";
    EXPECT_EQ(progress.last().value(0).toLongLong(), 0) << "one word: no tenth yet";
    EXPECT_EQ(progress.last().value(1).toLongLong(), text.size());
}

// Another file chosen: the areas keep the reports of the file before, greyed, until the new file's reports
// replace them, and when the new file's scan is stopped; the counter of the report before gives way to the
// new scan's progress at once.
TEST_F(FilterWindowTest, ReportsOfTheFileBeforeAreGreyedUnderTheNewPath)
{
    const QString first =
        writeText(QStringLiteral("first.txt"), QStringLiteral("The cat, the hat.\r\n中文，中国"));
    window->takeChosenFile(first);
    click(window->wordsButton);
    waitIdle();
    click(window->charactersButton);
    waitIdle();
    const QColor reportColour = window->leftArea->colourAt(0);
    EXPECT_EQ(window->rightArea->colourAt(0), reportColour);

    window->takeChosenFile(writeLongText());
    EXPECT_NE(window->leftArea->colourAt(0), reportColour)
        << "the first file's words look like the new one's";
    EXPECT_NE(window->rightArea->colourAt(0), reportColour);
    click(window->wordsInOrderButton);
    ASSERT_TRUE(window->scanBusyFlag());
    EXPECT_EQ(window->distinctCountLabel->text(), QStringLiteral("0 (0.0%)"));
    click(window->stopButton);
    waitIdle();
    EXPECT_TRUE(window->leftArea->toPlainText().contains(QStringLiteral("1) the\n2) cat\n")));
    EXPECT_NE(window->leftArea->colourAt(0), reportColour) << "stopped: the first file's words stay greyed";

    click(window->wordsButton);
    waitIdle();
    EXPECT_TRUE(window->leftArea->toPlainText().contains(QStringLiteral("\n1) word\n")));
    EXPECT_EQ(window->leftArea->colourAt(0), reportColour);
    EXPECT_NE(window->rightArea->colourAt(0), reportColour) << "the characters are still the first file's";

    window->takeChosenFile(first);
    EXPECT_EQ(window->rightArea->colourAt(0), reportColour);
    EXPECT_NE(window->leftArea->colourAt(0), reportColour);
}

TEST_F(FilterWindowTest, MissingFileWritesNothing)
{
    window->takeChosenFile(writeText(QStringLiteral("gone.txt"), QStringLiteral("words")));
    QFile::remove(dir.filePath(QStringLiteral("gone.txt")));
    window->leftArea->setPlainText(QStringLiteral("earlier"));
    window->distinctCountLabel->setText(QStringLiteral("7"));
    click(window->wordsButton);
    waitIdle();
    EXPECT_EQ(window->leftArea->toPlainText(), "earlier");
    EXPECT_EQ(window->distinctCountLabel->text(), "7");
}

// A named pipe or a device chosen instead of a text file: the window says so at once, scans nothing and goes
// at once. The pipe once kept the scan waiting for a writer for ever, and /dev/zero was scanned until
// stopped.
// Every other reason a file is not opened is told too: a folder, a missing file, a file that cannot be read
// (made so for root too, which the system lets read anything, while the window opens it).
TEST_F(FilterWindowTest, EveryRefusedFileIsToldAtOnceAndNeverScanned)
{
    const std::vector<RefusedFile> cases = makeRefusedFiles(dir.path());
    ASSERT_FALSE(HasFailure());
    for (const auto& c : cases) {
        controls::message_box::msgText.clear();
        window->takeChosenFile(c.path);
        {
            std::optional<WithoutFileRights> unprivileged;
            if (c.withoutFileRights)
                unprivileged.emplace();
            click(window->wordsButton);
        }
        EXPECT_FALSE(window->scanBusyFlag()) << c.path.toStdString();
        EXPECT_TRUE(controls::message_box::msgText.contains(QString::fromUtf8(c.told)))
            << c.path.toStdString() << ": " << controls::message_box::msgText.toStdString();
    }
    controls::message_box::unloadBox();
    window.reset();
}

// The dialog itself (its first folder "txtFile") is driven by the end-to-end test on the real desktop.
TEST_F(FilterWindowTest, ChosenFileSetsTheFolderAndCancelForgetsIt)
{
    QDir(dir.path()).mkpath(QStringLiteral("texts"));
    const QString chosen = writeText(QStringLiteral("texts/story.txt"), QStringLiteral("story"));

    window->takeChosenFile(QStringLiteral("  ") + chosen + QStringLiteral(" "));
    EXPECT_EQ(window->sourceFilePath(), chosen);
    EXPECT_EQ(window->pathLabel->text(), chosen);
    EXPECT_EQ(platform::program::lastDialogFolder, dir.filePath(QStringLiteral("texts")) + u'/');

    window->takeChosenFile(QString());
    EXPECT_TRUE(window->sourceFilePath().isEmpty());
    EXPECT_EQ(window->pathLabel->text(), QStringLiteral("文件路径:")) << "the label forgets the file too";
    EXPECT_EQ(platform::program::lastDialogFolder, dir.filePath(QStringLiteral("texts")) + u'/');
    click(window->wordsButton);
    EXPECT_FALSE(window->scanBusyFlag()) << "no file, no scan";
}

TEST_F(FilterWindowTest, SplitterStopsAtItsClampsAndFreezesWhileBusy)
{
    wordlists::FilterSplitter* splitter = window->splitter;
    const auto drag = [&](int byPixels) {
        const QPoint grab(splitter->width() / 2, splitter->height() / 2);
        QTest::mousePress(splitter, Qt::LeftButton, {}, grab);
        QTest::mouseMove(splitter, grab + QPoint(byPixels, 0));
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, grab + QPoint(byPixels, 0));
    };
    drag(-2000);
    EXPECT_EQ(splitter->leftTwips(), 2980);
    EXPECT_EQ(window->leftArea->width(), platform::twipsToPixels(2980 - 450 - 20));
    drag(2000);
    EXPECT_EQ(splitter->leftTwips(), 8955 - 2920);
    EXPECT_EQ(window->rightArea->x(), platform::twipsToPixels(8955 - 2920 + 60));
    EXPECT_FALSE(window->splitterGhost->isVisible());

    window->takeChosenFile(writeLongText());
    click(window->wordsButton);
    ASSERT_TRUE(window->scanBusyFlag());
    drag(-2000);
    EXPECT_EQ(splitter->leftTwips(), 8955 - 2920) << "frozen while a scan runs";
    waitIdle();
}

// A million distinct words: the report shows whole, its end is reached with a key, and the window can then
// start another report.
TEST_F(FilterWindowTest, MillionWordReportShowsWholeAndScrollsToItsEnd)
{
    const QString path = dir.filePath(QStringLiteral("million.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray words;
    for (int k = 1; k <= 1000000; ++k) {
        words += 'w';
        for (int n = k; n > 0; n /= 26)
            words += char('a' + n % 26);
        words += k % 10 ? " " : "\r\n";
    }
    file.write(words);
    file.close();
    window->takeChosenFile(path);

    click(window->wordsButton);
    waitIdle();
    const platform::HeldText& report = window->leftArea->heldText();
    ASSERT_EQ(report.lineCount(), 1000003) << "two header lines, a million words and the empty last line";
    EXPECT_EQ(report.line(1), QStringLiteral("不重复的单词: 1000000个。"));
    EXPECT_EQ(report.line(1000002 - 1), QStringLiteral("1000000) wohxec"));
    EXPECT_EQ(window->distinctCountLabel->text(), "1000000");

    window->leftArea->setFocus();
    QTest::keyClick(window->leftArea, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window->leftArea->position(), report.length());
    EXPECT_EQ(window->leftArea->verticalScrollBar()->value(),
              window->leftArea->verticalScrollBar()->maximum());

    click(window->charactersButton);
    waitIdle();
    EXPECT_EQ(window->rightArea->toPlainText(), QStringLiteral("不重复汉字数:0个 \n"));
}

TEST(FilterSplitterClamp, KeepsTheBarBetweenItsBounds)
{
    struct Case {
        double left, pointer, grab;
        int expected;
    };
    const Case cases[] = {
        {4590, 30, 30, 4590}, {4590, 30, 0, 4620}, {3000, 0, 15, 2980},    {2999.6, 0, 0, 3000},
        {6055, 0, 0, 6055},   {6055, 1, 0, 6035},  {4590, -9000, 0, 2980}, {4590, 9000, 0, 6035},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wordlists::clampedSplitterLeft(c.left, c.pointer, c.grab, 8955), c.expected)
            << c.left << " " << c.pointer << " " << c.grab;
}

} // namespace
