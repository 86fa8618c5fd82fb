/*
 * Drives shell::MainWindow and the shared window holders in shell::windows through load and
 * unload, and checks what each leaves in the program-wide platform::program state. SetUp gives
 * that state values unlike the load's defaults before every test, so each default the load writes
 * can be seen. TearDown flushes deferred deletes so widgets freed with deleteLater are gone before
 * the next test. Reader events are fed straight into pageReported in the argument shapes the
 * reader sends. The private phonetic font is followed through platform::privateFontUsers, whose
 * count rises with each window that adds the font file and falls at its unload.
 */
#include "platform/program_state.h"
#include "shell/exit_program.h"
#include "shell/program_windows.h"
#include "shell/reader_popup_menu.h"

#include "dictionary/painted_strip.h"
#include "dictionary/quick_lookup_bar.h"

#include "platform/private_fonts.h"
#include "platform/twips.h"
#include "reader/find_box.h"
#include "reader/reader_view.h"

#include "build_paths.h"

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace
{

// Folder with the test fixtures; a MainWindow started here finds Orvanne.ttf in it for its
// phonetic label.
const QString kFixtures = build_paths::fixtureFolder();
// The program folder with the shipped dictionary and pinyin files.
const QString kProgramFolder = build_paths::programFolder();

class MainWindowTest : public ::testing::Test
{
  protected:
    // Every value here differs from what the load writes (11, black, 宋体, true, both switches yes),
    // so a test can only pass if the load really wrote each one.
    void SetUp() override
    {
        platform::program::wordCaptureSwitch.clear();
        platform::program::readAloudSwitch.clear();
        platform::program::pageFontSize = 20;
        platform::program::pageTextColor = QStringLiteral("red");
        platform::program::pageFontFace = QStringLiteral("黑体");
        platform::program::realVoiceSwitch = false;
        platform::program::stopReadingFlag = false;
        platform::program::ignoreCaseLookup = false;
        platform::program::appFolder.clear();
        platform::program::splashReadyFlags = {false, false};
        platform::program::dictWindowState.clear();
        platform::program::recorderWindowState.clear();
    }
    // Flushes widgets queued with deleteLater, so windows unloaded in one test cannot show up as
    // still loaded in the next.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(MainWindowTest, LoadSetsTheProgramDefaultsAndSaysReadyLast)
{
    auto window = std::make_unique<shell::MainWindow>(kFixtures);

    EXPECT_EQ(platform::program::wordCaptureSwitch, "yes");
    EXPECT_EQ(platform::program::readAloudSwitch, "yes");
    EXPECT_EQ(platform::program::pageFontSize, 11);
    EXPECT_EQ(platform::program::pageTextColor, "black");
    EXPECT_EQ(platform::program::pageFontFace, "宋体");
    EXPECT_TRUE(platform::program::realVoiceSwitch);
    EXPECT_TRUE(platform::program::stopReadingFlag);
    EXPECT_TRUE(platform::program::ignoreCaseLookup);
    EXPECT_EQ(platform::program::appFolder, kFixtures);
    EXPECT_TRUE(platform::program::splashReadyFlags[0]);
    // The load sets only the first splash flag; the second is left to the word windows, as
    // WordWindowsTellTheSplashTheyHaveLoaded checks.
    EXPECT_FALSE(platform::program::splashReadyFlags[1]);

    EXPECT_EQ(window->windowTitle(), "Zendrel 2010");
    EXPECT_EQ(window->paneMode(), "B");
    // resizeMargin is kept in twips: 6 pixels run through platform::pixelsToTwips.
    EXPECT_EQ(window->resizeMargin, platform::pixelsToTwips(6));
    EXPECT_TRUE(window->startupDone);
    EXPECT_TRUE(window->resultLabel->text().isEmpty());
    EXPECT_TRUE(window->phoneticLabel->text().isEmpty());
    EXPECT_TRUE(window->phoneticPanel->isHidden());
    // The load runs behind the splash; the splash shows the window on its bar's first wrap.
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->popupMenu()->isVisible());
    EXPECT_FALSE(window->findBox().isVisible());
    // Until a word with phonetics is reported the phonetic panel stays hidden with a maximum width
    // of 0.
    EXPECT_EQ(window->phoneticPanel->maximumWidth(), 0);
    EXPECT_EQ(window->searchBox->palette().color(QPalette::Base), QColor(221, 242, 232));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(159, 183, 216));
}

