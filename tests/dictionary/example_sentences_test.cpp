// The example-sentence lookup over a real sentence file, and the key shown as the word.

#include "ciphers/headword_coder.h"
#include "dictionary/example_sentences.h"
#include "platform/program_state.h"
#include "tests/dictionary/data_folder.h"

#include <gtest/gtest.h>

using dictionary::example_sentences::findExampleSentences;

namespace
{

// Red FONT, an &nbsp; and <br> breaks, so that both the HTML result and the plain result have
// something to change.
const QString kBookSentences =
    QStringLiteral("<DIV >I read a <FONT color=red>book</FONT>.<br>我读&nbsp;书。<br><B>Books</B> help.");

// The sentence file has a leading "x" line and two "book" lines. It also has "cat" and "dog" lines
// whose head differs from the first character, two spaces, key and "<br>" form that the "book"
// head has.
class ExampleSentences : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // searchStopFlag is shared program state. Clearing it keeps a stop left set elsewhere from
        // emptying every result here.
        platform::program::searchStopFlag = false;
        const QString cat = ciphers::encodeSentenceKey(QStringLiteral("cat"));
        const QString dog = ciphers::encodeSentenceKey(QStringLiteral("dog"));
        // Only the first "book" line must come back, so "a later line" never shows.
        folder.write(QStringLiteral("SenTence.txt"),
                     {QStringLiteral("x"), DataFolder::sentenceLine(QStringLiteral("book"), kBookSentences),
                      DataFolder::sentenceLine(QStringLiteral("book"), QStringLiteral("a later line")),
                      cat.front() + QStringLiteral(" ") + cat + QStringLiteral("<br>one blank only"),
                      dog.front() + QStringLiteral("  ") + dog + QStringLiteral(" <br>no br right after")});
    }
    // The word is encoded with the same encodeSentenceKey as the file's keys. keepHtml picks the
    // HTML result or the plain one.
    QString find(const char* word, bool keepHtml)
    {
        return findExampleSentences(folder.file(QStringLiteral("SenTence.txt")),
                                    ciphers::encodeSentenceKey(QString::fromUtf8(word)), keepHtml);
    }

    DataFolder folder;
};

// The HTML form keeps the head, then "<br>", then the entry with red turned blue. The plain form
// turns the breaks into "\r\n", drops the tags, and makes &nbsp; a space. The busy flag is clear
// once the scan has ended.
TEST_F(ExampleSentences, ReturnsTheFirstEntryAsHtmlOrPlainText)
{
    const QString key = ciphers::encodeSentenceKey(QStringLiteral("book"));
    const QString head = key.front() + QStringLiteral("  ") + key;
    EXPECT_EQ(find("book", true), head + QStringLiteral("<br><DIV >I read a <FONT color=blue>book</FONT>.<br>"
                                                        "我读&nbsp;书。<br><B>Books</B> help."));
    EXPECT_EQ(find("book", false), head + QStringLiteral("\r\nI read a book.\r\n我读 书。\r\nBooks help."));
    EXPECT_FALSE(dictionary::example_sentences::sentenceScanBusy);
}

// One blank, or a blank before "<br>", does not match the key form. A shorter word and an empty
// key find nothing either.
TEST_F(ExampleSentences, FindsNothingWithoutTheExactKeyForm)
{
    for (const char* word : {"cat", "dog", "boo", "absent"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(find(word, true), QString());
    }
    EXPECT_EQ(findExampleSentences(folder.file(QStringLiteral("SenTence.txt")), QString(), true), QString());
}

// A missing file, a stop request and a scan already marked busy each give an empty result.
TEST_F(ExampleSentences, MissingFileStopRequestAndRunningScanGiveNothing)
{
    EXPECT_EQ(findExampleSentences(folder.file(QStringLiteral("none.txt")), QStringLiteral("x"), true),
              QString());
    EXPECT_FALSE(dictionary::example_sentences::sentenceScanBusy);

    platform::program::searchStopFlag = true;
    EXPECT_EQ(find("book", true), QString());
    EXPECT_FALSE(dictionary::example_sentences::sentenceScanBusy);
    platform::program::searchStopFlag = false;

    // After the busy flag is cleared, the same lookup finds the entry again. This shows that the
    // empty result came from the flag, not from the file.
    dictionary::example_sentences::sentenceScanBusy = true;
    EXPECT_EQ(find("book", true), QString());
    EXPECT_TRUE(dictionary::example_sentences::sentenceScanBusy); // the running scan's flag is left to it
    dictionary::example_sentences::sentenceScanBusy = false;
    EXPECT_FALSE(find("book", true).isEmpty());
}

// The code is replaced only in text, never inside a tag or an entity: "red" in "color=red" and
// "nbsp" in "&nbsp;" stay. A bare "&" or an unclosed "<" counts as text, so "k<k<<k" becomes
// "w<w<<w". The word is escaped, so "<b>&" becomes "&lt;b&gt;&amp;". An empty code leaves the HTML
// unchanged.
TEST(ShowWordInSentences, ReplacesTheKeyInTextOnlyAndEscapesTheWord)
{
    const struct {
        const char* html;
        const char* code;
        const char* word;
        const char* shown;
    } cases[] = {
        {"<FONT color=red>red</FONT> red", "red", "W", "<FONT color=red>W</FONT> W"},
        {"a&nbsp;nbsp&amp;", "nbsp", "N", "a&nbsp;N&amp;"},
        {"k<br>k", "k", "<b>&", "&lt;b&gt;&amp;<br>&lt;b&gt;&amp;"},
        {"x & y k", "k", "w", "x & y w"}, // a bare "&" is text
        {"unchanged", "", "w", "unchanged"},
        {"k<k<<k", "k", "w", "w<w<<w"}, // an unclosed "<" is text
        {"<b>k</b> < k", "k", "w", "<b>w</b> < w"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        EXPECT_EQ(dictionary::example_sentences::showWordInSentences(
                      QString::fromUtf8(c.html), QString::fromUtf8(c.code), QString::fromUtf8(c.word)),
                  QString::fromUtf8(c.shown));
    }
}

} // namespace
