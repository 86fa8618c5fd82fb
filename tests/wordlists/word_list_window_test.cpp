// The word-list window over a program folder of real code page 936 files: its load, the course choice and the
// picker, the listings, the four searches with their histories, the phonetic input and the result-box lookup.

#include "controls/held_text_view.h"
#include "controls/picture_button.h"
#include "pipe_watch.h"
#include "platform/program_state.h"
#include "tests/wordlists/word_bank_fixture.h"
#include "wordlists/history_row.h"
#include "wordlists/word_list_window.h"

#include "build_paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace
{

// The course loaded by default; later tests expect the course box to fall back to it.
const QString kCourse = QStringLiteral("《高考英语词汇手册》(2009)高中");
// A second course of one entry, "pen", for the course switches.
const QString kJunior = QStringLiteral("初中英语词汇");

QString resultText(const wordlists::WordListWindow& window)
{
    return window.resultBox->toPlainText();
}

class WordListWindowTest : public ::testing::Test
{
  protected:
    // Each test gets a fresh folder with two course banks, a dictionary and the font, and a window
    // built over it once fully loaded.
    void SetUp() override
    {
        // The codText folder must exist before the course files are written into it.
        QDir().mkpath(folder.file(QStringLiteral("codText")));
        // Course phonetics are in storage form ("60p"), while the dictionary below holds font form
        // ("FCp").
        folder.write(QStringLiteral("codText/") + kCourse + QStringLiteral(".txt"),
                     {courseLine(QStringLiteral("shop"), QStringLiteral("2]n. 商店]]vi. 购物3[60p")),
                      courseLine(QStringLiteral("ship"), QStringLiteral("2]n. 船3[6ip")),
                      courseLine(QStringLiteral("Mr"), QStringLiteral("2]n. 先生3[mist2")),
                      courseLine(QStringLiteral("big"), QStringLiteral("2]adj. 大的3[big")),
                      courseLine(QStringLiteral("banana"), QStringLiteral("2]n. 香蕉3[b2'nan2"))});
        folder.write(QStringLiteral("codText/") + kJunior + QStringLiteral(".txt"),
                     {courseLine(QStringLiteral("pen"), QStringLiteral("2]n. 钢笔3[pen"))});
        folder.write(QStringLiteral("easydic2.txt"),
                     {DataFolder::dictLine(QStringLiteral("shop"), QStringLiteral("2]n. 商店3[FCp")),
                      DataFolder::dictLine(QStringLiteral("banana"), QStringLiteral("2]n. 香蕉3[bE5nBnE")),
                      DataFolder::dictLine(QStringLiteral("cat"), QStringLiteral("2]n. 猫3[kAt"))});
        // The window's folder gets the same Orvanne.ttf that the build's program folder holds.
        QFile::copy(build_paths::programFolder() + QStringLiteral("/Orvanne.ttf"),
                    folder.file(QStringLiteral("Orvanne.ttf")));
        // These globals are read when the window is built, so they are set first.
        platform::program::appFolder = folder.path();
        // Cleared so the load's setting of the second flag can be checked.
        platform::program::splashReadyFlags = {false, false};
        platform::program::dictOpenedFromWordList = false;
        window = std::make_unique<wordlists::WordListWindow>();
        waitForCourse();
    }
    void TearDown() override
    {
        // The window goes first; then the shared links and the folder are cleared so the next test
        // starts from empty globals.
        window.reset();
        wordlists::wordListLinks = {};
        platform::program::appFolder.clear();
    }

    // The bank and the dictionary are read off the window's thread: each is taken once read.
    void waitForCourse()
    {
        // EXPECT rather than ASSERT: a load that outlasts 30 seconds fails the test but lets it
        // run on.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->readingFiles(); }, 30000));
    }
    void pickCourse(const QString& course)
    {
        // Setting the index alone is not relied on to load anything; chooseCourse does the load
        // and the wait follows.
        window->courseBox->setCurrentIndex(window->courseBox->findText(course));
        window->chooseCourse();
        waitForCourse();
    }
    // The pair of mode boxes is a two-way switch: a click on the checked one flips it.
    void setMode(bool exact)
    {
        // Only an unchecked box is clicked, since a click on the checked one would switch to the
        // other mode.
        QCheckBox* wanted = exact ? window->sameBox : window->containingBox;
        if (!wanted->isChecked())
            wanted->click();
    }
    void searchWord(const QString& text, bool exact)
    {
        // The mode is set before the text so the search runs in it.
        setMode(exact);
        window->wordBox->setText(text);
        window->searchWord();
    }
    void searchPhonetic(const QString& text, bool exact)
    {
        setMode(exact);
        window->phoneticBox->setEditText(text);
        window->searchPhonetic();
    }

    // Members are destroyed in reverse order, so the window goes before the folder it reads.
    DataFolder folder;
    std::unique_ptr<wordlists::WordListWindow> window;
};

TEST_F(WordListWindowTest, LoadsTheCatalogueAndTheDefaultCourse)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("分类排序 - 记忆法"));
    // Three choices, among them the combined course picked later.
    ASSERT_EQ(window->courseBox->count(), 3);
    EXPECT_EQ(window->courseBox->currentText(), kCourse);
    // Five entries, slot 0 not counted; the stored headword is plain, the course coding already
    // undone by the loader.
    EXPECT_EQ(window->bank().lineCount(), 5);
    EXPECT_EQ(window->bank().entries.at(1).toString(), QStringLiteral("shop2]n. 商店]]vi. 购物3[60p"));
    EXPECT_EQ(window->dictLines().lineCount(), 3);
    EXPECT_TRUE(platform::program::splashReadyFlags[1]);
    EXPECT_TRUE(platform::program::realVoiceSwitch);
    EXPECT_TRUE(window->syllableColouring());
    // The word box starts with the bank's first headword.
    EXPECT_EQ(window->wordBox->text(), QStringLiteral("shop"));
    // The width leaves the result box's left margin free on the right as well.
    EXPECT_EQ(window->width(), 2 * window->resultBox->x() + window->resultBox->width());
}