// The reader's pictures come from the program folder the window was started with, although the program-wide
// folder is only set late in the load.
TEST_F(MainWindowTest, ReaderPagesShowTheProgramFoldersBackgroundAndCursor)
{
    platform::program::wordCaptureSwitch = QStringLiteral("no");
    platform::program::readAloudSwitch = QStringLiteral("no");
    shell::MainWindow window(kProgramFolder);
    window.show();
    QStringList titles;
    // The page sets document.title from the picture's onload or onerror handler, and that title
    // arrives here as the first argument of pageReport.
    QObject::connect(window.readerView, &reader::ReaderView::pageReport, &window,
                     [&](const QString& title, const QString&, const QString&) { titles << title; });
    for (const QString& picture : {QStringLiteral("bg2.jpg"), QStringLiteral("myabc.cur")}) {
        // Cleared for each picture, so a title left from the previous one cannot end the wait.
        titles.clear();
        window.readerView->writePage(
            QStringLiteral("<img src=\"zendrel://reader/app/%1\" onload=\"document.title='loaded'\""
                           " onerror=\"document.title='failed'\">")
                .arg(picture));
        // Waits up to 60 s for either title, so a failed load ends the wait at once instead of
        // timing out; only "loaded" then passes.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return titles.contains("loaded") || titles.contains("failed"); }, 60000));
        EXPECT_TRUE(titles.contains("loaded")) << picture.toStdString();
    }
}

TEST_F(MainWindowTest, LoadKeepsSwitchesTheUserAlreadyTurnedOff)
{
    // SetUp leaves both switches empty, which the load turns into "yes"; here they start as "no"
    // and must come through the load unchanged.
    platform::program::wordCaptureSwitch = QStringLiteral("no");
    platform::program::readAloudSwitch = QStringLiteral("no");
    shell::MainWindow window(kFixtures);
    EXPECT_EQ(platform::program::wordCaptureSwitch, "no");
    EXPECT_EQ(platform::program::readAloudSwitch, "no");
}

// The unload gives the font up; it stays loaded in the program for the next window (see
// platform/private_fonts.cpp).
TEST_F(MainWindowTest, ThePhoneticFontIsThereAfterLoadAndGivenUpAtUnload)
{
    const QString fontPath = kFixtures + QStringLiteral("/Orvanne.ttf");
    auto window = std::make_unique<shell::MainWindow>(kFixtures);
    EXPECT_GE(platform::privateFontUsers(fontPath), 1);
    EXPECT_EQ(window->phoneticLabel->font().family(), "Orvanne");
    // Drawn in it: "Orvanne", or "Orvanne [maker]" while other tests' copies of the font are loaded too.
    EXPECT_TRUE(QFontInfo(window->phoneticLabel->font()).family().startsWith(u"Orvanne"));
    // The panel is given the same font as the label it holds.
    EXPECT_EQ(window->phoneticPanel->font(), window->phoneticLabel->font());

    // Destroying the window runs its unload, which must bring this file's count back to 0.
    window.reset();
    EXPECT_EQ(platform::privateFontUsers(fontPath), 0);
}

TEST_F(MainWindowTest, AMissingFontFileAddsNothingAndTheLoadStillFinishes)
{
    // The temporary folder is empty, so Orvanne.ttf is missing: the count stays 0 while the window
    // lives and after it goes, yet the load still sets the first splash flag.
    QTemporaryDir emptyFolder;
    {
        shell::MainWindow window(emptyFolder.path());
        EXPECT_EQ(platform::privateFontUsers(emptyFolder.path() + "/Orvanne.ttf"), 0);
        EXPECT_TRUE(platform::program::splashReadyFlags[0]);
    }
    EXPECT_EQ(platform::privateFontUsers(emptyFolder.path() + "/Orvanne.ttf"), 0);
}

