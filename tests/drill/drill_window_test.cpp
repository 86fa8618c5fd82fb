// The drill window over a program folder of real code page 936 files: its load with the default course,
// answers by button and by key, the views of the lower box, the course choice, the start position, the fresh
// start, the save question and the resume of the study record, speaking and the lower box's lookups.

#include "controls/picture_button.h"
#include "controls/tool_window_frame.h"
#include "drill/course_words.h"
#include "drill/drill_look.h"
#include "drill/drill_window.h"
#include "drill/speed_panel.h"
#include "drill/study_record.h"
#include "pipe_watch.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "tests/platform/small_disk.h"
#include "tests/wordlists/word_bank_fixture.h"

#include "build_paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace
{

// Drives a drill window built over a program folder that the fixture fills with three code page
// 936 course files, an empty combined bank, a small dictionary and one example sentence, then
// points the program's folder setting at it. The fake speaker records every word the window
// speaks, and the save question and the learner messages are replaced by hooks that count and
// collect, so no dialog blocks. Tests press buttons, call the window's slots or send keys and
// mouse events, then check the labels, drillState() and which record files exist. The recovery
// tests leave a save cut short, either by writing its files by hand or by running a saver process
// that crashes at a named point. They then expect the resume to say what it found and what it did.
const QString kCourse = QStringLiteral("《高考英语词汇手册》(2009)高中");
const QString kJunior = QStringLiteral("初中英语词汇");
// A course of one word; the course choice refuses it and keeps the course already loaded.
const QString kOneLine = QStringLiteral("一行词库");
// The default course's words in file order: number 5 is banana and number 7 is apple, which the
// start-position test relies on, and eight words give the range label "1 至 8".
const QStringList kWords{QStringLiteral("shop"),  QStringLiteral("ship"),   QStringLiteral("big"),
                         QStringLiteral("cat"),   QStringLiteral("banana"), QStringLiteral("pen"),
                         QStringLiteral("apple"), QStringLiteral("desk")};

// The text of a box that shows in the clicked word's colour.
QString colouredText(const QTextEdit* box)
{
    QString coloured;
    // Every block and every fragment is visited, so a coloured run split over several fragments
    // still comes back whole; the result is empty when nothing carries the clicked colour.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            if (part.fragment().charFormat().foreground().color() == drill::look::kClickedWordColour)
                coloured += part.fragment().text();
        }
    }
    return coloured;
}

// Each test gets its own DataFolder, its own fake speaker and a window that has finished reading
// the default course.
class DrillWindowTest : public ::testing::Test
{
  protected:
    // The order matters: every file and the program folder setting must stand before makeWindow,
    // because the window's load reads them and makeWindow waits for that load to end.
    void SetUp() override
    {
        // The catalogue is read from codText, one course per .txt file.
        QDir().mkpath(folder.file(QStringLiteral("codText")));
        QStringList lines;
        // Each explanation holds two senses split by "]]", which the answer test expects to see as
        // two lines in the explanation box.
        for (const QString& word : kWords)
            lines << courseLine(word,
                                QStringLiteral("2]n. ") + word + QStringLiteral("的解释]]第二义3[") + word);
        folder.write(QStringLiteral("codText/") + kCourse + QStringLiteral(".txt"), lines);
        folder.write(QStringLiteral("codText/") + kJunior + QStringLiteral(".txt"),
                     {courseLine(QStringLiteral("red"), QStringLiteral("2]adj. 红的3[red")),
                      courseLine(QStringLiteral("blue"), QStringLiteral("2]adj. 蓝的3[blu:"))});
        folder.write(QStringLiteral("codText/") + kOneLine + QStringLiteral(".txt"),
                     {courseLine(QStringLiteral("one"), QStringLiteral("2]num. 一3[wVn"))});
        // The combined bank is written empty, so the first test can check that the catalogue
        // leaves it out and lists 3 courses, not 4.
        folder.write(QStringLiteral("codText/Orvanne词库(综合全部).txt"), {});
        // Entries for shop, well and known: the three words the example lookups click.
        folder.write(
            QStringLiteral("easydic2.txt"),
            {DataFolder::dictLine(QStringLiteral("shop"), QStringLiteral("2]n. 商店]]vi. 购物3[FCp")),
             DataFolder::dictLine(QStringLiteral("well"), QStringLiteral("2]adv. 好3[wel")),
             DataFolder::dictLine(QStringLiteral("known"), QStringLiteral("2]adj. 知名的3[nEJn"))});
        // The one example sentence belongs to shop and holds "well-known", so a hyphenated word
        // can be clicked in the examples view.
        folder.write(QStringLiteral("SenTence.txt"),
                     {DataFolder::sentenceLine(QStringLiteral("shop"),
                                               QStringLiteral("A well-known shop.<br>商店很有名。<br>"))});
        QFile::copy(build_paths::programFolder() + QStringLiteral("/Orvanne.ttf"),
                    folder.file(QStringLiteral("Orvanne.ttf")));
        // TearDown puts both settings back, so no test sees another test's folder.
        platform::program::appFolder = folder.path();
        platform::program::englishReaderLoaded = true;
        // Each call to the fake speaker appends its argument, so spoken holds every word spoken,
        // in order.
        speaker.setHandler([this] { spoken << speaker.argument(); });
        drill::drillLinks.englishSpeaker = [this] { return &speaker; };
        window = makeWindow();
    }
    void TearDown() override
    {
        // The window goes first, while drillLinks still point at this fixture's speaker; clearing
        // the links first would leave the window with no speaker for anything it does while it is
        // destroyed.
        window.reset();
        drill::drillLinks = {};
        platform::program::appFolder.clear();
        platform::program::englishReaderLoaded = false;
    }

    // The hooks replace the modal question and the message box: questions counts how often saving
    // was asked, answerYes chooses the reply and told collects each message.
    std::unique_ptr<drill::DrillWindow> makeWindow()
    {
        auto created = std::make_unique<drill::DrillWindow>();
        created->askSaveQuestion = [this] {
            ++questions;
            return answerYes;
        };
        created->tellLearner = [this](const QString& text) { told << text; };
        // A window is only handed out once its course is loaded, so the card and the labels are
        // final when the test reads them.
        waitForCourse(*created);
        return created;
    }

    // The course and the dictionary are read off the window's thread: the drill starts on the course once it
    // has been read.
    static void waitForCourse(const drill::DrillWindow& drill)
    {
        // A load that takes longer than 30 seconds fails the test but does not stop it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !drill.readingFiles(); }, 30000));
    }

