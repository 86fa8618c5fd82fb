#include "shell/program_state.h"
#include "shell/program_windows.h"

#include "platform/private_fonts.h"
#include "platform/twips.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kFixtures = QStringLiteral(ZENDREL_TEST_DATA_DIR);

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        program::wordCaptureSwitch.clear();
        program::readAloudSwitch.clear();
        program::pageFontSize = 20;
        program::pageTextColor = QStringLiteral("red");
        program::pageFontFace = QStringLiteral("黑体");
        program::realVoiceSwitch = false;
        program::stopReadingFlag = false;
        program::ignoreCaseLookup = false;
        program::appFolder.clear();
        program::splashReadyFlags = {false, false};
        program::dictWindowState.clear();
        program::recorderWindowState.clear();
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(MainWindowTest, LoadSetsTheProgramDefaultsAndSaysReadyLast)
{
    auto window = std::make_unique<mybox1>(kFixtures);

    EXPECT_EQ(program::wordCaptureSwitch, "yes");
    EXPECT_EQ(program::readAloudSwitch, "yes");
    EXPECT_EQ(program::pageFontSize, 11);
    EXPECT_EQ(program::pageTextColor, "black");
    EXPECT_EQ(program::pageFontFace, "宋体");
    EXPECT_TRUE(program::realVoiceSwitch);
    EXPECT_TRUE(program::stopReadingFlag);
    EXPECT_TRUE(program::ignoreCaseLookup);
    EXPECT_EQ(program::appFolder, kFixtures);
    EXPECT_TRUE(program::splashReadyFlags[0]);
    EXPECT_FALSE(program::splashReadyFlags[1]);

    EXPECT_EQ(window->windowTitle(), "Zendrel 2010");
    EXPECT_EQ(window->paneMode, "B");
    EXPECT_EQ(window->resizeMargin, platform::pixelsToTwips(6));
    EXPECT_TRUE(window->startupDone);
    EXPECT_TRUE(window->stLabel3->text().isEmpty());
    EXPECT_TRUE(window->stLabel4->text().isEmpty());
    EXPECT_TRUE(window->PicDatiLB4->isHidden());
    EXPECT_EQ(window->PicDatiLB4->maximumWidth(), 0);
    EXPECT_EQ(window->StText3->palette().color(QPalette::Base), QColor(221, 242, 232));
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(159, 183, 216));
}

TEST_F(MainWindowTest, LoadKeepsSwitchesTheUserAlreadyTurnedOff)
{
    program::wordCaptureSwitch = QStringLiteral("no");
    program::readAloudSwitch = QStringLiteral("no");
    mybox1 window(kFixtures);
    EXPECT_EQ(program::wordCaptureSwitch, "no");
    EXPECT_EQ(program::readAloudSwitch, "no");
}

TEST_F(MainWindowTest, ThePhoneticFontIsThereAfterLoadAndGoneAfterUnload)
{
    const QString fontPath = kFixtures + QStringLiteral("/Orvanne.ttf");
    auto window = std::make_unique<mybox1>(kFixtures);
    EXPECT_EQ(platform::privateFontUsers(fontPath), 1);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Orvanne")));
    EXPECT_EQ(window->stLabel4->font().family(), "Orvanne");
    EXPECT_EQ(window->PicDatiLB4->font(), window->stLabel4->font());

    window.reset();
    EXPECT_EQ(platform::privateFontUsers(fontPath), 0);
    EXPECT_FALSE(QFontDatabase::families().contains(QStringLiteral("Orvanne")));
}

TEST_F(MainWindowTest, AMissingFontFileAddsNothingAndTheLoadStillFinishes)
{
    QTemporaryDir emptyFolder;
    {
        mybox1 window(emptyFolder.path());
        EXPECT_EQ(platform::privateFontUsers(emptyFolder.path() + "/Orvanne.ttf"), 0);
        EXPECT_TRUE(program::splashReadyFlags[0]);
    }
    EXPECT_EQ(platform::privateFontUsers(emptyFolder.path() + "/Orvanne.ttf"), 0);
}

TEST_F(MainWindowTest, UnloadTakesOnlyTheFontItAddedFromAWindowThatStillShowsIt)
{
    const QString fontPath = kFixtures + QStringLiteral("/Orvanne.ttf");
    program::appFolder = kFixtures;
    auto dictionary = std::make_unique<Form3>();
    {
        mybox1 window(kFixtures);
        EXPECT_EQ(platform::privateFontUsers(fontPath), 2);
    }
    EXPECT_EQ(platform::privateFontUsers(fontPath), 1);
    dictionary.reset();
    EXPECT_EQ(platform::privateFontUsers(fontPath), 0);
}

// Which tool windows the main window's unload takes with it: only those the side bar put in use.
TEST_F(MainWindowTest, UnloadUnloadsTheDictionaryAndRecorderOnlyWhenTheirStatesAreSet)
{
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
        program::appFolder = kFixtures;
        windows::dictionary.get();
        windows::recorder.get();
        program::dictWindowState = QString::fromUtf8(c.dictState);
        program::recorderWindowState = QString::fromUtf8(c.recorderState);
        { mybox1 window(kFixtures); }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windows::dictionary.loaded() == nullptr, c.dictionaryUnloaded);
        EXPECT_EQ(windows::recorder.loaded() == nullptr, c.recorderUnloaded);
        if (c.dictionaryUnloaded) {
            EXPECT_TRUE(program::dictWindowState.isEmpty());
        }
        if (c.recorderUnloaded) {
            EXPECT_TRUE(program::recorderWindowState.isEmpty());
        }
        windows::dictionary.unload();
        windows::recorder.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(MainWindowTest, PageReportCtrlGivesTheSearchBoxTheFocus)
{
    mybox1 window(kFixtures);
    window.TitleChange(QStringLiteral("Iskeyup"), {}, {});
    window.TitleChange(QString(), {}, {});
    window.TitleChange(QStringLiteral("IsCtrl"), {}, {});
    EXPECT_EQ(window.focusWidget(), window.StText3);
}

TEST_F(MainWindowTest, WordWindowsTellTheSplashTheyHaveLoaded)
{
    { askMiWen wordList; }
    EXPECT_TRUE(program::splashReadyFlags[1]);
    EXPECT_TRUE(program::realVoiceSwitch);
    program::splashReadyFlags[1] = false;
    { remword drill; }
    EXPECT_TRUE(program::splashReadyFlags[1]);
    EXPECT_FALSE(program::splashReadyFlags[0]);
}

} // namespace
