// The lookup indexes answer exactly as a plain pass over the decoded lines does, over files that are
// damaged, hold duplicates, or put the answer on their first or last line, and after a file changes.

#include "ciphers/headword_coder.h"
#include "dictionary/indexed_data_file.h"
#include "dictionary/lookup_indexes.h"
#include "dictionary/word_entry_lookup.h"
#include "platform/cp936.h"
#include "tests/dictionary/data_folder.h"
#include "tests/dictionary/plain_scans.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// Encodes a test text as cp936 bytes. Every text given here is meant to be encodable, and the
// result is taken with value() without a check.
QByteArray cp936(const QString& text)
{
    return platform::encodeCp936(text).value();
}

// One data file for the agreement test. The name labels failures through SCOPED_TRACE, and the
// bytes are the raw file content fed both to the indexes and to the plain scans.
struct FileCase {
    const char* name;
    QByteArray bytes;
};

/// Files in every shape the indexes must read as the plain pass does.
std::vector<FileCase> fileCases()
{
    // The two well-formed dictionary lines are encoded once and spliced into several cases below.
    // The book line is the answer that the duplicate, lone-CR and last-line cases are built
    // around.
    const QByteArray book = cp936(DataFolder::dictLine(QStringLiteral("book"), QStringLiteral("2]书3[buk")));
    const QByteArray pen = cp936(DataFolder::dictLine(QStringLiteral("pen"), QStringLiteral("2]钢笔3[pen")));
    // The cases mix CRLF, LF and lone CR line ends, a missing final line end, duplicates and bytes
    // the decoder cannot map. They also cover the key shapes of each index: the headword before
    // "2]", the first three characters for pinyin, sentence codes between two blanks and "<br>",
    // and "<K>…<W>" markers.
    return {
        {"empty", {}},
        {"one line without end", book},
        {"one empty line", "\r\n"},
        {"duplicates: the first wins",
         book + "\r\n" + cp936(DataFolder::dictLine(QStringLiteral("book"), QStringLiteral("2]后来的3[x"))) +
             "\r\n"},
        {"answer on the last line, LF only", "x\n\n" + pen + "\n" + book},
        {"lone CR at the end", book + "\r"},
        {"CR inside a line", "a\rb2]c\r\r\n" + book + "\r\n"},
        {"non-ASCII headword codes", cp936(QStringLiteral("§a§2]节3[x\r\n§a§2]重复3[y\r\n€2]欧元3[z\r\n"))},
        {"marker inside a two-byte character", "\x81"
                                               "2]"
                                               "\x81"
                                               "]2]x\r\n\xb0\x32]y2]z\r\n"},
        {"lead byte before the line end", "ab\x81\r\nab\x81\nab\x81"
                                          "2]x3[y\n\x81"},
        {"bytes off the table", "\xff"
                                "a2]x\r\n\x80\x80"
                                "2]y\r\n\x81\x30"
                                "2]z\r\n" +
                                    book},
        {"pinyin keys", cp936(QStringLiteral("/字.zi./字母.zimu.\r\n/字.later\r\n/a.\r\n/b\r\n/我.wo.\r\n"))},
        {"pinyin key off the table", "/\x81./\x81x\r\n/\xff.\r\n/\xb0\xa1.a\r\n"},
        {"sentences",
         cp936(QStringLiteral(" a   a)b<br>one<br>\r\n a   a)b<br>later\r\n  b    b<br>x\r\nab c  a)b<br>\r\n"
                              "a     ac<br>y\r\na\r\n §   §§<br>节\r\n"))},
        {"character markers",
         cp936(QStringLiteral(
             "<K>10545<W>a\r\n0123456789<K>10544<W>past 12\r\n<K><K>10544<W>b\r\n<K>10544<W>later\r\n"
             "xx<K>123<W>c\r\n<K>1<W><K>258<W>\r\n<K>20319<W\r\n<K>中<W>\r\n"))},
        {"character markers off the table", "<K>12\xff<W>x\r\n\x81<K>333<W>y\r\n<K>444<W>\x81\r\n"},
        {"sentence lines off the table",
         " a \xff  a)b<br>x\r\n a   a\x81<br>\r\n a   ab<br>\x81\r\n a \x81  ab<br>\r\n"},
    };
}

