// The dictionary window over the sample data the build writes into the program folder: its lookups,
// auto-speak, histories and pages, offscreen with the real web engine.

#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "dictionary/dict_history_row.h"
#include "dictionary/dict_page.h"
#include "dictionary/dict_speech.h"
#include "dictionary/dict_view.h"
#include "dictionary/dictionary_window.h"
#include "pipe_watch.h"
#include "platform/program_state.h"
#include "tests/dictionary/data_folder.h"

#include "build_paths.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QWebEnginePage>
#include <gtest/gtest.h>

namespace
{

// What the window asked the voices to say, in order: "en:word" or "zh:word".
class RecordingSpeaker final : public dictionary::WordSpeaker
{
  public:
    QString lastChineseWord() const override { return {}; }
    QString lastEnglishWord() const override { return {}; }
    void speakChinese(const QString& word) override { said << u"zh:"_qs + word; }
    void speakEnglish(const QString& word) override { said << u"en:"_qs + word; }
    QStringList said;
};

class DictWindowTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::program::appFolder = build_paths::programFolder();
        platform::program::readAloudSwitch = u"yes"_qs;
        platform::program::englishReaderLoaded = true;
        dictionary::dictionaryVoices = {&speaker, [] { platform::program::englishReaderLoaded = true; }};
        window = new dictionary::DictionaryWindow;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        speaker.said.clear();
    }

    void TearDown() override
    {
        delete window.data();
        dictionary::dictionaryVoices = {};
    }

    // The page the view shows once it has loaded what was written last.
    QString writtenPage() const { return window->pageView->writtenPage(); }

    RecordingSpeaker speaker;
    QPointer<dictionary::DictionaryWindow> window;
};

// An entry whose explanation and phonetic look like markup naming a named pipe and /dev/zero shows as the
// text it is, in the result label and in its tooltip.
TEST(DictWindowHostileEntry, AnEntryThatLooksLikeMarkupShowsAsItsText)
{
    DataFolder folder;
    const PipeWatch pipe(folder.file(u"pipe.png"_qs));
    ASSERT_TRUE(pipe.made());
    const QString explanation = u"<img src=\"%1\"> 图"_qs.arg(folder.file(u"pipe.png"_qs));
    const QString device = u"<img src=\"/dev/zero\">"_qs;
    folder.write(u"easydic2.txt"_qs,
                 {DataFolder::dictLine(u"trap"_qs, u"2]"_qs + explanation + u"3["_qs + device)});
    QFile::copy(build_paths::programFolder() + u"/Orvanne.ttf"_qs, folder.file(u"Orvanne.ttf"_qs));
    platform::program::appFolder = folder.path();
    platform::program::readAloudSwitch = u"no"_qs;
    {
        dictionary::DictionaryWindow window;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.mouseWordRow->setFocus();
        QTest::keyClicks(window.mouseWordRow, u"trap"_qs);
        QTest::keyClick(window.mouseWordRow, Qt::Key_Return);
        EXPECT_EQ(window.resultLabel->text(), explanation);
        EXPECT_EQ(window.phoneticLabel->text(), device);
        for (const QLabel* label : {window.resultLabel, window.phoneticLabel})
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        // The tooltip, as the pointer resting on the result shows it.
        const QPoint inside = window.resultLabel->rect().center();
        QHelpEvent help(QEvent::ToolTip, inside, window.resultLabel->mapToGlobal(inside));
        QCoreApplication::sendEvent(window.resultLabel, &help);
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        EXPECT_EQ(shown.toPlainText(), explanation) << "the tooltip shows the explanation's own text";
        QToolTip::hideText();
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(pipe.wasOpened()) << "the explanation was taken for markup";
    platform::program::appFolder.clear();
}

// The page's pictures come from the program folder through the page scheme, read as any outside file is: a
// named pipe under the cursor's name is never opened (the engine's own file reading once waited on it, and
// the program's exit then waited for the engine), and the real background still shows.
TEST(DictViewPictures, ThePicturesAreServedAndAPipeUnderTheirNameIsNeverOpened)
{
    DataFolder folder;
    const PipeWatch pipe(folder.file(u"myabc.cur"_qs));
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QFile::copy(build_paths::programFolder() + u"/bg2.jpg"_qs, folder.file(u"bg2.jpg"_qs)));
    dictionary::DictView view(folder.path());
    view.resize(400, 300);
    view.show();
    bool loaded = false;
    QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
    view.writePage(dictionary::sentencePage(u"<br>x"_qs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, 30000));
    // The picture's name, then its width or "failed".
    const auto pictureLoad = [&](const QString& name) {
        view.page()->runJavaScript(
            u"var p = new Image(); p.onload = function () { document.title = '%1 ' + "
            "p.naturalWidth; }; p.onerror = function () { document.title = '%1 failed'; };"
            " p.src = 'zendrel://reader/app/%1';"_qs.arg(name));
        QString title;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return (title = view.page()->title()).startsWith(name + u' '); }, 30000))
            << name.toStdString();
        return title.mid(name.size() + 1);
    };
    const QString background = pictureLoad(u"bg2.jpg"_qs);
    EXPECT_NE(background.toInt(), 0) << background.toStdString();
    EXPECT_EQ(pictureLoad(u"myabc.cur"_qs), u"failed"_qs);
    EXPECT_FALSE(pipe.wasOpened());
}