TEST_F(MainWindowTest, UnloadTakesOnlyTheFontItAddedFromAWindowThatStillShowsIt)
{
    const QString fontPath = kFixtures + QStringLiteral("/Orvanne.ttf");
    // DictionaryWindow takes the font's folder from appFolder, so it is set first; constructing
    // that window alone makes the count exactly 1.
    platform::program::appFolder = kFixtures;
    auto dictionary = std::make_unique<dictionary::DictionaryWindow>();
    ASSERT_EQ(platform::privateFontUsers(fontPath), 1);
    {
        shell::MainWindow window(kFixtures);
        // The main window adds its own use on top of the dictionary's, and its destruction takes
        // back only that, leaving the count at 1 until the dictionary goes too.
        EXPECT_GT(platform::privateFontUsers(fontPath), 1);
    }
    EXPECT_EQ(platform::privateFontUsers(fontPath), 1);
    dictionary.reset();
    EXPECT_EQ(platform::privateFontUsers(fontPath), 0);
}

// Which tool windows the main window's unload takes with it: only those the side bar put in use.
TEST_F(MainWindowTest, UnloadUnloadsTheDictionaryAndRecorderOnlyWhenTheirStatesAreSet)
{
    // Each case pairs the two tool-window states with whether the main window's unload must free
    // that window; an empty state means it stays loaded.
    struct Case {
        const char* dictState;
        const char* recorderState;
        bool dictionaryUnloaded;
        bool recorderUnloaded;
    };
    const Case cases[] = {
        {"", "", false, false},
        {"show", "", true, false},
        {"", "mini", false, true},
        {"mini", "show", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dictState) + "/" + c.recorderState);
        platform::program::appFolder = kFixtures;
        // get() loads both windows so that the unload's effect shows up in loaded().
        shell::windows::dictionary.get();
        shell::windows::recorder.get();
        platform::program::dictWindowState = QString::fromUtf8(c.dictState);
        platform::program::recorderWindowState = QString::fromUtf8(c.recorderState);
        {
            shell::MainWindow window(kFixtures);
        }
        // Deferred deletes are flushed so that windows the unload released are gone before
        // loaded() is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(shell::windows::dictionary.loaded() == nullptr, c.dictionaryUnloaded);
        EXPECT_EQ(shell::windows::recorder.loaded() == nullptr, c.recorderUnloaded);
        // A window the unload freed must also have its state string emptied.
        if (c.dictionaryUnloaded) {
            EXPECT_TRUE(platform::program::dictWindowState.isEmpty());
        }
        if (c.recorderUnloaded) {
            EXPECT_TRUE(platform::program::recorderWindowState.isEmpty());
        }
        // Both windows are unloaded and flushed after each case, so every case starts from neither
        // loaded.
        shell::windows::dictionary.unload();
        shell::windows::recorder.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowTest, PageReportCtrlGivesTheSearchBoxTheFocus)
{
    shell::MainWindow window(kFixtures);
    // The key-up and empty reports come first; the final "IsCtrl" report must still leave the
    // focus in the search box.
    window.pageReported(QStringLiteral("Iskeyup"), {}, {});
    window.pageReported(QString(), {}, {});
    window.pageReported(QStringLiteral("IsCtrl"), {}, {});
    EXPECT_EQ(window.focusWidget(), window.searchBox);
}

TEST_F(MainWindowTest, TheVoiceWindowsLoadOutOfSightAndTheExitUnloadsThemFirst)
{
    // Loading the main window through its holder loads both voice windows too; they stay hidden
    // and sit past the right edge of the primary screen.
    shell::windows::mainWindow.get();
    speech::VoiceService* chinese = shell::windows::voice.loaded();
    speech::EnglishWordSpeaker* english = shell::windows::englishReader.loaded();
    ASSERT_NE(chinese, nullptr);
    ASSERT_NE(english, nullptr);
    EXPECT_FALSE(chinese->isVisible());
    EXPECT_FALSE(english->isVisible());
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    EXPECT_GT(chinese->x(), screenWidth);
    EXPECT_GT(english->x(), screenWidth);
    EXPECT_TRUE(platform::program::englishReaderLoaded);

    // exitProgram must unload both voice windows and the main window and clear
    // englishReaderLoaded.
    shell::exitProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell::windows::voice.loaded(), nullptr);
    EXPECT_EQ(shell::windows::englishReader.loaded(), nullptr);
    EXPECT_EQ(shell::windows::mainWindow.loaded(), nullptr);
    EXPECT_FALSE(platform::program::englishReaderLoaded);
}

