// The quick-lookup bar as the learner meets it: the real widget over real data files, and the word
// capture feeding it.

#include "dictionary/painted_strip.h"
#include "dictionary/quick_lookup_bar.h"
#include "dictionary/word_capture.h"
#include "pipe_watch.h"
#include "platform/program_state.h"
#include "tests/dictionary/data_folder.h"

#include "build_paths.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Each test gets a fresh data folder and a fresh bar. Program settings are global, so SetUp sets
// them again, and a test that changes one, such as ignoreCaseLookup, does not carry it into the
// next.
class QuickLookupBarTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::program::ignoreCaseLookup = true;
        platform::program::wordCaptureSwitch = QStringLiteral("yes");
        platform::program::readAloudSwitch = QStringLiteral("no");
        // "Nice" and "nice" are separate entries, so case-blind and case-kept lookups give
        // different answers. The "]]" between book's senses shows as ';'.
        folder.write(QStringLiteral("easydic2.txt"), {DataFolder::dictLine("book", "2]n. 书]]v. 预订3[buk"),
                                                      DataFolder::dictLine("Nice", "2]尼斯（城市）3[ni:s"),
                                                      DataFolder::dictLine("nice", "2]adj. 好的3[nais")});
        folder.write(QStringLiteral("高级词语拼音2.txt"),
                     {DataFolder::pinyinLine(QStringLiteral("/中.zhōng./中国.zhōng guó."))});
        // The phonetic font is copied from the built program folder into the data folder the bar
        // is given.
        QFile::copy(build_paths::programFolder() + QStringLiteral("/Orvanne.ttf"),
                    folder.file(QStringLiteral("Orvanne.ttf")));
        // The bar is made after its files are written; the markup test below rewrites the
        // dictionary and then makes a new bar.
        bar = std::make_unique<dictionary::QuickLookupBar>(folder.path());
        bar->resize(900, 40);
    }

    QString result() const { return bar->resultStrip->printedText(); }
    QString phonetic() const
    {
        // A hidden phonetic panel reads as no phonetic, whatever text it last held.
        return bar->phoneticPanel->isHidden() ? QString() : bar->phoneticPanel->printedText();
    }

    DataFolder folder;
    std::unique_ptr<dictionary::QuickLookupBar> bar;
};

TEST_F(QuickLookupBarTest, EnglishWordShowsExplanationAndPhonetic)
{
    // With ignoreCaseLookup on, "Book" finds the "book" line, and the box keeps the text as typed.
    bar->setSearchText(QStringLiteral("Book"));
    EXPECT_EQ(result(), QStringLiteral("n. 书;v. 预订"));
    EXPECT_EQ(phonetic(), QStringLiteral("buk"));
    EXPECT_EQ(bar->searchBox->text(), QStringLiteral("Book"));

    // With case kept, "Nice" must hit its own entry rather than "nice".
    platform::program::ignoreCaseLookup = false;
    bar->setSearchText(QStringLiteral("Nice"));
    EXPECT_EQ(result(), QStringLiteral("尼斯（城市）"));

    bar->setSearchText(QStringLiteral("nowhere"));
    // A miss shows five blanks in the strip and leaves the phonetic panel hidden.
    EXPECT_EQ(result(), QStringLiteral("     "));
    EXPECT_EQ(phonetic(), QString());
}

// An entry whose explanation and phonetic look like markup naming a named pipe and /dev/zero: shown as the
// text it is. Taken for markup, the pipe froze the window and /dev/zero filled the memory.
TEST_F(QuickLookupBarTest, AnEntryThatLooksLikeMarkupShowsAsItsText)
{
    // PipeWatch makes a named pipe at pipe.png, and wasOpened reports whether anything opened it.
    const PipeWatch pipe(folder.file(QStringLiteral("pipe.png")));
    ASSERT_TRUE(pipe.made());
    const QString explanation =
        QStringLiteral("<img src=\"%1\"> 图").arg(folder.file(QStringLiteral("pipe.png")));
    const QString device = QStringLiteral("<img src=\"/dev/zero\">");
    folder.write(
        QStringLiteral("easydic2.txt"),
        {DataFolder::dictLine("trap", QStringLiteral("2]") + explanation + QStringLiteral("3[") + device)});
    // A new bar is made over the rewritten dictionary.
    bar = std::make_unique<dictionary::QuickLookupBar>(folder.path());
    bar->resize(900, 40);
    bar->show();
    bar->setSearchText(QStringLiteral("trap"));
    // Queued events run here, so anything that would load the named files has happened before the
    // checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(result(), explanation);
    EXPECT_EQ(phonetic(), device);
    for (const QLabel* label : {bar->resultLabel, bar->phoneticLabel})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_FALSE(pipe.wasOpened()) << "the explanation was taken for markup";
}

TEST_F(QuickLookupBarTest, ResultIsPaintedBesideTheSearchBox)
{
    bar->show();
    const QImage before = bar->grab().toImage();
    bar->setSearchText(QStringLiteral("book"));
    // The strip must lie to the right of both the search box and the phonetic panel.
    EXPECT_GT(bar->resultStrip->x(), bar->searchBox->geometry().right());
    EXPECT_GT(bar->resultStrip->x(), bar->phoneticPanel->geometry().right());
    EXPECT_GT(bar->phoneticPanel->width(), 0);
    // The strip's image must differ from a fresh pixmap of its size, and the whole bar must look
    // different from before the lookup.
    EXPECT_NE(bar->resultStrip->grab().toImage(), QPixmap(bar->resultStrip->size()).toImage());
    EXPECT_NE(bar->grab().toImage(), before);
}