// A dictionary view with a page written into it, and the titles its page reported.
class DictViewPage
{
  public:
    DictViewPage() : view(build_paths::programFolder())
    {
        view.resize(500, 300);
        view.show();
        QObject::connect(&view, &dictionary::DictView::pageReport,
                         [this](const QString& title, const QString&, const QString&) { titles << title; });
        QObject::connect(&view, &QWebEngineView::loadFinished, [this](bool ok) { loaded = ok; });
    }

    bool write(const QString& page)
    {
        loaded = false;
        view.writePage(page);
        return QTest::qWaitFor([&] { return loaded; }, 30000);
    }

    QVariant evaluate(const QString& script)
    {
        QVariant result;
        bool done = false;
        view.page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        (void)QTest::qWaitFor([&] { return done; }, 30000);
        return result;
    }

    // Points at the first character of the first text that holds word, as the learner's pointer would, until
    // the page reports the word; the page's pointer script reads 5 pixels left of the pointer.
    bool pointAt(const QString& word)
    {
        const QVariantList box =
            evaluate(
                u"(function () { const w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);"
                " for (let t = w.nextNode(); t; t = w.nextNode()) { const i = t.data.indexOf('%1');"
                " if (i < 0) continue; const r = document.createRange(); r.setStart(t, i); r.setEnd(t, i + "
                "1);"
                " const b = r.getBoundingClientRect(); return [b.left + b.width / 2, b.top + b.height / 2]; }"
                " return []; })()"_qs.arg(word))
                .toList();
        if (box.size() != 2)
            return false;
        const QPoint point(qRound(box[0].toDouble()) + 5, qRound(box[1].toDouble()));
        int nudge = 0;
        return QTest::qWaitFor(
            [&] {
                // The first move only sets the status; the next ones report the word.
                QTest::mouseMove(view.focusProxy(), point + QPoint(nudge++ % 2, 0));
                return titles.contains(word);
            },
            30000);
    }

    dictionary::DictView view;
    QStringList titles;
    bool loaded = false;
};

// Data is shown, never run: a script, an event handler or a javascript: link in a line of the sentence file
// does nothing, while the page's own scripts still report the word under the pointer.
TEST(DictViewData, ScriptsOfTheSentencesNeverRunAndThePagesOwnDo)
{
    DictViewPage page;
    const QString sentences =
        u"  code<br><script>document.title='script ran'</script>"
        "<img src=\"zendrel://reader/app/none.png\" onerror=\"document.title='handler ran'\">"
        "<a href=\"javascript:document.title='link ran'\">one</a>"
        "<a href=\"&#106;ava&#x09;script:document.title='hidden link ran'\">two</a>"
        "<svg><script>document.title='svg script ran'</script></svg>"
        "<br>I borrow a <FONT color=blue>hello</FONT> book.<br>"_qs;
    ASSERT_TRUE(page.write(dictionary::sentencePage(sentences)));
    page.evaluate(u"document.querySelectorAll('a').forEach(function (a) { a.click(); })"_qs);
    ASSERT_TRUE(page.pointAt(u"hello"_qs)) << page.titles.join(u'|').toStdString();
    for (const QString& ran :
         {u"script ran"_qs, u"handler ran"_qs, u"link ran"_qs, u"hidden link ran"_qs, u"svg script ran"_qs})
        EXPECT_FALSE(page.titles.contains(ran)) << ran.toStdString();
    EXPECT_EQ(page.evaluate(u"document.title"_qs).toString(), u"hello"_qs);
    EXPECT_EQ(page.evaluate(u"getComputedStyle(document.querySelector('font')).color"_qs).toString(),
              u"rgb(0, 0, 255)"_qs)
        << "the sentences' own formatting stays";
}

