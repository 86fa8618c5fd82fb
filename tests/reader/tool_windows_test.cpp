// The big-file viewer and the reading pacer as windows (offscreen): loading a file, the totals, the jump
// box, the wheel and a resize; the pacer on the default practice text. And a lesson enciphered by the
// authoring window, opened in the reader.

#include "../ciphers/code_list_fixture.h"
#include "ciphers/authoring_window.h"
#include "controls/picture_button.h"
#include "controls/picture_scroll_bar.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "reader/big_file_viewer.h"
#include "reader/reader_view.h"
#include "reader/reading_pacer.h"
#include "reader/text_loader.h"

#include "build_paths.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace reader;

namespace
{

constexpr int kWaitMs = 60000;

QString firstShownLine(const QPlainTextEdit* box)
{
    return box->toPlainText().section(u'\n', 0, 0);
}

class BigFileViewerWindow : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        QStringList lines;
        for (int n = 1; n <= 2500; ++n)
            lines.append(QStringLiteral("第%1行").arg(n));
        ASSERT_TRUE(platform::writeCp936Lines(path, lines));
        window.show();
        window.chosenPath = path;
        QSignalSpy loaded(&window, &BigFileViewer::fileLoaded);
        window.loadButton.press();
        ASSERT_TRUE(loaded.wait(kWaitMs));
        ASSERT_TRUE(loaded.constFirst().constFirst().toBool());
        ASSERT_TRUE(shows(QStringLiteral(" 第1行")));
    }

    /// Whether the page comes to show `line` first; pages are read on the viewer's own thread.
    bool shows(const QString& line) const
    {
        return QTest::qWaitFor([&] { return firstShownLine(window.pageText) == line; }, kWaitMs);
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("big.txt"));
    BigFileViewer window;
};

TEST_F(BigFileViewerWindow, LoadsAFileAndShowsItsTopPage)
{
    EXPECT_EQ(window.totalLinesLabel->text(), QStringLiteral("总共：2500 行"));
    EXPECT_EQ(window.currentLineLabel->text(), QStringLiteral("当前：0 行"));
    EXPECT_EQ(firstShownLine(window.pageText), QStringLiteral(" 第1行"));
    EXPECT_EQ(window.pageText->textCursor().position(), 1);
    EXPECT_EQ(window.scrollBar->maximum(), 2500);
    EXPECT_EQ(window.openPath(), path);
}

TEST_F(BigFileViewerWindow, JumpBoxAndWheel)
{
    window.jumpBox->setText(QStringLiteral("1500"));
    EXPECT_EQ(window.currentLineLabel->text(), QStringLiteral("当前：1500 行"));
    EXPECT_TRUE(shows(QStringLiteral(" 第1500行")));
    for (const char* ignored : {"12.5", "abc", "0", "2500"}) {
        window.jumpBox->setText(QString::fromLatin1(ignored));
        EXPECT_EQ(window.topLine(), 1500) << ignored;
    }

    // The wheel moves a line a notch only while the bar has the focus.
    auto notch = [&](int delta) {
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.pageText->viewport(), &wheel);
    };
    QFocusEvent focusIn(QEvent::FocusIn);
    QCoreApplication::sendEvent(window.scrollBar, &focusIn);
    notch(-120);
    EXPECT_EQ(window.topLine(), 1501);
    notch(120);
    notch(120);
    EXPECT_EQ(window.topLine(), 1499);
    EXPECT_TRUE(shows(QStringLiteral(" 第1499行")));
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(window.scrollBar, &focusOut);
    notch(-120);
    EXPECT_EQ(window.topLine(), 1499);
}

TEST_F(BigFileViewerWindow, AResizeReturnsToTheTopWithoutIndexingAgain)
{
    window.jumpBox->setText(QStringLiteral("2000"));
    ASSERT_TRUE(shows(QStringLiteral(" 第2000行")));
    QSignalSpy loaded(&window, &BigFileViewer::fileLoaded);
    window.resize(window.width() + 40, window.height() + 30);
    ASSERT_TRUE(loaded.wait(kWaitMs));
    EXPECT_EQ(loaded.count(), 1) << "the unchanged file keeps its index";
    EXPECT_EQ(window.topLine(), 0);
    EXPECT_TRUE(shows(QStringLiteral(" 第1行")));
}

TEST(BigFileViewerUnload, TheNextViewerLoadsTheFileChosenLast)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(platform::writeCp936Lines(path, {QStringLiteral("kept line")}));
    {
        BigFileViewer first;
        first.chosenPath = path;
    }
    BigFileViewer again;
    QSignalSpy loaded(&again, &BigFileViewer::fileLoaded);
    again.show();
    ASSERT_TRUE(loaded.wait(kWaitMs));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return firstShownLine(again.pageText) == QStringLiteral(" kept line"); }, kWaitMs));
    EXPECT_EQ(again.pathLabel->text(), QStringLiteral("File Path :"));
}