    QString card() const { return window->cardBox->toPlainText(); }
    // Deletes the .bak copy of each of the four record files, so a damaged record has no backup to
    // fall back on.
    void removeBackup()
    {
        for (const QString& name : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                    QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")})
            ASSERT_TRUE(QFile::remove(folder.file(name + QStringLiteral(".bak"))));
    }
    // The focus is set first so the key reaches the widget whose key handling is under test, not
    // whichever widget held the focus.
    void typeKey(QWidget* into, Qt::Key key)
    {
        into->setFocus();
        QTest::keyClick(into, key);
    }

    DataFolder folder;
    // Both this and told, questions and answerYes live in the fixture, so they carry over when a
    // test replaces window with makeWindow.
    platform::ButtonCall speaker{QStringLiteral("speakWordButton")};
    QStringList spoken;
    QStringList told;
    int questions = 0;
    bool answerYes = true;
    std::unique_ptr<drill::DrillWindow> window;
};

TEST_F(DrillWindowTest, LoadsTheCatalogueWithoutTheCombinedBankAndDrillsTheDefaultCourse)
{
    QStringList items;
    for (int i = 0; i < window->courseBox->count(); ++i)
        items << window->courseBox->itemText(i);
    // Three courses are written besides the combined bank, so 3 items means the combined bank was
    // left out.
    EXPECT_EQ(items.size(), 3);
    EXPECT_TRUE(items.contains(kCourse) && items.contains(kJunior) && items.contains(kOneLine));
    EXPECT_EQ(window->courseNameLabel->text(), kCourse);
    // The card starts on the default course's first word, and the range covers all eight words.
    EXPECT_EQ(card(), QStringLiteral("shop"));
    EXPECT_EQ(window->startRangeLabel->text(), QStringLiteral("设置范围 1 至 8"));
    EXPECT_EQ(window->startNumberBox->text(), QStringLiteral("1"));
    // The default course's load speaks nothing.
    EXPECT_TRUE(spoken.isEmpty());
    // The load also sets the second of the splash's ready flags.
    EXPECT_TRUE(platform::program::splashReadyFlags[1]);
}

TEST_F(DrillWindowTest, ButtonsAndKeysAnswerAndTheLabelsFollow)
{
    // The first press shows the explanation and turns the known button into a confirm button; it
    // does not yet count as an answer.
    window->knownButton->clicked();
    EXPECT_EQ(window->knownButton->caption(), QStringLiteral("  确认"));
    // The explanation is the text between "2]" and "3[", with "]]" shown as a line break.
    EXPECT_EQ(window->explanationBox->toPlainText(), QStringLiteral("n. shop的解释\n第二义"));
    typeKey(window->cardBox, Qt::Key_V); // confirm: shop known at first sight, mastered
    // Known at first sight counts as right: 1 of 1, and shop counts as mastered at 100 %
    // efficiency.
    EXPECT_EQ(window->accuracyLabel->text(), QStringLiteral("准确率: 1/1"));
    EXPECT_EQ(window->masteredLabel->text(), QStringLiteral("已经掌握:1 个  记忆效率:100 %"));
    EXPECT_EQ(card(), QStringLiteral("ship"));
    // Unmuted, the next card, ship, is spoken as it is shown.
    EXPECT_EQ(spoken.value(spoken.size() - 1), QStringLiteral("ship"));

    typeKey(window->cardBox, Qt::Key_N); // ship unfamiliar
    // An unfamiliar word hides the known button, and the unfamiliar button becomes "下一个" until it
    // is pressed.
    EXPECT_TRUE(window->knownButton->isHidden());
    EXPECT_EQ(window->unfamiliarButton->caption(), QStringLiteral("  下一个"));
    EXPECT_EQ(window->accuracyLabel->text(), QStringLiteral("准确率: 1/2"));
    // The key goes to the unfamiliar button, and V still acts on it while the known button is
    // hidden.
    typeKey(window->unfamiliarButton, Qt::Key_V); // V presses "下一个" while the known button is hidden
    EXPECT_FALSE(window->knownButton->isHidden());
    EXPECT_EQ(card(), QStringLiteral("big"));
    // One mastered word out of two answered gives 50%.
    EXPECT_EQ(window->masteredLabel->text(), QStringLiteral("已经掌握:1 个  记忆效率:50%"));
    // The curve starts with an empty entry, then holds one mark per answer: "-" for shop known,
    // "^" for ship unfamiliar.
    EXPECT_EQ(window->drillState().curve, (QStringList{QString(), QStringLiteral("-"), QStringLiteral("^")}));
}

TEST_F(DrillWindowTest, VAndNTypedIntoTextBoxesAreLettersNotAnswers)
{
    // The settings panel is opened so that its two line edits are shown and can take the keys.
    window->toggleSettingsPanel();
    const struct {
        QLineEdit* box;
        Qt::Key key;
        QString typed;
    } cases[] = {{window->startWordBox, Qt::Key_V, QStringLiteral("v")},
                 {window->startNumberBox, Qt::Key_N, QStringLiteral("n")}};
    // Each box is cleared first, so its text afterwards is just the one typed letter.
    for (const auto& c : cases) {
        c.box->clear();
        typeKey(c.box, c.key);
        EXPECT_EQ(c.box->text(), c.typed);
    }
    // No answer was taken: no curve entry, nothing to save, and the known button still shows its
    // own caption, not the confirm caption.
    EXPECT_EQ(window->drillState().curveCount(), 0);
    EXPECT_FALSE(window->drillState().recordDirty);
    EXPECT_EQ(window->knownButton->hostText, QStringLiteral("熟词"));
}

TEST_F(DrillWindowTest, ViewsShowTheListsAndTheCurve)
{
    // Two calls to answerKnown are one answer: the first shows the explanation, the second
    // confirms.
    window->answerKnown();
    window->answerKnown();      // shop known
    window->answerUnfamiliar(); // ship unfamiliar
    window->curveOption->click();
    // The curve's entries are joined by spaces, and the empty first entry gives the leading space.
    EXPECT_EQ(window->lowerBox->toPlainText(), QStringLiteral(" - ^"));
    // While the known button is hidden, answerUnfamiliar only moves on to the next card.
    window->answerUnfamiliar(); // 下一个
    window->answerUnfamiliar(); // big unfamiliar: the curve view follows
    EXPECT_EQ(window->lowerBox->toPlainText(), QStringLiteral(" - ^ ^"));
    window->knownWordsOption->click();
    // The view options act as one group: choosing one unchecks the curve.
    EXPECT_FALSE(window->curveOption->isChecked());
    // A list view shows a header with the count, a blank line, then one word per line.
    EXPECT_EQ(window->lowerBox->toPlainText(), QStringLiteral("熟词 1 个\n\nshop"));
    window->unfamiliarWordsOption->click();
    EXPECT_EQ(window->lowerBox->toPlainText(), QStringLiteral("生词 2 个\n\nship\nbig"));
}

// A view that is written again, by an answer or by the resume, hands the focus to the collapse button.
TEST_F(DrillWindowTest, FocusGoesToTheCollapseButtonAfterARefreshAndAResume)
{
    // The window must be active, or QApplication::focusWidget() would not report the focus being
    // set.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->knownWordsOption->click();
    window->cardBox->setFocus();
    window->answerKnown();
    window->answerKnown(); // shop known at first sight: the known view is written again
    EXPECT_EQ(QApplication::focusWidget(), window->collapseButton);

    window->cardBox->setFocus();
    window->answerUnfamiliar(); // ship unfamiliar: the known view stays as it is, and so does the focus
    EXPECT_EQ(QApplication::focusWidget(), window->cardBox);

    // The first resume finds no record and saves one; the second one below reads it back.
    window->resumeStudyRecord(); // no record yet: this one is saved
    window->cardBox->setFocus();
    window->resumeStudyRecord();
    // Both resumes must pass without a message to the learner; any message is printed if one came.
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_EQ(QApplication::focusWidget(), window->collapseButton);
}

TEST_F(DrillWindowTest, CloseAsksOnceAndSavesTheRecordThatAFreshWindowResumes)
{
    // Shop is known, which leaves ship unfamiliar as the only unsaved change besides the mute box.
    window->answerKnown();
    window->answerKnown();      // shop known, mastered
    window->answerUnfamiliar(); // ship unfamiliar: the known button hides
    window->muteBox->setChecked(true);
    window->close(); // the window manager's close takes the close button's way
    // Closing asks about the unsaved answers once, and the yes reply saves them.
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(window->isVisible());
    // Nothing has changed since the save, so closing again asks nothing.
    window->closeDrill(); // no answer since: no question
    EXPECT_EQ(questions, 1);
    // All means every file of the record now exists in the program folder.
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::All);
    const drill::DrillState saved = window->drillState();

