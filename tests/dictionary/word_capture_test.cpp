// Report sequences of the reader page through the word capture, against a bar, menus and voices
// that record what they are asked to do.

#include "dictionary/word_capture.h"
#include "platform/program_state.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

/// Records what the capture asks of the bar; a change of the box "looks up" unless a selection
/// is being dragged, as the real bar does.
class RecordingBar : public dictionary::LookupBarControl
{
  public:
    // The bar, the menus and the speaker all append to one shared list held by reference, so the
    // log shows the order of calls across all three.
    explicit RecordingBar(QStringList& log) : m_log(log) {}

    QString searchText() const override { return m_text; }
    void setSearchText(const QString& text) override
    {
        // Setting the text the box already holds logs nothing, which is why repeating "book" adds
        // no entry to the expected logs.
        if (text == m_text)
            return;
        m_text = m_lastSeen = text;
        m_log << QStringLiteral("box:") + text;
        // While a drag is marked, or when the box is emptied, only the "box:" entry is logged; the
        // drag sequence thus shows "box:book to" with no lookup until the release.
        if (!m_selecting && !text.isEmpty())
            m_log << QStringLiteral("lookup:") + text;
    }
    void focusSearchBox() override { m_log << QStringLiteral("focus"); }
    void markSearchBoxUnfocused() override {}
    void setPageSelecting(bool selecting) override { m_selecting = selecting; }
    // The release entry names the box text at that moment: after dragging to "book to" it logs
    // "release:book to".
    void lookUpReleasedSelection() override { m_log << QStringLiteral("release:") + m_lastSeen; }
    void clearBar() override
    {
        // Both texts are reset, so the next word changes the box again even if it matches the word
        // before the clear.
        m_text = m_lastSeen = QString();
        m_log << QStringLiteral("clear");
    }

  private:
    QStringList& m_log;
    QString m_text;
    QString m_lastSeen;
    bool m_selecting = false;
};

class RecordingMenus : public dictionary::PageMenus
{
  public:
    explicit RecordingMenus(QStringList& log) : m_log(log) {}
    void openPopupAt(const QString& point) override { m_log << QStringLiteral("popup:") + point; }
    void hidePopup() override { m_log << QStringLiteral("hidePopup"); }
    void closeMenus() override { m_log << QStringLiteral("closeMenus"); }

  private:
    QStringList& m_log;
};

/// Two voices that only note what they would speak, each remembering its last word.
class TestSpeaker : public dictionary::WordSpeaker
{
  public:
    explicit TestSpeaker(QStringList& log) : m_log(log) {}
    QString lastChineseWord() const override { return m_chinese; }
    QString lastEnglishWord() const override { return m_english; }
    // Each voice forgets the other's last word, so after "good" the Chinese voice's last word is
    // empty and a second "中" is spoken again.
    void speakChinese(const QString& word) override
    {
        m_english.clear();
        m_chinese = word;
        m_log << QStringLiteral("zh:") + word;
    }
    void speakEnglish(const QString& word) override
    {
        m_chinese.clear();
        m_english = word;
        m_log << QStringLiteral("en:") + word;
    }

  private:
    QStringList& m_log;
    QString m_chinese;
    QString m_english;
};

// One page report: the title text, the status word such as "qzMouseUp", and the page's current
// selection, all handed to onPageReport as they stand.
struct Report {
    const char* title;
    const char* status;
    const char* selection;
};

// expected lists the log entries in order; both switches default to "yes" unless a case gives
// them.
struct Sequence {
    const char* name;
    std::vector<Report> reports;
    QStringList expected;
    const char* wordCapture = "yes";
    const char* readAloud = "yes";
};

// Sixty x's, the same as the long literals below; the expected entries take its first 46.
const QString kLongWord = QString(60, QLatin1Char('x'));