TEST(ReadingPacerWindow, PlaysTheDefaultTextRunByRun)
{
    platform::program::appFolder = build_paths::programFolder();
    ReadingPacer window;
    window.show();
    // The default text is read off the window's thread and follows the window.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.textBox->toPlainText().contains(QStringLiteral("The Little Red Hen")); },
        kWaitMs));
    EXPECT_GE(window.textBox->toPlainText().count(u'\n'), 35);
    window.play();
    EXPECT_TRUE(window.textBox->isReadOnly());
    // The first tick sets the speed back to 50; full speed from then on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.greyRun->isVisible(); }, kWaitMs));
    window.speedSlider->setValue(100);
    EXPECT_EQ(window.playTimer->interval(), 1);
    EXPECT_EQ(window.speedLabel->text(), QStringLiteral("100"));

    // The caret follows the reading into the third line, and the band shows the runs of the text.
    const int thirdLine = int(window.textBox->toPlainText().section(u'\n', 0, 1).size()) + 1;
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window.textBox->textCursor().position() > thirdLine; }, kWaitMs));
    EXPECT_TRUE(window.textBox->toPlainText().contains(window.colouredRun->text()));
    EXPECT_LE(window.greyRun->x() + window.greyRun->width(), window.headBand->width())
        << "a run fits the band";

    window.pauseOrContinue();
    EXPECT_FALSE(window.playTimer->isActive());
    EXPECT_EQ(window.pauseButton->caption(), QStringLiteral("继续 "));
    window.stop();
    EXPECT_FALSE(window.textBox->isReadOnly());
    EXPECT_EQ(window.textBox->textCursor().position(), 1);
    platform::program::appFolder.clear();
}

// The pacer counts a chosen file's lines on a thread of its own: the window shows the first page when the
// count is done, and a file that cannot be read changes nothing.
TEST(ReadingPacerWindow, OpensAChosenFileWhenItsLinesAreCounted)
{
    QTemporaryDir dir;
    QStringList lines;
    for (int i = 1; i <= 65; ++i)
        lines << QStringLiteral("第%1行").arg(i);
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    ASSERT_TRUE(platform::writeCp936Lines(path, lines));

    ReadingPacer window;
    window.show();
    const QString defaultText = window.textBox->toPlainText();
    QSignalSpy opened(&window, &ReadingPacer::fileOpened);
    window.openFile(dir.filePath(QStringLiteral("missing.txt")));
    ASSERT_TRUE(opened.wait(kWaitMs));
    EXPECT_FALSE(opened.takeFirst().at(0).toBool());
    EXPECT_EQ(window.textBox->toPlainText(), defaultText);

    window.openFile(path);
    ASSERT_TRUE(opened.wait(kWaitMs));
    EXPECT_TRUE(opened.takeFirst().at(0).toBool());
    EXPECT_EQ(firstShownLine(window.textBox), QStringLiteral(" 第1行"));
    EXPECT_EQ(window.logic().lineCount, 65);
    EXPECT_EQ(window.pathLabel->text(), path);
}

// The authoring window writes its course file into "new/ok" of a program folder of the test's own.
class AuthoredLesson : public WithShippedCodeList
{
  protected:
    void TearDown() override
    {
        platform::program::appFolder.clear();
        WithShippedCodeList::TearDown();
    }

    QTemporaryDir programFolder;
};

TEST_F(AuthoredLesson, OpensInTheReader)
{
    QTemporaryDir folder;
    ASSERT_TRUE(platform::writeCp936Lines(
        folder.filePath(QStringLiteral("我的课文.txt")),
        {QStringLiteral("Lesson Two 第二课"), QStringLiteral("Where is the cat? 猫在哪儿？")}));
    platform::program::appFolder = programFolder.path();
    ciphers::AuthoringWindow author;
    author.folderBox->setText(folder.path());
    author.changeFolderButton->click();
    author.encipherFilesButton->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !author.batchRunning(); }, 30000));
    ASSERT_TRUE(author.problems().isEmpty());
    platform::program::appFolder.clear();
    const QString course = programFolder.filePath(QStringLiteral("new/ok/我的课文.crd"));

    ReaderView view;
    view.resize(600, 400);
    view.show();
    TextLoader loader(view);
    ASSERT_TRUE(loader.loadTextFile(course));
    const QString script = QStringLiteral("document.body ? document.body.innerText : ''");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QString text;
            bool done = false;
            view.page()->runJavaScript(script, [&](const QVariant& value) {
                text = value.toString();
                done = true;
            });
            (void)QTest::qWaitFor([&] { return done; }, 5000);
            return text.contains(QStringLiteral("猫在哪儿？"));
        },
        kWaitMs));
}

} // namespace