TEST_F(WordListWindowTest, MissingCourseFileKeepsTheLoadedBankAndItsName)
{
    // The junior course file is removed before it is picked, so its load fails.
    QFile::remove(folder.file(QStringLiteral("codText/") + kJunior + QStringLiteral(".txt")));
    pickCourse(kJunior);
    // A failed load keeps the previous course's name and bank.
    EXPECT_EQ(window->courseBox->currentText(), kCourse);
    EXPECT_EQ(window->bank().lineCount(), 5);
    // The conversion still follows the course bank: storage "60p" shows in font form.
    window->setPhoneticCaption(QStringLiteral("60p"));
    // Course phonetics are storage form, so the caption turns "60p" into "FCp".
    EXPECT_EQ(window->phoneticLabel->text(), QStringLiteral("FCp"));

    // The combined course takes the dictionary's three entries, with plain headwords.
    pickCourse(wordlists::kCombinedCourse);
    EXPECT_EQ(window->bank().lineCount(), 3);
    EXPECT_EQ(window->bank().entries.at(3).toString(), QStringLiteral("cat2]n. 猫3[kAt"));
    window->setPhoneticCaption(QStringLiteral("60p"));
    EXPECT_EQ(window->phoneticLabel->text(), QStringLiteral("60p"))
        << "the combined bank is already in font form";
}

// A course entry whose explanation and phonetic look like markup naming a named pipe and /dev/zero shows
// as the text it is in the result box and the phonetic label.
TEST_F(WordListWindowTest, AnEntryThatLooksLikeMarkupShowsAsItsText)
{
    // PipeWatch makes a named pipe at pipe.png and tells whether anything opened it.
    const PipeWatch pipe(folder.file(QStringLiteral("pipe.png")));
    ASSERT_TRUE(pipe.made());
    const QString explanation =
        QStringLiteral("<img src=\"%1\">").arg(folder.file(QStringLiteral("pipe.png")));
    folder.write(QStringLiteral("codText/") + kJunior + QStringLiteral(".txt"),
                 {courseLine(QStringLiteral("trap"), QStringLiteral("2]") + explanation +
                                                         QStringLiteral("3[<img src=\"/dev/zero\">"))});
    pickCourse(kJunior);
    searchWord(QStringLiteral("trap"), true);
    EXPECT_TRUE(resultText(*window).contains(explanation));
    EXPECT_TRUE(window->phoneticLabel->text().contains(QStringLiteral("/dev/zero")));
    // All three labels are fixed to plain text, so no img tag in them is loaded.
    for (const QLabel* label : {window->phoneticHintLabel, window->phoneticLabel, window->hintLabel})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Showing the window and running events lets any painting of the result box happen before the
    // pipe is checked.
    window->show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(pipe.wasOpened()) << "the explanation was taken for markup";
}