    window = makeWindow();
    // A new window does not resume by itself: it starts again on shop.
    EXPECT_EQ(card(), QStringLiteral("shop"));
    window->resumeStudyRecord();
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_EQ(window->drillState().slotWords, saved.slotWords);
    EXPECT_EQ(window->drillState().slotStages, saved.slotStages);
    EXPECT_EQ(window->drillState().cardSlot, saved.cardSlot);
    // The first entries are left out: after a save, the first entry of a list holds the file's
    // header line, which the list-view test shows and a resume does not bring back.
    EXPECT_EQ(window->drillState().curve.mid(1), saved.curve.mid(1));
    EXPECT_EQ(window->drillState().unfamiliarWords.mid(1), QStringList{QStringLiteral("ship")});
    EXPECT_EQ(card(), QStringLiteral("ship"));
    EXPECT_TRUE(window->knownButton->isHidden());
    // After a resume the unfamiliar button shows "生词", not "下一个", although the known button stays
    // hidden.
    EXPECT_EQ(window->unfamiliarButton->caption(), QStringLiteral("  生词"));
    EXPECT_TRUE(window->muteBox->isChecked());
    EXPECT_EQ(window->accuracyLabel->text(), QStringLiteral("准确率: 1/2"));
    EXPECT_EQ(window->masteredLabel->text(), QStringLiteral("已经掌握:1 个  记忆效率:50%"));
    // The state just read matches the saved record, so it counts as saved.
    EXPECT_FALSE(window->drillState().recordDirty);
}

TEST_F(DrillWindowTest, AnsweringNoKeepsTheAnswersForTheSession)
{
    // The save question will be answered no.
    answerYes = false;
    window->answerUnfamiliar();
    window->closeDrill();
    EXPECT_EQ(questions, 1);
    // Nothing is written, but the unfamiliar answer stays for the rest of the session.
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::None);
    EXPECT_EQ(window->drillState().unfamiliarCount(), 1);
    // Once the question has been answered, the exit question does not come again for the same
    // answers.
    window->askToSaveBeforeExit(); // the question was answered: the exit asks nothing more
    EXPECT_EQ(questions, 1);
}

TEST_F(DrillWindowTest, ExitAsksAboutUnsavedAnswersAndSaves)
{
    window->answerUnfamiliar();
    // The exit path asks like the close path and, on yes, saves the whole record.
    window->askToSaveBeforeExit();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::All);
}

TEST_F(DrillWindowTest, ResumeWithoutARecordWritesOneAndADamagedRecordChangesNothing)
{
    window->answerUnfamiliar();
    // With no record to read, the resume saves the current state as a new record.
    window->resumeStudyRecord();
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::All);

    removeBackup(); // nothing to fall back on
    // A record file of one line that holds no usable record.
    folder.writeBytes(QStringLiteral("Error.txt"), "YBsan=9\r\n");
    // Shop was marked unfamiliar above, so this call only moves the card on to ship.
    window->answerUnfamiliar(); // 下一个
    const drill::DrillState before = window->drillState();
    window->resumeStudyRecord();
    // The damaged record gives exactly one message, and the slots, the card slot and the card stay
    // as they were.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(window->drillState().slotWords, before.slotWords);
    EXPECT_EQ(window->drillState().cardSlot, before.cardSlot);
    EXPECT_EQ(card(), QStringLiteral("ship"));
}

// The drill finds the next line with a headword from what the load noted, as a scan of the words would:
// lines without "2]", with a blank headword or empty, on both sides of every 64-line step.
TEST(CourseWords, TheNextWordLineIsTheOneAScanOfTheWordsFinds)
{
    DataFolder folder;
    QStringList lines;
    // Headword lines stand at 1, 63, 64 and 65 around the first 64-line step, at 128 and at 190.
    // Every other line is a blank headword with "2]", a line without the marker, or an empty line,
    // in turn by k modulo 3.
    for (int k = 1; k <= 200; ++k) {
        if (k == 1 || k == 63 || k == 64 || k == 65 || k == 128 || k == 190)
            lines << courseLine(QStringLiteral("w%1").arg(k), QStringLiteral("2]x3[y"));
        else if (k % 3 == 0)
            lines << QStringLiteral("  2]blank headword3[y");
        else if (k % 3 == 1)
            lines << QStringLiteral("no marker");
        else
            lines << QString();
    }
    // A last line with "2]" and a blank headword makes 201 lines, the last of which holds no word.
    lines << QStringLiteral("  2]x3[y");
    folder.write(QStringLiteral("course.txt"), lines);
    drill::CourseWords words;
    ASSERT_TRUE(words.load(folder.file(QStringLiteral("course.txt")), folder.path()));
    ASSERT_EQ(words.lineCount(), 201);
    // Each position from 0 to two past the last line is checked against the base class's plain
    // scan, including positions after the end of the course.
    for (int k = 0; k <= words.lineCount() + 2; ++k)
        EXPECT_EQ(words.nextWordLine(k), words.DrillCourse::nextWordLine(k)) << k;
    EXPECT_EQ(words.nextWordLine(2), 63);
    EXPECT_EQ(words.nextWordLine(191), 202);
}