// The character page's own find script and find link still run; a script in the entry does not.
TEST(DictViewData, TheCharacterPagesFindLinkRunsAndItsEntryDoesNot)
{
    DictViewPage page;
    const QString entry = u"<b>中</b> zhōng .中国 <img src=x onerror=\"document.title='entry ran'\">"_qs;
    ASSERT_TRUE(page.write(dictionary::characterPage(u"中国"_qs, entry)));
    page.evaluate(u"document.querySelector('a').click()"_qs);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return page.evaluate(u"window.status"_qs).toString() == u".中国"_qs; }, 30000));
    EXPECT_EQ(page.evaluate(u"String(window.getSelection())"_qs).toString(), u".中国"_qs);
    ASSERT_TRUE(page.pointAt(u"zhōng"_qs)) << page.titles.join(u'|').toStdString();
    EXPECT_FALSE(page.titles.contains(u"entry ran"_qs));
}

TEST_F(DictWindowTest, EnglishEntryFollowsTheCaseOption)
{
    const struct {
        bool ignoreCase;
        QString word;
        QString explanation;
        QString phonetic;
    } cases[] = {
        {true, u"Book"_qs, u"n. 书;v. 预订"_qs, u"buk"_qs},
        {false, u"Book"_qs, u"     "_qs, QString()},
        {false, u"book"_qs, u"n. 书;v. 预订"_qs, u"buk"_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        window->ignoreCaseBox->setChecked(c.ignoreCase);
        window->mouseWordRow->setFocus();
        window->mouseWordRow->clear();
        QTest::keyClicks(window->mouseWordRow, c.word);
        QTest::keyClick(window->mouseWordRow, Qt::Key_Return);
        EXPECT_EQ(window->lookupWord, c.word);
        EXPECT_EQ(window->resultLabel->text(), c.explanation);
        EXPECT_EQ(window->phoneticLabel->text(), c.phonetic);
    }
}

TEST_F(DictWindowTest, SelectionRowLooksUpPinyinOrEnglishOnEnter)
{
    window->selectionRow->setFocus();
    window->selectionRow->setText(u"中"_qs);
    QTest::keyClick(window->selectionRow, Qt::Key_Return);
    EXPECT_TRUE(window->resultLabel->text().contains(u"zhōng"_qs))
        << window->resultLabel->text().toStdString();
    EXPECT_EQ(window->phoneticLabel->text(), QString());

    window->selectionRow->clear();
    window->resultLabel->setText(u"kept"_qs);
    QTest::keyClick(window->selectionRow, Qt::Key_Return); // an empty row does nothing
    EXPECT_EQ(window->resultLabel->text(), u"kept"_qs);
}

// A result as long as the pinyin line of a common character must not make a tooltip taller than the screen.
TEST_F(DictWindowTest, TheResultTooltipStaysReadable)
{
    window->selectionRow->setText(u"中"_qs);
    QTest::keyClick(window->selectionRow, Qt::Key_Return);
    const QString result = window->resultLabel->text();
    ASSERT_FALSE(result.isEmpty());
    EXPECT_EQ(window->resultLabel->toolTip(), controls::plainToolTip(result));
    QTextDocument shown;
    shown.setHtml(window->resultLabel->toolTip());
    EXPECT_LE(shown.toPlainText().size(), controls::kToolTipChars + 2);
    EXPECT_TRUE(result.startsWith(shown.toPlainText().left(20)));
}

// The page's small find bar: Escape closes it, and so does hiding the window.
TEST_F(DictWindowTest, TheFindBarClosesOnEscapeAndWithTheWindow)
{
    const auto findText = [&] { return window->pageView->findChild<QLineEdit*>(u"findText"_qs); };
    emit window->findButton->clicked();
    ASSERT_TRUE(findText());
    EXPECT_TRUE(findText()->isVisible());
    QTest::keyClick(findText(), Qt::Key_Escape);
    EXPECT_FALSE(findText()->isVisible());

    emit window->findButton->clicked();
    EXPECT_TRUE(findText()->isVisible());
    emit window->findChild<controls::ToolWindowFrame*>()->closeButton()->clicked();
    window->show();
    EXPECT_FALSE(findText()->isVisible());
}

TEST_F(DictWindowTest, ChineseDictionaryButtonShowsTheCharacterOrTheEnglishEntry)
{
    window->selectionRow->setText(u"中国"_qs);
    emit window->chineseDictionaryButton->clicked();
    // The character file is read off the window's thread; the page follows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return writtenPage().contains(u"查找词语"_qs); }, 30000));
    EXPECT_TRUE(window->characterEntry.contains(u"zhōng"_qs)) << window->characterEntry.toStdString();
    EXPECT_TRUE(writtenPage().contains(window->characterEntry));
    EXPECT_EQ(window->selectionHistory->history().listItems(), QStringList{u"中国"_qs});

    const QString characterPage = writtenPage();
    window->selectionRow->setText(u"book"_qs);
    emit window->chineseDictionaryButton->clicked();
    EXPECT_EQ(window->resultLabel->text(), u"n. 书;v. 预订"_qs);
    EXPECT_EQ(writtenPage(), characterPage);
    EXPECT_EQ(window->selectionHistory->history().listItems(), (QStringList{u"book"_qs, u"中国"_qs}));

    // Back writes the entry into the row and makes it the looked-up word, clearing the mouse word.
    window->mouseWordRow->setText(u"apple"_qs);
    window->selectionHistory->historyBack();
    EXPECT_EQ(window->selectionRow->text(), u"中国"_qs);
    EXPECT_EQ(window->lookupWord, u"中国"_qs);
    EXPECT_EQ(window->mouseWordRow->text(), QString());
    window->selectionHistory->historyForward();
    EXPECT_EQ(window->selectionRow->text(), u"book"_qs);
}

TEST_F(DictWindowTest, SentenceSearchWritesThePageAndPushesOnce)
{
    window->englishRow->setFocus();
    QTest::keyClick(window->englishRow, Qt::Key_Return); // the design text "book"
    EXPECT_TRUE(writtenPage().contains(u"I borrow a <FONT color=blue>book</FONT>"_qs))
        << writtenPage().toStdString();
    EXPECT_EQ(window->sentenceSearchMark, u"end"_qs);
    QTest::keyClick(window->englishRow, Qt::Key_Return);
    EXPECT_EQ(window->englishHistory->history().count(), 1);

    // A request while a search runs is dropped.
    window->sentenceSearchMark = u"star"_qs;
    window->englishRow->setText(u"apple"_qs);
    QTest::keyClick(window->englishRow, Qt::Key_Return);
    EXPECT_EQ(window->englishHistory->history().count(), 1);

    // A word without sentences gives an empty page and is still pushed.
    window->sentenceSearchMark = u"end"_qs;
    window->englishRow->setText(u"zzzz"_qs);
    emit window->sentencesButton->clicked();
    EXPECT_TRUE(writtenPage().endsWith(u">"_qs + u"</body></html>"_qs));
    EXPECT_FALSE(writtenPage().contains(u"borrow"_qs));
    EXPECT_EQ(window->englishHistory->history().listItems(), (QStringList{u"zzzz"_qs, u"book"_qs}));
}

TEST_F(DictWindowTest, DropDownListsOpenOneAtATimeAndAPickFillsTheRow)
{
    for (const QString& word : {u"a"_qs, u"b"_qs, u"c"_qs})
        window->englishHistory->pushQuery(word);
    window->selectionHistory->pushQuery(u"中国"_qs);
    QWidget* panelA = window->englishHistory->list()->parentWidget();
    QWidget* panelB = window->selectionHistory->list()->parentWidget();

    window->selectionHistory->showHistoryList();
    EXPECT_TRUE(panelB->isVisible());
    window->englishHistory->showHistoryList();
    EXPECT_TRUE(panelA->isVisible());
    EXPECT_FALSE(panelB->isVisible()) << "opening list A closes list B";
    ASSERT_EQ(window->englishHistory->list()->count(), 3);
    EXPECT_EQ(window->englishHistory->list()->item(0)->text(), u"c"_qs);
    EXPECT_GT(panelA->y(), window->englishRow->geometry().bottom()) << "opens under the row";

    window->englishHistory->pickHistoryItem(1);
    EXPECT_EQ(window->englishRow->text(), u"b"_qs);
    EXPECT_EQ(window->englishHistory->history().position(), 2);
    EXPECT_FALSE(panelA->isVisible());

    window->englishHistory->showHistoryList();
    window->englishHistory->showHistoryList();
    EXPECT_FALSE(panelA->isVisible()) << "a second click closes it";
}

TEST_F(DictWindowTest, NavigationAwayLocksTheViewUntilTheNextSearch)
{
    window->pageView->setUrl(QUrl(u"http://example.invalid/page.html"_qs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->navigationLocked; }, 20000));
    window->englishRow->setText(u"book"_qs);
    emit window->sentencesButton->clicked();
    EXPECT_FALSE(window->navigationLocked);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pageView->url().scheme() == u"zendrel"; }, 20000))
        << "the written page is shown, never the address";
}