TEST_F(WordListWindowTest, PickerListsCoursesOfACategoryAndOkLoadsOne)
{
    // The picker starts hidden and this opens it.
    window->togglePicker();
    EXPECT_FALSE(window->coursePicker->isHidden());
    window->pickerCategoryList->itemClicked(
        window->pickerCategoryList->item(0)); // the blank category stands for the first
    EXPECT_EQ(window->pickerCategoryList->currentRow(), 1);
    // The junior category lists a blank row, the numbered course and another blank row.
    const QStringList junior{QStringLiteral(" "), QStringLiteral(" 1.") + kJunior, QStringLiteral(" ")};
    window->pickerCategoryList->itemClicked(window->pickerCategoryList->item(2));
    QStringList listed;
    for (int i = 0; i < window->pickerCourseList->count(); ++i)
        listed << window->pickerCourseList->item(i)->text();
    EXPECT_EQ(listed, junior);
    // The blank row 0 picks the first course, and the OK button's host text carries that course's
    // name.
    window->pickerCourseList->itemClicked(window->pickerCourseList->item(0)); // blank: the first course
    EXPECT_EQ(window->pickerOkButton->hostText, kJunior);
    // OK starts a load, so the wait is needed before checking the bank.
    window->pickerOk();
    waitForCourse();
    EXPECT_TRUE(window->coursePicker->isHidden());
    EXPECT_EQ(window->courseBox->currentText(), kJunior);
    EXPECT_EQ(window->bank().lineCount(), 1);

    // A category without courses: OK only closes the panel.
    window->togglePicker();
    // Category row 8 has no courses: its row 1 leaves the OK button's host text empty.
    window->pickerCategoryList->itemClicked(window->pickerCategoryList->item(8));
    window->pickerCourseList->itemClicked(window->pickerCourseList->item(1));
    EXPECT_EQ(window->pickerOkButton->hostText, QString());
    window->pickerOk();
    waitForCourse();
    EXPECT_TRUE(window->coursePicker->isHidden());
    EXPECT_EQ(window->courseBox->currentText(), kJunior);
}

// The arrow keys move the choice as a click does: OK loads the course highlighted, not the one clicked
// before.
TEST_F(WordListWindowTest, PickerFollowsTheKeyboard)
{
    window->togglePicker();
    window->activateWindow();
    // Key clicks go to the focus widget, which needs the window active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->pickerCategoryList->itemClicked(window->pickerCategoryList->item(3)); // 高中英语
    window->pickerCourseList->itemClicked(window->pickerCourseList->item(1));
    ASSERT_EQ(window->pickerOkButton->hostText, kCourse);

    window->pickerCategoryList->setFocus();
    // Up moves from the senior category to the junior one, which lists three rows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // 初中英语
    EXPECT_EQ(window->pickerCourseList->count(), 3);
    window->pickerCourseList->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the blank item leads to the first course
    EXPECT_EQ(window->pickerCourseList->currentRow(), 1);
    EXPECT_EQ(window->pickerOkButton->hostText, kJunior);
    window->pickerOk();
    waitForCourse();
    EXPECT_EQ(window->courseBox->currentText(), kJunior);
    EXPECT_EQ(window->bank().lineCount(), 1);
}

// The longest course name shows whole, in the course box and in the picker's course list.
TEST_F(WordListWindowTest, CourseNamesShowWhole)
{
    // The edit field's rectangle is taken from the current style, so the check holds for whatever
    // style the test runs under.
    QStyleOptionComboBox option;
    option.initFrom(window->courseBox);
    const QRect field = window->courseBox->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, window->courseBox);
    EXPECT_LE(window->courseBox->fontMetrics().horizontalAdvance(kCourse), field.width());
    window->togglePicker();
    window->pickerCategoryList->itemClicked(window->pickerCategoryList->item(3)); // 高中英语
    ASSERT_EQ(window->pickerCourseList->item(1)->text(), QStringLiteral(" 1.") + kCourse);
    // The item's text must fit with six pixels of the viewport spare.
    EXPECT_LE(
        window->pickerCourseList->fontMetrics().horizontalAdvance(window->pickerCourseList->item(1)->text()),
        window->pickerCourseList->viewport()->width() - 6);
}