TEST_F(DrillWindowTest, CourseChoiceLoadsOrKeepsTheCourseAndKeepsTheStatistics)
{
    // The junior course again, saved by an editor that ends its lines in CR alone.
    const QString crOnly = QStringLiteral("CR词库");
    // Each line ends in "\r" inside its own text, so the file's only line ends are the carriage
    // returns; encodeCp936 returns an optional, and the test takes its value.
    folder.writeBytes(
        QStringLiteral("codText/") + crOnly + QStringLiteral(".txt"),
        platform::encodeCp936(courseLine(QStringLiteral("red"), QStringLiteral("2]adj. 红的3[red\r")) +
                              courseLine(QStringLiteral("blue"), QStringLiteral("2]adj. 蓝的3[blu:\r")))
            .value());
    // One unfamiliar answer before the choices, to show that the statistics outlive every course
    // change.
    window->answerUnfamiliar();
    const struct {
        QString course;
        bool loads;
    } cases[] = {{kOneLine, false}, {QStringLiteral("已删除的课程"), false}, {crOnly, true}, {kJunior, true}};
    for (const auto& c : cases) {
        told.clear();
        // A course missing from the box is added, as if its file had appeared or vanished after
        // the catalogue was read.
        if (window->courseBox->findText(c.course) < 0)
            window->courseBox->addItem(c.course); // a course written or removed since the catalogue was read
        window->courseBox->setCurrentIndex(window->courseBox->findText(c.course));
        window->chooseCourse();
        waitForCourse(*window);
        // A refused choice keeps the default course loaded and puts the box back on its name.
        const QString expectedCourse = c.loads ? c.course : kCourse;
        EXPECT_EQ(window->courseNameLabel->text(), expectedCourse) << c.course.toStdString();
        EXPECT_EQ(window->courseBox->currentText(), expectedCourse) << c.course.toStdString();
        EXPECT_EQ(told.size(), c.loads ? 0 : 1) << c.course.toStdString();
        EXPECT_EQ(card(), c.loads ? QStringLiteral("red") : QStringLiteral("shop")) << c.course.toStdString();
        EXPECT_EQ(window->course().lineCount(), c.loads ? 2 : 8) << c.course.toStdString();
    }
    // A two-word course leaves its third slot exhausted.
    EXPECT_EQ(window->drillState().slotWords[3], QStringLiteral("-"));
    EXPECT_EQ(window->drillState().unfamiliarCount(), 1);
    // The answer given before the changes still counts: 0 right of 1.
    EXPECT_EQ(window->accuracyLabel->text(), QStringLiteral("准确率: 0/1"));
}

TEST_F(DrillWindowTest, PickerChoosesACourseByCategory)
{
    window->toggleSettingsPanel();
    window->togglePicker();
    EXPECT_TRUE(window->coursePicker->isVisible());
    QListWidget* categories = window->pickerCategoryList;
    int junior = -1;
    // Each category is opened by emitting the list's itemClicked signal, until one of them lists
    // the junior course.
    for (int row = 0; row < categories->count() && junior < 0; ++row) {
        window->pickerCategoryList->itemClicked(categories->item(row));
        for (int item = 0; item < window->pickerCourseList->count(); ++item) {
            if (window->pickerCourseList->item(item)->text().contains(kJunior))
                junior = item;
        }
    }
    ASSERT_GE(junior, 0);
    window->pickerCourseList->itemClicked(window->pickerCourseList->item(junior));
    window->pickerOk();
    waitForCourse(*window);
    // OK closes the picker and loads the course highlighted.
    EXPECT_FALSE(window->coursePicker->isVisible());
    EXPECT_EQ(window->courseNameLabel->text(), kJunior);
    EXPECT_EQ(card(), QStringLiteral("red"));
}

// The settings panel's course box shows the longest course name whole.
TEST_F(DrillWindowTest, TheCourseBoxShowsTheWholeCourseName)
{
    // The edit field's rectangle comes from the style, which is what is left of the box once its
    // frame and arrow are taken off.
    QStyleOptionComboBox option;
    option.initFrom(window->courseBox);
    const QRect field = window->courseBox->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, window->courseBox);
    EXPECT_EQ(window->courseBox->currentText(), kCourse);
    // The name fits when its advance in the box's font is no wider than that field.
    EXPECT_LE(window->courseBox->fontMetrics().horizontalAdvance(kCourse), field.width());
}

// The arrow keys move the choice as a click does: OK loads the course highlighted, not the one clicked
// before.
TEST_F(DrillWindowTest, PickerFollowsTheKeyboard)
{
    window->toggleSettingsPanel();
    window->togglePicker();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->pickerCategoryList->itemClicked(window->pickerCategoryList->item(3)); // 高中英语
    window->pickerCourseList->itemClicked(window->pickerCourseList->item(1));
    // The OK button's text shows the course that OK would load.
    ASSERT_EQ(window->pickerOkButton->hostText, kCourse);

    window->pickerCategoryList->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // 初中英语
    window->pickerCourseList->setFocus();
    // The course list starts on a blank item, so one press of Down lands on the category's first
    // course.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the blank item leads to the first course
    EXPECT_EQ(window->pickerOkButton->hostText, kJunior);
    window->pickerOk();
    waitForCourse(*window);
    EXPECT_EQ(window->courseNameLabel->text(), kJunior);
    EXPECT_EQ(card(), QStringLiteral("red"));
}

TEST_F(DrillWindowTest, StartPositionByNumberOrWord)
{
    window->answerUnfamiliar();
    // Typing a number fills in the word box at once: number 5 is banana.
    window->startNumberBox->setText(QStringLiteral("5"));
    EXPECT_EQ(window->startWordBox->text(), QStringLiteral("banana"));
    window->applyStartNumber();
    EXPECT_EQ(card(), QStringLiteral("banana"));
    // The card becomes word 5, and the next slot takes the course word after it, pen.
    EXPECT_EQ(window->drillState().slotWords[2], QStringLiteral("pen"));
    EXPECT_EQ(window->drillState().unfamiliarCount(), 1);
    // The unfamiliar answer from before stays counted, and the button goes back to "生词" because
    // the new card has not been answered.
    EXPECT_EQ(window->unfamiliarButton->caption(), QStringLiteral("  生词"));

    window->startWordBox->setText(QStringLiteral("apple"));
    // Typing a word fills in its number: apple is number 7.
    EXPECT_EQ(window->startNumberBox->text(), QStringLiteral("7"));
    window->startWordBox->setText(QStringLiteral("zebra")); // not in the course: the number stays
    EXPECT_EQ(window->startNumberBox->text(), QStringLiteral("7"));
    // The last words of the course: the slots past its end are exhausted.
    window->applyStartNumber();
    EXPECT_EQ(window->drillState().slotWords[3], QStringLiteral("-"));
    // Zero, an empty box, letters and 9, one past the eight words, are all refused and leave the
    // card on apple.
    for (const QString& invalid :
         {QStringLiteral("0"), QString(), QStringLiteral("abc"), QStringLiteral("9")}) {
        window->startNumberBox->setText(invalid);
        window->applyStartNumber();
        EXPECT_EQ(card(), QStringLiteral("apple")) << invalid.toStdString();
    }
}