// Page reports as the reader sends them: a word under the pointer, a Chinese character, then a click's point.
TEST_F(MainWindowTest, PageReportsFillTheLookupBarAndReachTheVoices)
{
    shell::MainWindow window(kProgramFolder);
    speech::VoiceService* chinese = shell::windows::voice.loaded();
    speech::EnglishWordSpeaker* english = shell::windows::englishReader.loaded();
    ASSERT_NE(chinese, nullptr);
    ASSERT_NE(english, nullptr);

    // An English word fills the search box, the explanation and the phonetics, shows the phonetic
    // panel and hands the word to the English voice.
    window.pageReported(QStringLiteral("good"), {}, {});
    EXPECT_EQ(window.searchBox->text(), "good");
    EXPECT_FALSE(window.resultLabel->text().isEmpty()) << "the explanation";
    EXPECT_FALSE(window.phoneticLabel->text().isEmpty()) << "the phonetics";
    EXPECT_FALSE(window.phoneticPanel->isHidden());
    EXPECT_EQ(english->speakWordButton.argument(), "good");

    // A Chinese character shows its pinyin in the result, hides the phonetic panel, goes to the
    // Chinese voice and empties the English voice's word.
    window.pageReported(QStringLiteral("中"), {}, {});
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("zhōng")))
        << window.resultLabel->text().toStdString();
    EXPECT_TRUE(window.phoneticPanel->isHidden());
    EXPECT_EQ(chinese->speakButton.argument(), "中");
    EXPECT_TRUE(english->speakWordButton.argument().isEmpty()) << "the other voice forgets its word";

    // A point "x/y" reported with qzZuoMouseDown as the second argument empties the search box and
    // the result and hides the panel.
    window.pageReported(QStringLiteral("120/40"), QStringLiteral("qzZuoMouseDown"), {});
    EXPECT_TRUE(window.searchBox->text().isEmpty());
    EXPECT_TRUE(window.resultLabel->text().isEmpty());
    EXPECT_TRUE(window.phoneticPanel->isHidden());
    // Stops both voices before the window is destroyed.
    chinese->stopButton.press();
    english->stopWordButton.press();
}

// The word capture binds to the voice windows as they stand: once they are gone it still fills the bar.
TEST_F(MainWindowTest, PageReportsAfterTheVoiceWindowsWentStillFillTheBar)
{
    shell::MainWindow window(kProgramFolder);
    // Reading aloud is on while both voice windows are unloaded and flushed; the later reports
    // must still put the pinyin in the result.
    platform::program::readAloudSwitch = QStringLiteral("yes");
    shell::windows::voice.unload();
    shell::windows::englishReader.unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    window.pageReported(QStringLiteral("good"), {}, {});
    window.pageReported(QStringLiteral("中"), {}, {});
    EXPECT_TRUE(window.resultLabel->text().contains(QStringLiteral("zhōng")));
}

TEST_F(MainWindowTest, WordWindowsTellTheSplashTheyHaveLoaded)
{
    {
        // Constructing and destroying a WordListWindow sets the second splash flag and turns
        // realVoiceSwitch on, which SetUp left off.
        wordlists::WordListWindow wordList;
    }
    EXPECT_TRUE(platform::program::splashReadyFlags[1]);
    EXPECT_TRUE(platform::program::realVoiceSwitch);
    // Cleared again so that the DrillWindow must set the flag by itself; the first flag stays
    // false because no MainWindow is made here.
    platform::program::splashReadyFlags[1] = false;
    {
        drill::DrillWindow drill;
    }
    EXPECT_TRUE(platform::program::splashReadyFlags[1]);
    EXPECT_FALSE(platform::program::splashReadyFlags[0]);
}

} // namespace