TEST_F(WordListWindowTest, CourseBoxTakesNoKeys)
{
    // Neither an arrow nor a letter changes the chosen course.
    QTest::keyClick(window->courseBox, Qt::Key_Down);
    QTest::keyClick(window->courseBox, Qt::Key_A);
    EXPECT_EQ(window->courseBox->currentText(), kCourse);
}

TEST_F(WordListWindowTest, ListingsFillTheResultBoxAndTheStatus)
{
    window->toggleListingPanel();
    // Once the panel is toggled, the toggle's caption reads ">>>".
    EXPECT_EQ(window->listingToggle->text(), QStringLiteral(">>>"));
    window->partOfSpeechBox->setCurrentIndex(6);
    // setCurrentIndex emits no activated signal, so the signal is emitted by hand with row 6,
    // n.(名词).
    window->partOfSpeechBox->activated(6); // n.(名词)
    window->listByPartOfSpeech();
    // Entries in bank order, numbered, with "]]" shown as line breaks; "big" is adj. and left out.
    EXPECT_EQ(resultText(*window),
              QStringLiteral("\n<1>shop   \nn. 商店\nvi. 购物\n<2>ship   \nn. 船\n<3>Mr.   \nn. 先生\n"
                             "<4>banana   \nn. 香蕉"));
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("词性为n.(名词)的单词有 4个 "));

    // Sorted by length: Mr. first, then the four-letter words, then banana, with "<>" in place of
    // numbers.
    window->sortByLengthBox->click(); // sorted by length
    window->listByPartOfSpeech();
    EXPECT_EQ(resultText(*window), QStringLiteral("\n\n<>Mr.   \nn. 先生\n\n<>shop   \nn. 商店\nvi. "
                                                  "购物\n<>ship   \nn. 船\n\n\n<>banana   \nn. 香蕉\n"));
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("词性为n.(名词)的单词有 4个 "));

    // Only the number before "(个字母)" is read; listing by length unchecks the sort box.
    window->lengthBox->setEditText(QStringLiteral("3(个字母)"));
    window->listByLength();
    EXPECT_FALSE(window->sortByLengthBox->isChecked());
    EXPECT_EQ(resultText(*window), QStringLiteral("\n<1>big\nadj. 大的"));
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("长度为3(个字母) 的单词有 1个 "));

    // With both filters on, n. and four letters match shop and ship.
    window->partOfSpeechAndLengthBox->click();
    window->lengthBox->setEditText(QStringLiteral("4"));
    window->listByLength();
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("满足：词性为n.(名词)且长度为4的单词有 2个 "));

    // Length 101 is refused: the result and the hint stay as they were.
    window->lengthBox->setEditText(QStringLiteral("101"));
    window->listByLength();
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("满足：词性为n.(名词)且长度为4的单词有 2个 "))
        << "nothing changed";

    // No nine-letter word: the result is emptied and the hint is one blank.
    window->lengthBox->setEditText(QStringLiteral("9"));
    window->listByLength();
    EXPECT_EQ(resultText(*window), QString());
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral(" "));
}