TEST_F(DrillWindowTest, FreshStartEmptiesTheListsButKeepsTheLabels)
{
    window->answerKnown();
    window->answerKnown();
    // Start afresh goes back to the first word and empties the known list and the curve.
    window->startAfresh();
    EXPECT_EQ(card(), QStringLiteral("shop"));
    EXPECT_EQ(window->drillState().knownCount(), 0);
    EXPECT_EQ(window->drillState().curveCount(), 0);
    // The accuracy label keeps its text until the next answer, which counts from zero: 0 of 1.
    EXPECT_EQ(window->accuracyLabel->text(), QStringLiteral("准确率: 1/1"));
    window->answerUnfamiliar();
    EXPECT_EQ(window->accuracyLabel->text(), QStringLiteral("准确率: 0/1"));
}

TEST_F(DrillWindowTest, LowerAreaTogglesAndTheSettingsPanelExpandsIt)
{
    const int full = window->height();
    // The window starts with the lower box shown, so the first toggle keeps the full height and
    // shows the view options.
    window->toggleLowerArea();
    EXPECT_EQ(window->height(), full);
    EXPECT_TRUE(window->viewOptions->isVisible());
    window->toggleLowerArea();
    // The second toggle hides the lower box and the window shrinks.
    EXPECT_LT(window->height(), full);
    EXPECT_FALSE(window->lowerBox->isVisible());
    // Opening the settings panel brings back the full height.
    window->toggleSettingsPanel();
    EXPECT_EQ(window->height(), full);
    EXPECT_TRUE(window->settingsPanel->isVisible());
    window->togglePicker();
    // Closing the settings panel also closes the course picker that was opened inside it.
    window->toggleSettingsPanel();
    EXPECT_FALSE(window->settingsPanel->isVisible());
    EXPECT_FALSE(window->coursePicker->isVisible());
}

TEST_F(DrillWindowTest, MuteSilencesTheCardButNotTheSpeakButton)
{
    window->muteBox->setChecked(true);
    window->answerKnown();
    window->answerKnown();
    // Muted, the next card, ship, is shown without being spoken.
    EXPECT_TRUE(spoken.isEmpty());
    // The speak button ignores the mute box.
    window->speakButton();
    EXPECT_EQ(spoken, QStringList{QStringLiteral("ship")});
    window->muteBox->setChecked(false);
    QTextCursor cursor = window->cardBox->textCursor();
    // Selecting characters 1 to 3 of "ship" makes the window speak the selection, "hi", once it is
    // unmuted.
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    window->cardBox->setTextCursor(cursor);
    EXPECT_EQ(spoken.value(spoken.size() - 1), QStringLiteral("hi"));
}

TEST_F(DrillWindowTest, AWordClickedAmongTheExamplesIsColouredSpokenAndLookedUp)
{
    window->chooseView(window->examplesOption);
    const QString examples = window->lowerBox->toPlainText();
    ASSERT_TRUE(examples.contains(QStringLiteral("well-known shop"))) << examples.toStdString();
    const struct {
        // The caret goes right after this text in the examples view.
        QString after; // the caret stands right after this text
        QString word;  // selected, spoken and looked up
        QString explanation;
    } cases[] = {
        {QStringLiteral("A wel"), QStringLiteral("well"), QStringLiteral("adv. 好")},
        {QStringLiteral("A well-kn"), QStringLiteral("known"), QStringLiteral("adj. 知名的")},
        {QStringLiteral("A well-known shop"), QStringLiteral("shop"), QStringLiteral("n. 商店\nvi. 购物")},
        {QStringLiteral("A "), QString(), QString()}};
    for (const auto& c : cases) {
        spoken.clear();
        // The explanation box is cleared so that a lookup that writes nothing shows up as an empty
        // box.
        window->explanationBox->clear();
        QTextCursor cursor = window->lowerBox->textCursor();
        cursor.setPosition(int(examples.indexOf(c.after) + c.after.size()));
        window->lowerBox->setTextCursor(cursor);
        window->lookupClickedWord();
        EXPECT_EQ(window->lowerBox->textCursor().selectedText(), c.word) << c.after.toStdString();
        EXPECT_EQ(spoken, c.word.isEmpty() ? QStringList{} : QStringList{c.word}) << c.after.toStdString();
        EXPECT_EQ(window->explanationBox->toPlainText(), c.explanation) << c.after.toStdString();
    }
    window->chooseView(window->knownWordsOption);
    QTextCursor cursor = window->lowerBox->textCursor();
    // In the known-words view the caret stands inside "熟词"; a click there is not looked up or
    // spoken.
    cursor.setPosition(3);
    window->lowerBox->setTextCursor(cursor);
    spoken.clear();
    window->lookupClickedWord();
    EXPECT_TRUE(spoken.isEmpty());
}

TEST_F(DrillWindowTest, ListViewsShowTheFileHeadersAfterASaveButNotAfterAResume)
{
    window->answerKnown();
    window->answerKnown();      // shop known
    window->answerUnfamiliar(); // ship unfamiliar
    // closeDrill saves, and the lists in memory now hold each file's header line as their first
    // entry.
    window->closeDrill();
    window->knownWordsOption->click();
    // So the second line of the known view is the header "shuCi2=" instead of the blank line.
    EXPECT_EQ(window->lowerBox->toPlainText(), QStringLiteral("熟词 1 个\nshuCi2=\nshop"));

    window = makeWindow();
    window->resumeStudyRecord();
    ASSERT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    window->knownWordsOption->click();
    // After a resume the first entry is empty again, so the blank line comes back.
    EXPECT_EQ(window->lowerBox->toPlainText(), QStringLiteral("熟词 1 个\n\nshop"));
    window->unfamiliarWordsOption->click();
    EXPECT_EQ(window->lowerBox->toPlainText(), QStringLiteral("生词 1 个\n\nship"));
}

TEST_F(DrillWindowTest, OnlyTheClickedWordIsColouredAndTheNextPressRestoresTheText)
{
    // The window is shown so that the box has a laid-out viewport for the mouse events to hit.
    window->show();
    window->chooseView(window->examplesOption);
    QTextEdit* box = window->lowerBox;
    const QString examples = box->toPlainText();
    const auto click = [&](const QString& word, bool release) {
        QTextCursor inside(box->document());
        // The point aimed at is the middle of the word, taken from the caret rectangle at that
        // position.
        inside.setPosition(int(examples.indexOf(word) + word.size() / 2));
        const QPoint point = box->cursorRect(inside).center();
        QTest::mousePress(box->viewport(), Qt::LeftButton, {}, point);
        if (release) {
            QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, point);
            // The colour appears some time after the release, so the test waits up to 2 seconds
            // for it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !colouredText(box).isEmpty(); }, 2000));
        }
    };
    click(QStringLiteral("shop"), true);
    EXPECT_EQ(colouredText(box), QStringLiteral("shop"));
    // A second click colours the new word and takes the colour off the first.
    click(QStringLiteral("well"), true);
    EXPECT_EQ(colouredText(box), QStringLiteral("well"));
    click(QStringLiteral("known"), false); // the press alone puts the examples back uncoloured
    EXPECT_EQ(colouredText(box), QString());
    EXPECT_EQ(box->toPlainText(), examples);

    click(QStringLiteral("shop"), true);
    // A view change writes the box again, and the examples come back uncoloured after it.
    window->chooseView(window->unfamiliarWordsOption);
    EXPECT_EQ(colouredText(box), QString()) << box->toPlainText().toStdString();
    window->chooseView(window->examplesOption);
    EXPECT_EQ(colouredText(box), QString()) << box->toPlainText().toStdString();
}

