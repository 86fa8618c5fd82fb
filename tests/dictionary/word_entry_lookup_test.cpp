// The English entry lookup over a real code page 936 dictionary file.

#include "ciphers/headword_coder.h"
#include "dictionary/indexed_data_file.h"
#include "dictionary/lookup_warmup.h"
#include "dictionary/word_entry_lookup.h"
#include "platform/cp936.h"
#include "tests/dictionary/data_folder.h"

#include <QFile>
#include <QThreadPool>

#include <gtest/gtest.h>

using dictionary::word_entry_lookup::findWordEntry;
using dictionary::word_entry_lookup::foundExplanation;
using dictionary::word_entry_lookup::foundPhonetic;
using dictionary::word_entry_lookup::kNothingFound;

namespace
{

// findWordEntry takes the headword in its coded form, so every query here goes through
// encodeHeadword first.
QString look(const QString& word, const QString& path)
{
    return findWordEntry(ciphers::encodeHeadword(word), path);
}

class WordEntryLookup : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Rewritten before each test: two "book" lines, a capitalized "Book", a line without "2]",
        // an empty explanation, a line without "3[" and an empty line before "zone".
        folder.write(QStringLiteral("easydic2.txt"),
                     {DataFolder::dictLine("book", "2]n. 书]]v. 预订3[buk"),
                      DataFolder::dictLine("book", "2]later duplicate3[xx"),
                      DataFolder::dictLine("Book", "2]大写的词条3[B"),
                      DataFolder::dictLine("bookcase", "2]n. 书柜3[bukkeis"),
                      DataFolder::dictLine("nomark", "no marker, only 3[phonetic"),
                      DataFolder::dictLine("touch", "2]3[tVtS"),
                      DataFolder::dictLine("bare", "2]只有解释，没有音标"), QString(),
                      DataFolder::dictLine("zone", "2]n. 地带3[zEun")});
    }
    QString dictionary() const { return folder.file(QStringLiteral("easydic2.txt")); }

    DataFolder folder;
};

// returned is findWordEntry's return value; explanation and phonetic are the globals
// foundExplanation and foundPhonetic after the same call.
struct LookupCase {
    const char* word;
    QString returned;
    QString explanation;
    QString phonetic;
};

TEST_F(WordEntryLookup, FindsExactlyTheFirstMatchingLine)
{
    // "touch" and "nomark" both return an empty string, so only foundExplanation tells an empty
    // explanation ("") from no entry (kNothingFound); "bare" instead returns kNothingFound itself.
    const LookupCase cases[] = {
        {"book", "n. 书]]v. 预订", "n. 书]]v. 预订", "buk"}, // the first of two lines wins
        {"Book", "大写的词条", "大写的词条", "B"},           // case counts
        {"BOOK", "", kNothingFound, ""},
        {"boo", "", kNothingFound, ""}, // a headword that only begins with the query
        {"bookcase", "n. 书柜", "n. 书柜", "bukkeis"},
        {"nomark", "", kNothingFound, ""},          // a line without "2]" is no entry
        {"touch", "", "", "tVtS"},                  // "2]3[": empty explanation, phonetic kept
        {"bare", kNothingFound, kNothingFound, ""}, // a match without "3[" cannot be split
        {"zone", "n. 地带", "n. 地带", "zEun"},     // after an empty line
        {"absent", "", kNothingFound, ""},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(look(QString::fromUtf8(c.word), dictionary()), c.returned);
        EXPECT_EQ(foundExplanation, c.explanation);
        EXPECT_EQ(foundPhonetic, c.phonetic);
    }
}

TEST_F(WordEntryLookup, EmptyQueryClearsTheResultWithoutTheFile)
{
    look(QStringLiteral("book"), dictionary());
    // The empty query returns at once: the path names no folder, yet both globals are cleared of
    // the "book" result.
    EXPECT_EQ(findWordEntry(QString(), QStringLiteral("/no/such/folder/easydic2.txt")), QString());
    EXPECT_EQ(foundExplanation, QString());
    EXPECT_EQ(foundPhonetic, QString());
}

TEST_F(WordEntryLookup, MissingOrUnreadableFileFindsNothing)
{
    // A missing file, a folder and an empty path; foundPhonetic is preset to "stale" to show that
    // each failure clears it.
    for (const QString& path : {folder.file(QStringLiteral("missing.txt")), folder.path(), QString()}) {
        SCOPED_TRACE(path.toStdString());
        foundPhonetic = QStringLiteral("stale");
        EXPECT_EQ(look(QStringLiteral("book"), path), QString());
        EXPECT_EQ(foundExplanation, kNothingFound);
        EXPECT_EQ(foundPhonetic, QString());
    }
}

TEST_F(WordEntryLookup, StartClearsTheCancelRequest)
{
    // A cancel flag left set before the call does not stop this lookup: the answer still comes,
    // and the flag reads false afterwards.
    dictionary::word_entry_lookup::lookupCancelFlag = true;
    EXPECT_EQ(look(QStringLiteral("book"), dictionary()), QStringLiteral("n. 书]]v. 预订"));
    EXPECT_FALSE(dictionary::word_entry_lookup::lookupCancelFlag);
}