TEST_F(WordListWindowTest, WordSearchesShowResultsStatusesAndHistory)
{
    searchWord(QStringLiteral("sh"), false);
    EXPECT_EQ(resultText(*window), QStringLiteral("\n<1>shop   \nn. 商店\nvi. 购物\n<2>ship   \nn. 船"));
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("单词、解析索引 包含查找 [ sh ] 有 2个 "));

    // A miss clears the result and leaves a one-blank hint.
    searchWord(QStringLiteral("nothing-here"), false);
    EXPECT_EQ(resultText(*window), QString());
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral(" "));

    // The typed blanks stay in the result and the hint, yet banana is found. Its course phonetic
    // "b2'nan2" converts to the same "bE5nBnE" the dictionary holds.
    searchWord(QStringLiteral(" banana "), true);
    EXPECT_EQ(resultText(*window), QStringLiteral(" banana \nn. 香蕉"));
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("单词、解析索引 精确查找 [  banana  ] "));
    EXPECT_EQ(window->phoneticLabel->text(), QStringLiteral("bE5nBnE"));

    // The exact search is case-sensitive: "Banana" misses, showing the word, five blanks and no
    // phonetic.
    searchWord(QStringLiteral("Banana"), true);
    EXPECT_EQ(resultText(*window), QStringLiteral("Banana\n     "));
    EXPECT_EQ(window->phoneticLabel->text(), QString());

    wordlists::HistoryRow& history = *window->wordRow;
    // Four searches, the two misses among them, give four history items.
    EXPECT_EQ(history.history().count(), 4);
    EXPECT_TRUE(history.backButton()->isEnabled());
    // Back steps from "Banana" to " banana " and fills both the word box and the history box.
    history.historyBack();
    EXPECT_EQ(window->wordBox->text(), QStringLiteral(" banana "));
    EXPECT_EQ(window->wordHistoryBox->currentText(), QStringLiteral(" banana "));
    EXPECT_TRUE(history.forwardButton()->isEnabled());
    history.refillList();
    // The list runs newest first, so item 3 is the first search, "sh".
    ASSERT_EQ(history.list()->count(), 4);
    EXPECT_EQ(history.list()->item(0)->text(), QStringLiteral("Banana"));
    history.pickHistoryItem(3);
    EXPECT_EQ(window->wordBox->text(), QStringLiteral("sh"));
}

// The dictionary stores the hyphen of a headword as U+2010, which fonts for Chinese draw as wide as a Chinese
// character: the window shows it as "-", and a typed "-" finds it, in the searches and in the lookup.
TEST_F(WordListWindowTest, StoredHyphensShowAndAreFoundAsTypedHyphens)
{
    // The dictionary is rewritten and the window rebuilt, since the file is read when the window
    // is built.
    folder.write(
        QStringLiteral("easydic2.txt"),
        {DataFolder::dictLine(QStringLiteral("self\u2010esteem"), QStringLiteral("2]n. 自尊3[self is5ti:m")),
         DataFolder::dictLine(QStringLiteral("mother\u2010in\u2010law"), QStringLiteral("2]n. 岳母3[5mVTEr")),
         DataFolder::dictLine(QStringLiteral("mother"), QStringLiteral("2]n. 母亲3[5mVTE"))});
    window.reset();
    window = std::make_unique<wordlists::WordListWindow>();
    waitForCourse();
    pickCourse(wordlists::kCombinedCourse);

    // A typed "-" matches the stored U+2010, and the result shows "-".
    searchWord(QStringLiteral("mother-in"), false);
    EXPECT_EQ(resultText(*window), QStringLiteral("\n<1>mother-in-law   \nn. 岳母"));
    searchWord(QStringLiteral("self-esteem"), true);
    EXPECT_EQ(resultText(*window), QStringLiteral("self-esteem\nn. 自尊"));
    EXPECT_EQ(window->phoneticLabel->text(), QStringLiteral("self is5ti:m"));

    window->wordBox->setText(QStringLiteral("mother-in-law"));
    // The lookup puts the dictionary explanation in the hint label.
    window->lookUpCurrentWord();
    EXPECT_EQ(window->phoneticHintLabel->text(), QStringLiteral("n. 岳母"));
}

TEST_F(WordListWindowTest, PhoneticSearchesConvertTheQueryToTheBanksForm)
{
    // A one-character query is neither searched nor kept in the history.
    searchPhonetic(QStringLiteral("F"), false); // one character: no search
    EXPECT_EQ(window->phoneticRow->history().count(), 0);

    // Font "Fi" becomes storage "6i", found in ship's "6ip" but not in shop's "60p"; the box keeps
    // the font form.
    searchPhonetic(QStringLiteral("Fi"), false); // font "Fi" is storage "6i"
    EXPECT_EQ(resultText(*window), QStringLiteral("\n<1>ship\nn. 船"));
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("音标索引 包含音标查找有 1个 "));
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("Fi"));

    searchPhonetic(QStringLiteral("FCp"), true);
    EXPECT_EQ(resultText(*window), QStringLiteral("<1>shop\nn. 商店\nvi. 购物\n"));
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("音标索引 精确查找有1个 "));

    // A search with no hits is still recorded, and the history runs newest first.
    searchPhonetic(QStringLiteral("zzz"), true);
    EXPECT_EQ(window->hintLabel->text(), QStringLiteral("音标索引 精确查找有0个 "));
    EXPECT_EQ(window->phoneticRow->history().listItems(),
              (QStringList{QStringLiteral("zzz"), QStringLiteral("FCp"), QStringLiteral("Fi")}));
}