TEST(WordCapture, ReportSequences)
{
    // Each case feeds its reports into a fresh capture; for example, the scroll case logs
    // "hidePopup" before the word's own box, lookup and voice entries.
    const Sequence sequences[] = {
        {"a word under the pointer is looked up and spoken",
         {{"book", "", ""}},
         {"box:book", "lookup:book", "en:book"}},
        {"the word already in the box does nothing more, in any case",
         {{"book", "", ""}, {"Orvanne", "", ""}, {"BOOK", "", ""}},
         {"box:book", "lookup:book", "en:book"}},
        {"a click clears the bar after the release lookup",
         {{"book", "", ""}, {"120/45", "qzMouseUp", ""}},
         {"box:book", "lookup:book", "en:book", "release:book", "hidePopup", "closeMenus", "clear"}},
        {"a right click opens the popup at its point and clears the bar",
         {{"120/45", "qzYouMouseDown", ""}},
         {"popup:120/45", "clear"}},
        {"a dragged selection follows the box and is looked up once at the release",
         {{"book", "qzZuoMouseDown", "book"},
          {"to", "qzZuoMouseDown", "book to"},
          {"30/40", "qzMouseUp", "book to"},
          {"read", "qzMouseUp", "book to"}},
         {"hidePopup", "closeMenus", "box:book",            // press, selection
          "hidePopup", "closeMenus", "box:", "box:book to", // dragging on
          "release:book to", "hidePopup", "closeMenus",     // release: one lookup
          "hidePopup", "closeMenus"}},                      // later moves only count
        {"a word that begins with a digit clears the bar and is silent", {{"3rd", "", ""}}, {"clear"}},
        {"a punctuation mark alone leaves the box empty and is silent",
         {{"，", "", ""}},
         {"box:，", "lookup:，", "box:"}},
        {"one Chinese character goes to the Chinese voice; a repeat after English is spoken again",
         {{"中", "", ""}, {"good", "", ""}, {"中", "", ""}},
         {"box:中", "lookup:中", "zh:中", "box:good", "lookup:good", "en:good", "box:中", "lookup:中",
          "zh:中"}},
        {"Chinese text longer than one character goes to the English speaker",
         {{"中国", "", ""}},
         {"box:中国", "lookup:中国", "en:中国"}},
        {"capture off: words are spoken but stay out of the box; a word is not spoken twice",
         {{"book", "", ""}, {"Orvanne", "", ""}, {"book", "", ""}, {"x", "", "picked"}},
         {"en:book", "box:picked", "lookup:picked"},
         "no"},
        {"reading aloud off: words are looked up but not spoken",
         {{"book", "", ""}, {"中", "", ""}},
         {"box:book", "lookup:book", "box:中", "lookup:中"},
         "yes",
         "no"},
        {"empty titles and key releases change nothing, not even the press state",
         {{"", "qzZuoMouseDown", ""}, {"Iskeyup", "qzZuoMouseDown", "sel"}},
         {}},
        {"Ctrl with a key only moves the focus to the box", {{"isctrl", "qzMouseUp", "sel"}}, {"focus"}},
        {"a scroll hides the popup",
         {{"book", "qzScroll", ""}},
         {"hidePopup", "box:book", "lookup:book", "en:book"}},
        {"a Chinese selection is cut to five characters, any selection to 46",
         {{"a", "", "一二三四五六七"},
          {"b", "", "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}},
         {"box:一二三四五", "lookup:一二三四五", "box:", "box:" + kLongWord.left(46),
          "lookup:" + kLongWord.left(46)}},
        {"the same selection again is not taken again",
         {{"a", "", "book"}, {"b", "", "book"}},
         {"box:book", "lookup:book"}},
        {"a long word under the pointer is cut to 46 characters",
         {{"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "", ""}},
         {"box:" + kLongWord.left(46), "lookup:" + kLongWord.left(46), "en:" + kLongWord.left(46)}},
    };
    // Bar, menus, speaker and capture are new for each case, but the two switches are global and
    // are set again every time, so no case inherits the previous one's values.
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        platform::program::wordCaptureSwitch = QString::fromUtf8(sequence.wordCapture);
        platform::program::readAloudSwitch = QString::fromUtf8(sequence.readAloud);
        QStringList log;
        RecordingBar bar(log);
        RecordingMenus menus(log);
        TestSpeaker speaker(log);
        dictionary::WordCapture capture(bar, menus, speaker);
        for (const Report& report : sequence.reports)
            capture.onPageReport(QString::fromUtf8(report.title), QString::fromUtf8(report.status),
                                 QString::fromUtf8(report.selection));
        // Joining both lists lets a failure print the whole expected and actual order side by
        // side.
        EXPECT_EQ(log.join(QStringLiteral(" | ")), sequence.expected.join(QStringLiteral(" | ")));
    }
}

// A click reports its press; its release, at the same point, is never reported. The next page starts with an
// empty status, so only the view's own word that the button went up ends the selecting state: without it the
// word pointed at next is not looked up.
TEST(WordCapture, ReleaseOfAClickEndsTheSelectingStateOnAnyPage)
{
    // Reading aloud is off, so no voice entries appear; the switches are set here because they are
    // global and keep whatever an earlier test left.
    platform::program::wordCaptureSwitch = QStringLiteral("yes");
    platform::program::readAloudSwitch = QStringLiteral("no");
    QStringList log;
    RecordingBar bar(log);
    RecordingMenus menus(log);
    TestSpeaker speaker(log);
    dictionary::WordCapture capture(bar, menus, speaker);
    capture.onPageReport(QStringLiteral("300/40"), QStringLiteral("qzZuoMouseDown"), QString());
    // The view's own release signal, sent after the press report at "300/40" put the capture in
    // its selecting state.
    capture.onPageMouseReleased();
    log.clear();
    // This report is expected to add nothing; only "morning" reaches the box and is looked up.
    capture.onPageReport(QStringLiteral("Orvanne"), QString(), QString()); // the next page
    capture.onPageReport(QStringLiteral("morning"), QString(), QString());
    EXPECT_EQ(log, (QStringList{QStringLiteral("box:morning"), QStringLiteral("lookup:morning")}));

    // The press report may come after its button went up: it starts no selecting state then.
    bool held = false;
    // From here the capture asks this callback whether the button is held; held stays false, so
    // the press reported next finds the button already up.
    capture.setButtonHeldQuery([&] { return held; });
    capture.onPageMouseReleased();
    capture.onPageReport(QStringLiteral("30/40"), QStringLiteral("qzZuoMouseDown"), QString());
    log.clear();
    // As the drag case shows, a press report also hides the popup and menus, so only the presence
    // of the lookup is checked.
    capture.onPageReport(QStringLiteral("teacher"), QStringLiteral("qzZuoMouseDown"), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("lookup:teacher"))) << log.join(u' ').toStdString();
}

} // namespace