TEST_F(DrillWindowTest, ARecordWithAPositionPastTheCourseIsRefusedAndChangesNothing)
{
    window->answerKnown();
    window->answerKnown();
    window->closeDrill();
    QFile saved(folder.file(QStringLiteral("Error.txt")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    QByteArray record = saved.readAll();
    // The saved record holds the line that the test then changes.
    ASSERT_TRUE(record.contains("YBciku=4\r\n"));
    removeBackup(); // nothing to fall back on
    // 2147483647, the largest 32-bit int, is put in place of 4; it stands far past the end of the
    // 8-word course.
    folder.writeBytes(QStringLiteral("Error.txt"), record.replace("YBciku=4\r\n", "YBciku=2147483647\r\n"));
    window = makeWindow();
    const drill::DrillState before = window->drillState();
    window->resumeStudyRecord();
    ASSERT_EQ(told.size(), 1);
    // The single message names the key that was refused.
    EXPECT_TRUE(told[0].contains(QStringLiteral("YBciku"))) << told[0].toStdString();
    EXPECT_EQ(window->drillState().lastCourseNumber, before.lastCourseNumber);
    EXPECT_EQ(window->drillState().slotWords, before.slotWords);
    // The drill goes on from where it was: a word known at first sight takes the next course word.
    window->answerKnown();
    window->answerKnown();
    EXPECT_EQ(window->drillState().slotWords[1], QStringLiteral("cat"));
}

TEST_F(DrillWindowTest, ASaveThatFailsIsToldAndTheAnswersStayUnsaved)
{
    window->answerUnfamiliar();
    {
        // No byte of any file can be written.
        const WriteLimit limit(1);
        // The limit holds only inside this block, so the second save below can write.
        window->closeDrill();
    }
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("学习记录没有保存"))) << told[0].toStdString();
    // The message says that nothing was saved and that no complete record had been saved before.
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("之前没有保存过完整的学习记录。"))) << told[0].toStdString();
    EXPECT_TRUE(window->drillState().recordDirty);
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::None);
    // The answers still count as unsaved, so the next close asks again, and this save works.
    window->closeDrill(); // asked again, and saved now
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(drill::presence(folder.path()), drill::Presence::All);
    EXPECT_FALSE(window->drillState().recordDirty);
}

TEST_F(DrillWindowTest, AResumeFromTheBackupSaysSoAndRepairsTheRecord)
{
    window->answerKnown();
    // The first save holds shop known and nothing unfamiliar.
    window->answerKnown(); // shop known
    window->closeDrill();
    const drill::DrillState first = window->drillState();
    window->answerUnfamiliar(); // ship unfamiliar
    // The second save turns the first record into the .bak files.
    window->closeDrill();       // the first record becomes the backup
    // A save that ended before it was done: its mark stands and one list is already the next save's.
    folder.writeBytes(QStringLiteral("Error.txt.saving"), {});
    // The unfamiliar list is written as the next save would have left it, with big added.
    folder.writeBytes(QStringLiteral("Eshen.txt"), "shenCi2=\r\nship\r\nbig\r\n");

    window = makeWindow();
    window->resumeStudyRecord();
    ASSERT_EQ(told.size(), 1);
    // The resume falls back on the backup and says that it did, and that the record files were
    // repaired from it.
    EXPECT_TRUE(told[0].contains(QStringLiteral("已恢复之前完整保存的学习记录"))) << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("记录文件已经按备份修复。"))) << told[0].toStdString();
    EXPECT_EQ(window->drillState().slotWords, first.slotWords);
    // The backup's record has no unfamiliar word and one right answer, so the list written by hand
    // above is not read.
    EXPECT_EQ(window->drillState().unfamiliarCount(), 0);
    EXPECT_EQ(window->accuracyLabel->text(), QStringLiteral("准确率: 1/1"));
    // The repair removes the mark, and each record file then matches its backup byte for byte.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Error.txt.saving"))));
    for (const QString& name : {QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")}) {
        QFile record(folder.file(name)), backup(folder.file(name + QStringLiteral(".bak")));
        ASSERT_TRUE(record.open(QIODevice::ReadOnly) && backup.open(QIODevice::ReadOnly));
        EXPECT_EQ(record.readAll(), backup.readAll()) << name.toStdString();
    }
}

TEST_F(DrillWindowTest, AResumeOverAFirstSaveCutShortSaysThereIsNoRecordAndSavesOne)
{
    window->answerKnown();
    window->answerKnown(); // shop known
    window->closeDrill();
    // What an older first save left when it ended before its mark was removed: the record's files, no backup.
    removeBackup();
    folder.writeBytes(QStringLiteral("Error.txt.saving"), {});

    window = makeWindow();
    // An unsaved session in the new window; its first card is shop again.
    window->answerUnfamiliar(); // shop unfamiliar
    const drill::DrillState now = window->drillState();
    window->resumeStudyRecord();
    ASSERT_EQ(told.size(), 1);
    // Without a backup the resume gives up on the old record, says why, saves the current session
    // as a new record and removes the mark.
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("没有可以恢复的学习记录：上一次保存没有完成")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("当前的学习已经保存为新的学习记录。")))
        << told[0].toStdString();
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Error.txt.saving"))));

    // The next resume, in a window started afresh, reads that record.
    window = makeWindow();
    window->resumeStudyRecord();
    // told is not cleared between windows, so a size of 1 means this resume gave no new message.
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(window->drillState().slotWords, now.slotWords);
    EXPECT_EQ(window->drillState().unfamiliarCount(), 1);
}