TEST_F(DictWindowTest, AutoSpeakOfTheRows)
{
    // A Chinese selection goes to the Chinese voice.
    window->selectionRow->setText(u"中国"_qs);
    EXPECT_EQ(speaker.said, QStringList{u"zh:中国"_qs});

    // An English selection and a mouse word: the selection, then the mouse word, in English.
    speaker.said.clear();
    window->mouseWordRow->setText(u"apple"_qs);
    speaker.said.clear();
    window->selectionRow->setText(u"book"_qs);
    EXPECT_EQ(speaker.said, (QStringList{u"en:book"_qs, u"en:apple"_qs}));

    // Pinyin under the pointer is not spoken; the same word without tone marks is.
    window->selectionRow->clear();
    speaker.said.clear();
    window->mouseWordRow->setText(u"zhōng"_qs);
    EXPECT_TRUE(speaker.said.isEmpty());
    window->mouseWordRow->setText(u"zhong"_qs);
    EXPECT_EQ(speaker.said, (QStringList{u"en:"_qs, u"en:zhong"_qs}));

    // A dotted selection shows and speaks without its dot once; the next change is not spoken.
    window->mouseWordRow->clear();
    window->selectionRow->clear();
    speaker.said.clear();
    window->selectionRow->setText(u".pear"_qs);
    EXPECT_EQ(window->selectionRow->text(), u"pear"_qs);
    EXPECT_EQ(speaker.said, QStringList{u"en:pear"_qs});
    window->selectionRow->setText(u"plum"_qs);
    EXPECT_EQ(speaker.said, QStringList{u"en:pear"_qs});
    window->selectionRow->setText(u"fig"_qs);
    EXPECT_EQ(speaker.said, (QStringList{u"en:pear"_qs, u"en:fig"_qs}));

    // Without auto-speak nothing is said by a change; the speaker button still speaks, also while the
    // read-aloud switch is off, which it leaves off.
    window->autoSpeakBox->setChecked(false);
    speaker.said.clear();
    window->selectionRow->setText(u"kiwi"_qs);
    EXPECT_TRUE(speaker.said.isEmpty());
    platform::program::readAloudSwitch = u"no"_qs;
    emit window->speakerButton->clicked();
    EXPECT_EQ(speaker.said, QStringList{u"en:kiwi"_qs});
    EXPECT_EQ(platform::program::readAloudSwitch, u"no"_qs);
}

