// The course catalogue, the bank loaders and the entry split.

#include "platform/cp936.h"
#include "tests/wordlists/word_bank_fixture.h"
#include "wordlists/course_bank.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{

using namespace wordlists;

// Checks, on files built in a temporary data folder, three things: how course names are listed
// from the course folder, how a course or the combined course is read into a bank whose entries
// keep their line numbers, and how one entry line is cut into headword, explanation and phonetic.
// Each test makes its own DataFolder, so no file carries over from one test to the next. A bank's
// entries hold a blank at index 0 and then one item per file line, which is why every expected
// list starts with an empty string. The catalogue drops names under five characters: "abcd" and
// "x.tx" never appear, and a missing folder still lists the combined course.
TEST(CourseCatalogue, ListsEveryFileOfFiveCharactersOrMoreSortedWithTheCombinedCourse)
{
    DataFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("codText")));
    for (const QString& name :
         {QStringLiteral("b.txt"), QStringLiteral("a.txt"), QStringLiteral("abcd"), QStringLiteral("x.tx"),
          QStringLiteral("Zed.txt"), QStringLiteral("《初中》.txt")})
        folder.write(QStringLiteral("codText/") + name, {});
    // The ".txt" ending is dropped from each name; "a" and "b" sort before "Zed", so the order is
    // not by raw code point, where capitals would come first.
    EXPECT_EQ(courseCatalogue(folder.file(QStringLiteral("codText"))),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), kCombinedCourse, QStringLiteral("Zed"),
                           QStringLiteral("《初中》")}));
    EXPECT_EQ(courseCatalogue(folder.file(QStringLiteral("nowhere"))), QStringList{kCombinedCourse});
}

TEST(CourseBankLoader, DecodesHeadwordsAndKeepsEveryLineNumber)
{
    DataFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("codText")));
    folder.write(QStringLiteral("codText/c.txt"),
                 {courseLine(QStringLiteral("shop"), QStringLiteral("2]n. 商店3[60p")), QString(),
                  QStringLiteral("2]no headword3[x"), QStringLiteral("no marker at all"),
                  courseLine(QStringLiteral("Mr"), QStringLiteral("2]n. 先生3[mist2"))});
    const std::optional<CourseBank> bank =
        loadCourseBank(coursePathOf(folder.path(), QStringLiteral("c")), folder.path());
    ASSERT_TRUE(bank);
    EXPECT_EQ(bank->lineCount(), 5);
    EXPECT_EQ(linesOf(bank->entries),
              (QStringList{QString(), QStringLiteral("shop2]n. 商店3[60p"), QString(), QString(), QString(),
                           QStringLiteral("Mr2]n. 先生3[mist2")}));
}

// A course bank saved by an editor that ends lines in CR alone reads as a lesson does: each CR ends a line.
TEST(CourseBankLoader, ALoneCrEndsALineAsInALesson)
{
    const QString shop = courseLine(QStringLiteral("shop"), QStringLiteral("2]n. 商店3[60p"));
    const QString mr = courseLine(QStringLiteral("Mr"), QStringLiteral("2]n. 先生3[mist2"));
    const QString big = courseLine(QStringLiteral("big"), QStringLiteral("2]adj. 大的3[big"));
    const QStringList entries{QString(), QStringLiteral("shop2]n. 商店3[60p"),
                              QStringLiteral("Mr2]n. 先生3[mist2"), QStringLiteral("big2]adj. 大的3[big")};
    // Each case writes raw CP936 bytes with writeBytes, so the line ends reach the loader exactly
    // as given rather than as a line writer would end them.
    const struct {
        const char* what;
        QString text;
        QStringList entries;
    } cases[] = {
        {"CR alone", shop + u'\r' + mr + u'\r' + big + u'\r', entries},
        {"CR alone, none after the last line", shop + u'\r' + mr + u'\r' + big, entries},
        {"CR, LF and CR LF mixed", shop + u'\r' + mr + u'\n' + big + QStringLiteral("\r\n"), entries},
        {"an empty line between two CRs",
         shop + QStringLiteral("\r\r") + mr + u'\r' + big,
         {QString(), entries[1], QString(), entries[2], entries[3]}},
    };
    for (const auto& c : cases) {
        DataFolder folder;
        QDir().mkpath(folder.file(QStringLiteral("codText")));
        folder.writeBytes(QStringLiteral("codText/c.txt"), platform::encodeCp936(c.text).value());
        const std::optional<CourseBank> bank =
            loadCourseBank(coursePathOf(folder.path(), QStringLiteral("c")), folder.path());
        ASSERT_TRUE(bank) << c.what;
        // The entries hold one blank ahead of the lines, hence size minus one. That gives three
        // lines in the first three cases and four when "\r\r" leaves an empty line between "shop"
        // and "Mr".
        EXPECT_EQ(bank->lineCount(), c.entries.size() - 1) << c.what;
        EXPECT_EQ(linesOf(bank->entries), c.entries) << c.what;
    }
}