// The data folder that stands in for a read-only program folder, for as long as this stands.
class DataHome
{
  public:
    // qgetenv gives a null array when the variable is not set, which lets the destructor tell a
    // missing variable from an empty one.
    explicit DataHome(const QString& path) : m_before(qgetenv("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(path));
    }
    ~DataHome()
    {
        // An unset variable is unset again rather than set to empty, so later data-folder lookups
        // see the same environment as before.
        if (m_before.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_before);
    }

  private:
    QByteArray m_before;
};

// A first save cut after it wrote the backup and before any file of the record stood, with its mark not yet
// made or already made, in the program folder or in the data folder of an installed copy whose program folder
// is read-only: the resume takes the whole record from the backup and says so, as after any save cut short,
// instead of saving the new session over it.
TEST_F(DrillWindowTest, AResumeAfterAFirstSaveCutBeforeTheRecordsFilesTakesTheBackup)
{
    window->answerKnown();
    window->answerKnown();      // shop known
    window->answerUnfamiliar(); // ship unfamiliar
    window->closeDrill();
    const drill::DrillState saved = window->drillState();
    const QStringList recordNames{QStringLiteral("Error.txt"), QStringLiteral("EQuXian.txt"),
                                  QStringLiteral("Eshu.txt"), QStringLiteral("Eshen.txt")};
    // The saved record seeds the saver.
    QTemporaryDir seed;
    for (const QString& name : recordNames)
        ASSERT_TRUE(QFile::copy(folder.file(name), QDir(seed.path()).filePath(name)));
    // The record's files, their backups, the mark and the temporaries a cut left.
    const auto removeRecord = [&](const QDir& from) {
        for (const QString& name : from.entryList(QDir::Files | QDir::Hidden)) {
            // A leading dot is dropped before the names are compared, so hidden temporary files
            // are matched as well as the .bak files and the mark.
            const QString bare = name.startsWith(u'.') ? name.mid(1) : name;
            if (std::any_of(recordNames.begin(), recordNames.end(),
                            [&](const QString& record) { return bare.startsWith(record); })) {
                ASSERT_TRUE(QFile::remove(from.filePath(name))) << name.toStdString();
            }
        }
    };
    // The program folder is emptied of the record, so each case starts with no record at all.
    removeRecord(QDir(folder.path()));

    // An 8 MiB disk that stands in as the installed copy's program folder once it has been made
    // read-only.
    SmallDisk readOnly(8 * 1024 * 1024);
    QTemporaryDir dataHome;
    std::optional<DataHome> standingIn;
    const struct {
        const char* cutBefore;
        bool programFolderReadOnly;
    } cases[] = {
        {"Error.txt.saving", false},
        {"EQuXian.txt", false},
        {"Error.txt.saving", true},
        {"EQuXian.txt", true},
    };
    for (const auto& c : cases) {
        // The read-only folder and the data-folder setting are made once and kept for the
        // remaining read-only case.
        if (c.programFolderReadOnly && !standingIn) {
            if (!readOnly.isMounted()) {
                std::cout << "no read-only program folder: " << readOnly.whyNot().toStdString() << "\n";
                // break, not a skip: the cases already run keep their results.
                break;
            }
            QDirIterator shipped(folder.path(), QDir::Files, QDirIterator::Subdirectories);
            while (shipped.hasNext()) {
                const QString from = shipped.next();
                const QString to = readOnly.filePath(QDir(folder.path()).relativeFilePath(from));
                ASSERT_TRUE(QDir().mkpath(QFileInfo(to).absolutePath()));
                ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
            }
            ASSERT_TRUE(readOnly.makeReadOnly());
            standingIn.emplace(dataHome.path());
            platform::program::appFolder = readOnly.path();
        }
        const QDir records(c.programFolderReadOnly
                               ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               : folder.path());
        ASSERT_TRUE(records.mkpath(QStringLiteral(".")));
        const std::string what =
            std::string(c.cutBefore) + (c.programFolderReadOnly ? " in the data folder" : "");
        QProcess saver;
        // The saver process writes the backup from the seed and is made to crash at the point
        // given, before that file or mark is made.
        saver.start(QStringLiteral(STUDY_RECORD_SAVER), {QStringLiteral("before"), records.path(),
                                                         seed.path(), QString::fromLatin1(c.cutBefore)});
        ASSERT_TRUE(saver.waitForFinished(30000)) << what;
        // A normal exit would mean the save ran to its end rather than being cut at that point.
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << what << ": the save ended " << saver.exitCode();
        // No complete record may stand, but every backup must be there and not empty.
        ASSERT_EQ(drill::presence(records.path()), drill::Presence::None) << what;
        const auto bytesOf = [&](const QString& name) {
            QFile file(records.filePath(name));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        std::map<QString, QByteArray> backup;
        for (const QString& name : recordNames) {
            backup[name] = bytesOf(name + QStringLiteral(".bak"));
            ASSERT_FALSE(backup[name].isEmpty()) << what << ": " << name.toStdString();
        }

        window = makeWindow();
        told.clear();
        // One answer makes a new, unsaved session, which the resume must not save over the backup.
        window->answerKnown(); // a new session, not saved
        window->resumeStudyRecord();
        ASSERT_EQ(told.size(), 1) << what;
        EXPECT_TRUE(told[0].contains(QStringLiteral("已恢复之前完整保存的学习记录")))
            << told[0].toStdString();
        EXPECT_TRUE(told[0].endsWith(QStringLiteral("记录文件已经按备份修复。"))) << told[0].toStdString();
        EXPECT_EQ(window->drillState().slotWords, saved.slotWords) << what;
        EXPECT_EQ(window->drillState().unfamiliarWords.mid(1), QStringList{QStringLiteral("ship")}) << what;
        EXPECT_EQ(card(), QStringLiteral("ship")) << what;
        EXPECT_FALSE(QFile::exists(records.filePath(QStringLiteral("Error.txt.saving")))) << what;
        for (const QString& name : recordNames) {
            EXPECT_EQ(bytesOf(name + QStringLiteral(".bak")), backup[name])
                << what << ": " << name.toStdString();
            EXPECT_EQ(bytesOf(name), backup[name]) << what << ": " << name.toStdString();
        }
        // The folder is emptied of the record, its backups and the mark before the next case.
        removeRecord(records);
    }
    // The window is destroyed while the data-folder setting and the small disk still stand.
    window.reset();
}

// An installed copy whose program folder is read-only saves the record in the user's data folder; when that
// cannot be made either (a read-only home), the learner is told which folder and why.
TEST_F(DrillWindowTest, ASaveWhereNoFolderCanBeMadeNamesTheFolderAndTheCause)
{
    SmallDisk disk(8 * 1024 * 1024);
    if (!disk.isMounted())
        GTEST_SKIP() << "no small disk: " << disk.whyNot().toStdString();
    // The program folder is copied onto the small disk, which is then made read-only.
    QDirIterator shipped(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (shipped.hasNext()) {
        const QString from = shipped.next();
        const QString to = disk.filePath(QDir(folder.path()).relativeFilePath(from));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(to).absolutePath()));
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
    ASSERT_TRUE(disk.makeReadOnly());
    const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
    // The data folder is placed inside the read-only disk, so it cannot be made either.
    qputenv("XDG_DATA_HOME", QFile::encodeName(disk.filePath(QStringLiteral("home/.local/share"))));
    platform::program::appFolder = disk.path();
    window = makeWindow();
    window->answerUnfamiliar();
    window->closeDrill();
    // The earlier value is put back by hand, with an unset variable unset again.
    if (dataHomeBefore.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHomeBefore);

    ASSERT_EQ(told.size(), 1);
    // The message names the data folder that could not be made and gives the cause, read-only.
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("学习记录没有保存：程序文件夹不能写入，代替它的文件夹 ") +
                                   disk.filePath(QStringLiteral("home/.local/share/"))))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("也无法建立：文件夹是只读的。"))) << told[0].toStdString();
    // The answers stay unsaved, so a later close will ask again.
    EXPECT_TRUE(window->drillState().recordDirty);
}