TEST_F(QuickLookupBarTest, DoubleClickCopiesAndRightClickAsksForThePopup)
{
    bar->show();
    bar->setSearchText(QStringLiteral("book"));
    QGuiApplication::clipboard()->clear();
    QTest::mouseDClick(bar->resultStrip, Qt::LeftButton);
    // The copied text is the headword, then "   /   ", then the explanation as shown.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("book   /   n. 书;v. 预订"));

    QSignalSpy popup(bar.get(), &dictionary::QuickLookupBar::popupRequested);
    // A right-click at (10, 5) in the strip must give exactly one popupRequested, carrying that
    // point mapped to global coordinates.
    QTest::mouseClick(bar->resultStrip, Qt::RightButton, {}, QPoint(10, 5));
    ASSERT_EQ(popup.count(), 1);
    EXPECT_EQ(popup.front().front().toPoint(), bar->resultStrip->mapToGlobal(QPoint(10, 5)));
}

TEST_F(QuickLookupBarTest, PhoneticPanelUsesThePhoneticFont)
{
    // The family comes from the font file SetUp copied, and both the panel and the label must
    // carry it.
    EXPECT_EQ(bar->phoneticPanel->font().family(), QStringLiteral("Orvanne"));
    EXPECT_EQ(bar->phoneticLabel->font().family(), QStringLiteral("Orvanne"));
}

TEST_F(QuickLookupBarTest, CapturedChineseLeavesTheBoxTypedChineseStays)
{
    // Chinese given through setSearchText is handled as captured text: the box is cleared, and a
    // word shows only its own run.
    bar->setSearchText(QStringLiteral("中国"));
    EXPECT_EQ(result(), QStringLiteral("中国.zhōng guó."));
    EXPECT_EQ(bar->searchBox->text(), QString());

    bar->show();
    // The box must hold focus for the text to count as typed, so focus is asserted before setText.
    // A single typed character then shows its whole line, with slashes as blanks.
    QApplication::setActiveWindow(bar.get());
    bar->searchBox->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(bar->searchBox->hasFocus());
    bar->searchBox->setText(QStringLiteral("中"));
    EXPECT_EQ(result(), QStringLiteral(" 中.zhōng. 中国.zhōng guó."));
    EXPECT_EQ(bar->searchBox->text(), QStringLiteral("中"));
}

TEST_F(QuickLookupBarTest, LongTextIsCutTo200AndLookupTextTo60)
{
    // Of 500 characters the box keeps 200, and the global lookupText keeps 60.
    bar->setSearchText(QString(500, QLatin1Char('a')));
    EXPECT_EQ(bar->searchBox->text().size(), 200);
    EXPECT_EQ(platform::program::lookupText, QString(60, QLatin1Char('a')));
}

TEST_F(QuickLookupBarTest, CopyTakesWordAndExplanationOrPinyinAlone)
{
    bar->setSearchText(QStringLiteral("book"));
    bar->copyResult();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("book   /   n. 书;v. 预订"));

    bar->setSearchText(QStringLiteral("中国"));
    bar->copyResult();
    // For Chinese the clipboard gets the pinyin run alone, without a headword or separator.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("中国.zhōng guó."));
}

// Do-nothing PageMenus and WordSpeaker stubs, so a WordCapture can be built around the bar alone.
class NoMenus : public dictionary::PageMenus
{
    void openPopupAt(const QString&) override {}
    void hidePopup() override {}
    void closeMenus() override {}
};
class SilentSpeaker : public dictionary::WordSpeaker
{
    QString lastChineseWord() const override { return {}; }
    QString lastEnglishWord() const override { return {}; }
    void speakChinese(const QString&) override {}
    void speakEnglish(const QString&) override {}
};

TEST_F(QuickLookupBarTest, CapturedSelectionIsShownAfterTheReleaseAndAClickClearsIt)
{
    NoMenus menus;
    SilentSpeaker speaker;
    dictionary::WordCapture capture(*bar, menus, speaker);

    // The second argument names the mouse event and the third carries the selection. On mouse-down
    // the selection only fills the box and nothing is looked up.
    capture.onPageReport(QStringLiteral("nice"), QStringLiteral("qzZuoMouseDown"), QStringLiteral("Book"));
    EXPECT_EQ(bar->searchBox->text(), QStringLiteral("Book"));
    EXPECT_EQ(result(), QString()); // nothing looked up while dragging
    // On mouse-up the selection is looked up.
    capture.onPageReport(QStringLiteral("20/30"), QStringLiteral("qzMouseUp"), QStringLiteral("Book"));
    EXPECT_EQ(result(), QStringLiteral("n. 书;v. 预订"));

    // With no selection, the first argument decides: a word such as "nice" is looked up, while
    // "25/30" clears the box, the result and the phonetic.
    capture.onPageReport(QStringLiteral("nice"), QStringLiteral("qzMouseUp"), QString());
    EXPECT_EQ(result(), QStringLiteral("adj. 好的"));
    capture.onPageReport(QStringLiteral("25/30"), QStringLiteral("qzMouseUp"), QString());
    EXPECT_EQ(bar->searchBox->text(), QString());
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(phonetic(), QString());
}

} // namespace