TEST(CourseBankLoader, CombinedCourseLoadsTheDictionaryAndAMissingFileLoadsNothing)
{
    DataFolder folder;
    QDir().mkpath(folder.file(QStringLiteral("codText")));
    // The dictionary stores a headword's hyphen as U+2010; the bank holds it as the learner types it.
    folder.write(
        QStringLiteral("easydic2.txt"),
        {DataFolder::dictLine(QStringLiteral("book"), QStringLiteral("2]n. 书3[buk")),
         DataFolder::dictLine(QStringLiteral("well\u2010known"), QStringLiteral("2]adj. 著名的3[wel nEun"))});
    folder.write(QStringLiteral("codText/empty.txt"), {});
    // Both the combined course's own name and that name after "my " load the dictionary rather
    // than a file of the course folder.
    for (const QString& course : {kCombinedCourse, QStringLiteral("my ") + kCombinedCourse}) {
        const std::optional<CourseBank> bank =
            loadCourseBank(coursePathOf(folder.path(), course), folder.path());
        ASSERT_TRUE(bank) << course.toStdString();
        EXPECT_EQ(linesOf(bank->entries), (QStringList{QString(), QStringLiteral("book2]n. 书3[buk"),
                                                       QStringLiteral("well-known2]adj. 著名的3[wel nEun")}));
    }
    // A course whose file is absent gives no bank, while an empty file gives a bank of zero lines.
    EXPECT_FALSE(loadCourseBank(coursePathOf(folder.path(), QStringLiteral("gone")), folder.path()));
    const std::optional<CourseBank> empty =
        loadCourseBank(coursePathOf(folder.path(), QStringLiteral("empty")), folder.path());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->lineCount(), 0);

    // Without the dictionary file the combined course fails as a whole, and so does reading the
    // dictionary lines directly.
    QFile::remove(folder.file(QStringLiteral("easydic2.txt")));
    EXPECT_FALSE(loadCourseBank(coursePathOf(folder.path(), kCombinedCourse), folder.path()));
    EXPECT_FALSE(loadDictLines(folder.file(QStringLiteral("easydic2.txt"))));
}

TEST(EntrySplit, CutsAtTheFirstMarkersAndBreaksSenses)
{
    struct Case {
        const char16_t* line;
        const char16_t* headword;
        const char16_t* explanation;
        const char16_t* phonetic;
    };
    // The cases show how a line is cut. The headword is the text before the first "2]", the
    // phonetic is the text after the first "3[", and the explanation lies between them, empty when
    // "3[" comes first as in "odd3[x2]late". Later markers stay in place, as "b3[c" shows, and
    // each "]]" in the explanation becomes CR LF.
    const Case cases[] = {
        {u"shop2]n. 商店]]v. 购物3[60p", u"shop", u"n. 商店\r\nv. 购物", u"60p"},
        {u"a2]3[ei", u"a", u"", u"ei"},
        {u"odd3[x2]late", u"odd3[x", u"", u"x2]late"},
        {u"two2]a3[b3[c", u"two", u"a", u"b3[c"},
    };
    for (const Case& c : cases) {
        EntryParts parts;
        ASSERT_TRUE(splitEntry(QString::fromUtf16(c.line), parts));
        EXPECT_EQ(parts.headword, QString::fromUtf16(c.headword));
        EXPECT_EQ(parts.explanation, QString::fromUtf16(c.explanation));
        EXPECT_EQ(parts.phonetic, QString::fromUtf16(c.phonetic));
    }
}

TEST(EntrySplit, TurnsAtMostSixtySenseBreaksIntoLineBreaks)
{
    QStringList senses;
    // Indexes 0 to 61 give 62 senses joined by 61 breaks. Only the first 60 become CR LF, so one
    // "]]" survives, between 60 and 61.
    for (int i = 0; i <= 61; ++i)
        senses << QString::number(i);
    EntryParts parts;
    ASSERT_TRUE(
        splitEntry(QStringLiteral("w2]") + senses.join(QStringLiteral("]]")) + QStringLiteral("3[p"), parts));
    EXPECT_EQ(parts.explanation.count(QStringLiteral("\r\n")), 60);
    EXPECT_EQ(parts.explanation.count(QStringLiteral("]]")), 1);
    EXPECT_TRUE(parts.explanation.endsWith(QStringLiteral("60]]61")));
}

TEST(EntrySplit, LeavesThePartsAsTheyWereWithoutBothMarkers)
{
    // The parts start filled so the test can see that a failed split writes nothing: an empty
    // line, a line without "3[" and one without "2]" all return false.
    EntryParts parts{QStringLiteral("h"), QStringLiteral("e"), QStringLiteral("p")};
    for (const QString& line :
         {QString(), QStringLiteral("w2]no phonetic"), QStringLiteral("w3[no explanation")})
        EXPECT_FALSE(splitEntry(line, parts));
    EXPECT_EQ(parts.headword, QStringLiteral("h"));
    EXPECT_EQ(parts.explanation, QStringLiteral("e"));
    EXPECT_EQ(parts.phonetic, QStringLiteral("p"));
}

} // namespace