TEST_F(WordListWindowTest, PhoneticInputAidsFillTheQueryBox)
{
    window->phoneticBox->setEditText(QString());
    // Keys typed into the line edit run the shortcuts: "g" shows "^" and "8" shows "A".
    QTest::keyClicks(window->phoneticBox->lineEdit(), QStringLiteral("g"));
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("^"));
    QTest::keyClicks(window->phoneticBox->lineEdit(), QStringLiteral("8"));
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("^A"));

    window->phoneticBox->setEditText(QString());
    window->appendSymbol(QStringLiteral("au"));
    // A blank symbol adds nothing, and the caret stays at the end of "au".
    window->appendSymbol(QStringLiteral(" "));
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("au"));
    EXPECT_EQ(window->phoneticBox->lineEdit()->cursorPosition(), 2);

    // A symbol selected in a list (a double click selects it) joins the query when the button comes up.
    window->phoneticBox->setEditText(QStringLiteral("k"));
    // The "au" row starts just after its line break; the next lines select its two letters.
    const int auLine = int(window->vowelList->toPlainText().indexOf(QStringLiteral("\nau"))) + 1;
    QTextCursor symbol = window->vowelList->textCursor();
    symbol.setPosition(auLine);
    symbol.setPosition(auLine + 2, QTextCursor::KeepAnchor);
    window->vowelList->setTextCursor(symbol);
    // Releasing the button with a selection appends it to the query.
    QTest::mouseRelease(window->vowelList->viewport(), Qt::LeftButton);
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("kau"));
    symbol.clearSelection();
    window->vowelList->setTextCursor(symbol);
    QTest::mouseRelease(window->vowelList->viewport(), Qt::LeftButton);
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("kau"))
        << "a click without a selection adds nothing";

    window->togglePhoneticPanel();
    EXPECT_FALSE(window->phoneticPanel->isHidden());
    window->togglePhoneticPanel();
    EXPECT_TRUE(window->phoneticPanel->isHidden());

    // The caption shows storage "5'." in font form, and a click on the label copies that text into
    // the query.
    window->setPhoneticCaption(QStringLiteral("5'."));
    EXPECT_EQ(window->phoneticLabel->text(), QStringLiteral("T57"));
    QTest::mouseClick(window->phoneticLabel, Qt::LeftButton);
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("T57"));
}

// A keyboard sends its keys to the focus widget, which for the phonetic box is the combo box, not its line
// edit.
TEST_F(WordListWindowTest, TypingShortcutsFireForKeysSentWhereTheKeyboardSendsThem)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->phoneticBox->setEditText(QString());
    QTest::mouseClick(window->phoneticBox->lineEdit(), Qt::LeftButton);
    QWidget* focused = QApplication::focusWidget();
    // The click leaves the focus on the combo box, not on its line edit.
    ASSERT_EQ(focused, window->phoneticBox);
    // Each key sent through the combo box is still converted, and the caret ends after all seven.
    QTest::keyClicks(focused, QStringLiteral("g8o3026"));
    EXPECT_EQ(window->phoneticBox->currentText(), QStringLiteral("^ACVWET"));
    EXPECT_EQ(window->phoneticBox->lineEdit()->cursorPosition(), 7);
}