TEST_F(WordEntryLookup, ReadsTheFileAgainWhenItChanges)
{
    EXPECT_EQ(look(QStringLiteral("zone"), dictionary()), QStringLiteral("n. 地带"));
    folder.write(QStringLiteral("easydic2.txt"), {DataFolder::dictLine("zone", "2]n. 区域3[zEun")});
    EXPECT_EQ(look(QStringLiteral("zone"), dictionary()), QStringLiteral("n. 区域"));
    // The whole file is read again, so "book", absent from the new content, is no longer found.
    EXPECT_EQ(look(QStringLiteral("book"), dictionary()), QString());

    QFile::remove(dictionary());
    // A deleted file yields an empty answer, not the content read before.
    EXPECT_EQ(look(QStringLiteral("zone"), dictionary()), QString());
}

TEST_F(WordEntryLookup, AChangedFileIsSeenOnlyOnceTheRecheckIntervalHasPassed)
{
    EXPECT_EQ(look(QStringLiteral("zone"), dictionary()), QStringLiteral("n. 地带"));
    dictionary::dataFileRecheckInterval = std::chrono::hours(1);
    folder.write(QStringLiteral("easydic2.txt"), {DataFolder::dictLine("zone", "2]n. 区域3[zEun")});
    // Inside the hour-long interval, the earlier content still answers.
    EXPECT_EQ(look(QStringLiteral("zone"), dictionary()), QStringLiteral("n. 地带"));
    // A zero interval again, which lets later tests see rewritten files at once.
    dictionary::dataFileRecheckInterval = std::chrono::milliseconds(0);
    EXPECT_EQ(look(QStringLiteral("zone"), dictionary()), QStringLiteral("n. 区域"));
}

TEST_F(WordEntryLookup, ALookupDuringTheBackgroundBuildGetsItsAnswer)
{
    QStringList lines;
    for (int i = 0; i < 200000; ++i)
        lines << DataFolder::dictLine(QStringLiteral("w%1x").arg(i),
                                      QStringLiteral("2]entry %1 的解释3[x").arg(i));
    folder.write(QStringLiteral("easydic2.txt"), lines);
    // Lookups start as soon as this call returns; the last, the first and a middle line must each
    // get their exact answer whether or not the build has finished.
    dictionary::prepareIndexesInBackground(folder.path());
    for (const int i : {199999, 0, 123456})
        EXPECT_EQ(look(QStringLiteral("w%1x").arg(i), dictionary()),
                  QStringLiteral("entry %1 的解释").arg(i));
    // Waits for the pool, so no background work outlives the test.
    QThreadPool::globalInstance()->waitForDone();
}

TEST_F(WordEntryLookup, ReadsLineFeedLinesAndEveryLineOfALongFile)
{
    // 70001 lines, each ending in a bare line feed, encoded to code page 936 bytes; 70000 is
    // already above 65535.
    QString text;
    // Far more lines than a 16-bit line counter could reach; the word sits on the last one.
    for (int i = 0; i < 70000; ++i)
        text += DataFolder::dictLine(QStringLiteral("w%1").arg(i), QStringLiteral("2]x3[y\n"));
    text += DataFolder::dictLine(QStringLiteral("last"), QStringLiteral("2]the end3[lA:st\n"));
    folder.writeBytes(QStringLiteral("long.txt"), platform::encodeCp936(text).value());
    EXPECT_EQ(look(QStringLiteral("last"), folder.file(QStringLiteral("long.txt"))),
              QStringLiteral("the end"));
    EXPECT_EQ(foundPhonetic, QStringLiteral("lA:st")); // no CR left at the line's end
}

TEST(SplitWordEntry, TakesTheFirstMarkersOnly)
{
    struct Case {
        const char* line;
        QString explanation;
        QString phonetic;
    } const cases[] = {
        {"abc2]n. one]]v. two3[ph", "n. one]]v. two", "ph"},
        {"abc2]3[ph", "", "ph"},
        {"abc2]x2]y3[p3[q", "x2]y", "p3[q"},
        {"abc3[ph2]ex", "kept", "ph2]ex"}, // "3[" before "2]": explanation left as it was
        {"abc2]ex", "kept", "kept"},
        {"abc3[ph", "kept", "kept"},
        {"", "kept", "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Both globals are preset, so each case shows which of them the split leaves alone: with
        // one marker missing, or on an empty line, nothing changes; with "3[" before "2]" only the
        // phonetic is set.
        foundExplanation = QStringLiteral("kept");
        foundPhonetic = QStringLiteral("kept");
        // The explanation runs from the first "2]" to the first "3[", and the phonetic from there
        // to the end: "abc2]x2]y3[p3[q" gives "x2]y" and "p3[q".
        dictionary::word_entry_lookup::splitWordEntry(QString::fromUtf8(c.line));
        EXPECT_EQ(foundExplanation, c.explanation);
        EXPECT_EQ(foundPhonetic, c.phonetic);
    }
}

} // namespace