// Text that looks like markup, from the dictionary and from the course, shows as the text it is: in the
// phonetic label a dictionary entry naming a named pipe, and in the card's tooltip a word in tags.
TEST_F(DrillWindowTest, TextThatLooksLikeMarkupShowsAsItsText)
{
    // The pipe watch reports whether anything opened the file; a label that read the phonetic as
    // HTML would try to load that image.
    const PipeWatch pipe(folder.file(QStringLiteral("pipe.png")));
    ASSERT_TRUE(pipe.made());
    const QString phonetic = QStringLiteral("<img src=\"%1\">").arg(folder.file(QStringLiteral("pipe.png")));
    folder.write(QStringLiteral("easydic2.txt"),
                 {DataFolder::dictLine(QStringLiteral("well"), QStringLiteral("2]adv. 好3[") + phonetic)});
    // The dictionary was rewritten after the window's load, so a new window is needed to read it.
    window = makeWindow();
    window->show();
    window->chooseView(window->examplesOption);
    const QString examples = window->lowerBox->toPlainText();
    QTextCursor cursor = window->lowerBox->textCursor();
    cursor.setPosition(int(examples.indexOf(QStringLiteral("A wel")) + 5));
    window->lowerBox->setTextCursor(cursor);
    window->lookupClickedWord();
    // The phonetic is shown as its raw characters, tag and all, and the label is set to plain
    // text.
    EXPECT_EQ(window->phoneticLabel->text(), phonetic);
    EXPECT_EQ(window->phoneticLabel->textFormat(), Qt::PlainText);

    const QString word = QStringLiteral("<b>bold</b>");
    // The junior course now starts with a word written as a bold tag.
    folder.write(QStringLiteral("codText/") + kJunior + QStringLiteral(".txt"),
                 {courseLine(word, QStringLiteral("2]n. 粗体3[bold")),
                  courseLine(QStringLiteral("red"), QStringLiteral("2]adj. 红的3[red"))});
    window->courseBox->setCurrentIndex(window->courseBox->findText(kJunior));
    window->chooseCourse();
    waitForCourse(*window);
    ASSERT_EQ(card(), word);
    // The card's tooltip, as the pointer resting on the card shows it.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(window->cardBox, &enter);
    const QPoint inside = window->cardBox->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, window->cardBox->mapToGlobal(inside));
    QCoreApplication::sendEvent(window->cardBox, &help);
    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
    QTextDocument shown;
    // The tooltip's text is read as HTML; only an escaped tooltip gives back the tag itself as its
    // plain text.
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText(), word) << "the tooltip shows the card's own text";
    QToolTip::hideText();
    QCoreApplication::processEvents();
    // The pipe was never opened, so no widget treated the phonetic as an image tag.
    EXPECT_FALSE(pipe.wasOpened()) << "the phonetic was taken for markup";
}

// The slider's percent becomes the window's caption, which shows where the system lists windows; the title
// strip keeps the window's name.
TEST_F(DrillWindowTest, TheSpeedSliderSetsTheCaptionToItsPercent)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("单词-智能速记"));
    // One press of the right arrow moves the default 42 percent to 43, which becomes the caption.
    window->speedPanel->rightArrow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("43"));
    // 80 more presses would pass 100, so the caption stops at 100.
    for (int i = 0; i < 80; ++i)
        window->speedPanel->rightArrow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("100"));
    EXPECT_EQ(window->frame()->titleLabel()->text(), QStringLiteral("单词-智能速记"));
}

TEST(DrillSpeedSlider, ArrowsDragAndSpeedLabel)
{
    const speech::SpeedSliderLayout design;
    // The drag range runs from 250 to 1815, and 1815 - 250 = 1565, the track length.
    EXPECT_EQ(design.trackLength(), 1565);
    EXPECT_EQ(design.step(), 16);
    EXPECT_EQ(design.percent(), 42);
    // The label for 42 percent reads " 126".
    EXPECT_EQ(drill::speedLabelText(42), QStringLiteral(" 126"));
    const struct {
        int percent;
        bool applies;
    } speeds[] = {{13, false}, {14, true}, {0, false}, {100, true}};
    for (const auto& s : speeds)
        EXPECT_EQ(drill::appliesSpeed(s.percent), s.applies) << s.percent;
    // A drag stops 20 twips left of the left arrow's right edge and at the right arrow.
    EXPECT_EQ(drill::thumbDraggedTo(design, -500), 250);
    EXPECT_EQ(drill::thumbDraggedTo(design, 5000), 1815);
    speech::SpeedSliderLayout atRight = design;
    atRight.thumbLeft = 1815;
    EXPECT_EQ(atRight.percent(), 100);
    // At the left end the left arrow takes one step past the drag's end, then does nothing more.
    speech::SpeedSliderLayout atLeft = design;
    // 262 is 12 past the drag's left end; one left press takes 16 off, to 246, past that end, and
    // a second press leaves it at 246.
    atLeft.thumbLeft = 262;
    EXPECT_EQ(drill::leftArrowClicked(atLeft), 246);
    atLeft.thumbLeft = 246;
    EXPECT_EQ(drill::leftArrowClicked(atLeft), 246);
}

TEST(DrillSpeedSlider, ArrowsPastTheEndsReportAPercentWithinZeroToHundred)
{
    // An arrow takes the thumb one step past either end of a drag's range; the percent stays at the end's.
    drill::SpeedPanel panel;
    std::vector<int> reported;
    QObject::connect(&panel, &drill::SpeedPanel::percentChanged,
                     [&](int percent) { reported.push_back(percent); });
    const struct {
        void (drill::SpeedPanel::*click)();
        int percent;
        int lastMoves;
    } ends[] = {{&drill::SpeedPanel::rightArrow, 100, 58}, {&drill::SpeedPanel::leftArrow, 0, 99}};
    for (const auto& end : ends) {
        reported.clear();
        // 120 presses are more than either run needs, so the last presses must not move the thumb.
        for (int i = 0; i < 120; ++i)
            (panel.*end.click)();
        EXPECT_EQ(int(reported.size()), end.lastMoves) << "the arrow stops moving at the end";
        EXPECT_EQ(panel.percent(), end.percent);
        // The thumb's text shows the end percent, 100 or 0.
        EXPECT_EQ(panel.thumb->hostText, QString::number(end.percent));
        // Every percent reported stays within 0 to 100, even on the step that takes the thumb past
        // the drag's range.
        for (int percent : reported)
            EXPECT_TRUE(percent >= 0 && percent <= 100) << percent;
    }
}

} // namespace