TEST_F(WordListWindowTest, ClickingAWordInTheResultLooksItUpAndSpeaksIt)
{
    // The fake button records the argument of each speak call.
    platform::ButtonCall speaker(QStringLiteral("speakWordButton"));
    QStringList spoken;
    speaker.setHandler([&] { spoken << speaker.argument(); });
    // Speech goes through this link, and only while the reader is flagged as loaded.
    platform::program::englishReaderLoaded = true;
    wordlists::wordListLinks.englishSpeaker = [&] { return &speaker; };

    searchWord(QStringLiteral("an"), false);
    const QString text = resultText(*window);
    // The caret sits after "ban", inside banana.
    const int inBanana = int(text.indexOf(QStringLiteral("banana"))) + 3;
    window->resultBox->setCaret(inBanana);
    // A click looks the word up, fills the word box and labels from the dictionary, speaks it once
    // and marks it green.
    window->resultBoxClicked();
    EXPECT_EQ(window->wordBox->text(), QStringLiteral("banana"));
    EXPECT_EQ(window->phoneticHintLabel->text(), QStringLiteral("n. 香蕉"));
    EXPECT_EQ(window->phoneticLabel->text(), QStringLiteral("bE5nBnE"))
        << "the dictionary's font form, unconverted";
    EXPECT_EQ(spoken, QStringList{QStringLiteral("banana")});
    EXPECT_EQ(window->resultBox->colourAt(inBanana), QColor(0, 192, 0));
    EXPECT_FALSE(window->resultBox->hasSelection()) << "the marked word is not left selected";

    // The colouring box shows the word with its syllable starts orange.
    const QTextDocument* colouring = window->colouringBox->document();
    EXPECT_EQ(colouring->toPlainText(), QStringLiteral("banana"));
    for (int i = 0; i < 6; ++i) {
        QTextCursor at(const_cast<QTextDocument*>(colouring));
        // A cursor's charFormat is that of the character before it, so position i + 1 reads
        // character i.
        at.setPosition(i + 1);
        EXPECT_EQ(at.charFormat().foreground().color(),
                  i % 2 == 0 ? QColor(255, 128, 0) : QColor(128, 128, 255))
            << i;
    }

    // Digits and Chinese are not spoken.
    window->wordBox->setText(QStringLiteral("香蕉"));
    window->speakCurrentWord();
    EXPECT_EQ(spoken.size(), 1);
    // The flag is global, so it is reset for later tests.
    platform::program::englishReaderLoaded = false;
}

// The learner types into the result box as into any text box, and the box's change rule weighs what it
// holds then: pasting 80,000 letters makes it a large result, undoing the paste a small one again.
TEST_F(WordListWindowTest, TypingIntoTheResultBoxRunsItsChangeRule)
{
    searchWord(QStringLiteral("an"), false);
    const QString listed = resultText(*window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resultBox->setFocus();
    // Ctrl+End puts the caret after the listing before typing.
    QTest::keyClick(window->resultBox, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window->resultBox, QStringLiteral(" ok"));
    EXPECT_EQ(resultText(*window), listed + QStringLiteral(" ok"));
    // After typing, the box is still small and the hint is a single blank.
    EXPECT_EQ(window->phoneticHintLabel->text(), QStringLiteral(" "));

    // 80000 pasted letters take the box above 80000 characters.
    QApplication::clipboard()->setText(QString(80000, u'a'));
    QTest::keyClick(window->resultBox, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->phoneticHintLabel->text(), QStringLiteral("查中查：字符数大于8万请直接选中 查找对象"));
    // Undo takes the paste back out, so the box is small again and holds the typed text.
    QTest::keyClick(window->resultBox, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->phoneticHintLabel->text(), QStringLiteral(" "));
    EXPECT_EQ(resultText(*window), listed + QStringLiteral(" ok"));
}

TEST_F(WordListWindowTest, DictionaryButtonTogglesTheDictionaryWindow)
{
    QStringList calls;
    // Both links are replaced by recorders; show receives a point and the current word.
    wordlists::wordListLinks.showDictionary = [&](QPoint, const QString& word) {
        calls << QStringLiteral("show ") + word;
    };
    wordlists::wordListLinks.hideDictionary = [&] { calls << QStringLiteral("hide"); };
    // The first toggle shows the dictionary with "shop" and sets the flag; the second hides it and
    // clears the flag.
    window->toggleDictionary();
    EXPECT_TRUE(platform::program::dictOpenedFromWordList);
    window->toggleDictionary();
    EXPECT_FALSE(platform::program::dictOpenedFromWordList);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("show shop"), QStringLiteral("hide")}));
}

} // namespace