TEST_F(DictWindowTest, EveryCloseHidesWithItsStateAndTheUnloadEmptiesTheWindowState)
{
    platform::program::dictWindowState = u"show"_qs;
    platform::program::dictOpenedFromWordList = true;
    window->selectionRow->setText(u"book"_qs);
    emit window->chineseDictionaryButton->clicked();

    emit window->findChild<controls::ToolWindowFrame*>()->closeButton()->clicked();
    EXPECT_FALSE(window->isVisible());
    window->show();
    // The window manager's close takes the same way.
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::processEvents();
    ASSERT_FALSE(window.isNull());
    window->show();
    EXPECT_EQ(window->selectionRow->text(), u"book"_qs);
    EXPECT_EQ(window->selectionHistory->history().count(), 1);
    EXPECT_TRUE(platform::program::dictOpenedFromWordList);
    EXPECT_EQ(platform::program::dictWindowState, u"show"_qs);

    // Minimising tells the word-list window it no longer opened the window.
    emit window->findChild<controls::ToolWindowFrame*>()->minimiseButton()->clicked();
    EXPECT_FALSE(platform::program::dictOpenedFromWordList);

    platform::program::dictOpenedFromWordList = true;
    delete window.data();
    EXPECT_EQ(platform::program::dictWindowState, QString());
    EXPECT_FALSE(platform::program::dictOpenedFromWordList);
}

} // namespace