TEST(LookupIndexes, AnswerAsThePlainPassOverTheDecodedLines)
{
    for (const FileCase& file : fileCases()) {
        SCOPED_TRACE(file.name);
        const dictionary::WordEntryIndex words{dictionary::DataFileLines(file.bytes)};
        const dictionary::PinyinIndex pinyin{dictionary::DataFileLines(file.bytes)};
        const dictionary::SentenceIndex sentences{dictionary::DataFileLines(file.bytes)};
        const dictionary::CharacterIndex characters{dictionary::DataFileLines(file.bytes)};
        // The queries are every key the file's own lines offer, plus the empty string, "a", "zz"
        // and "/字.", so even files that offer nothing, such as the empty one, are asked something.
        // The set drops repeats.
        std::set<QString> queries = plain_scan::keysOffered(file.bytes);
        queries.insert({QString(), QStringLiteral("a"), QStringLiteral("zz"), QStringLiteral("/字.")});
        for (const QString& query : queries) {
            SCOPED_TRACE(query.toStdString());
            // Every query goes to all three text indexes, even keys shaped for another index, so a
            // hit on a foreign key shows up as a disagreement.
            EXPECT_EQ(words.entryLine(query), plain_scan::dictionaryEntry(file.bytes, query));
            EXPECT_EQ(pinyin.lineOf(query), plain_scan::pinyinLine(file.bytes, query));
            EXPECT_EQ(sentences.entryLine(query), plain_scan::sentenceEntry(file.bytes, query));
        }
        // Character markers come from a fixed list of numbers rather than keysOffered, whose keys
        // are not shaped as "<K>n<W>". The number is streamed so a failure names it.
        for (const int key : {258, 333, 444, 10544, 10545, 20319, 123})
            EXPECT_EQ(characters.lineOf(u"<K>%1<W>"_qs.arg(key)),
                      plain_scan::characterLine(file.bytes, u"<K>%1<W>"_qs.arg(key)))
                << key;
    }
}

TEST(LookupIndexes, ThePlainPassFindsWhatTheLookupsPromise)
{
    // The reference itself, on the cases where its answer is known: the first line wins, the line
    // comes back without its line end, and damaged bytes read as U+FFFD.
    const QByteArray dup = fileCases()[3].bytes;
    EXPECT_EQ(plain_scan::dictionaryEntry(dup, ciphers::encodeHeadword(u"book")),
              DataFolder::dictLine(QStringLiteral("book"), QStringLiteral("2]书3[buk")));
    EXPECT_EQ(plain_scan::dictionaryEntry("ab\x81"
                                          "2]x3[y\n",
                                          u"ab\uFFFD"),
              u"ab\uFFFD2]x3[y");
    EXPECT_EQ(plain_scan::pinyinLine(cp936(QStringLiteral("/字.zi.\r\n/字.later\r\n")), u"/字."), u"/字.zi.");
    EXPECT_EQ(plain_scan::sentenceEntry(" a   a)b<br>one<br>\r\n", u"a)b"), u" a   a)b<br>one<br>");
    EXPECT_TRUE(plain_scan::sentenceEntry("ab c  a)b<br>\r\n", u"a)b").isNull()); // headed by "ab c"
}

TEST(LookupIndexes, AFileChangedUnderTheIndexIsAnsweredFromItsNewLines)
{
    DataFolder folder;
    const QString path = folder.file(QStringLiteral("easydic2.txt"));
    const auto recheck = dictionary::dataFileRecheckInterval;
    // The recheck interval is global. It is zeroed so each rewrite below is seen by the next
    // lookup, and it is restored after the loop, which failing EXPECTs do not leave early.
    dictionary::dataFileRecheckInterval = std::chrono::milliseconds(0);
    const QString filler = QStringLiteral("x2]y3[z");
    // Each version is the file's whole line list and the explanation findWordEntry must return.
    // The explanation is a null QString where no zone line exists, including the empty file.
    const struct {
        QStringList lines;
        QString explanation;
    } versions[] = {
        {{DataFolder::dictLine(QStringLiteral("zone"), QStringLiteral("2]地带3[a")), filler},
         QStringLiteral("地带")},
        {{filler, DataFolder::dictLine(QStringLiteral("zone"), QStringLiteral("2]区域3[b"))},
         QStringLiteral("区域")},
        {{filler}, QString()},
        {{}, QString()},
        {{DataFolder::dictLine(QStringLiteral("zone"), QStringLiteral("2]又有了3[c"))},
         QStringLiteral("又有了")},
    };
    // All versions go through one path: the zone line moves from first to last, is dropped, the
    // file is emptied, and the line comes back. An answer left over from the previous version
    // fails the check.
    for (const auto& version : versions) {
        SCOPED_TRACE(version.explanation.toStdString());
        folder.write(QStringLiteral("easydic2.txt"), version.lines);
        // The query is the coded headword, the same kind of key the plain scan matches in the
        // previous test.
        EXPECT_EQ(dictionary::word_entry_lookup::findWordEntry(ciphers::encodeHeadword(u"zone"), path),
                  version.explanation);
    }
    dictionary::dataFileRecheckInterval = recheck;
}

} // namespace
