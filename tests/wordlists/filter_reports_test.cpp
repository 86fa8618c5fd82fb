// The filter window's reports over small files, byte for byte: the worked examples, the tokenizer's edge
// cases and the frequency tables; then, on random files, the linear scans against the step-by-step
// transcription of the original quadratic ones.

#include "reference_filter.h"

#include "platform/cp936.h"
#include "wordlists/filter_reports.h"
#include "wordlists/word_table.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{

using wordlists::ReportKind;
using wordlists::ReportTexts;

// Runs each report kind over small CP936 files written to a temporary folder and compares the left
// text, the right text and the counter string exactly. It then checks the progress and stop hooks,
// and compares scanFile with reference::scanLines on seeded random files read at several piece
// sizes. The fixture writes every file under one name by default, so each step overwrites the
// last. Two further tests drive WordTable directly against a std::map, and check over every
// two-byte CP936 pair the property that lets the scans lower-case ASCII only.
const QString kCrLf = QStringLiteral("\r\n");
// Every kind is listed, so the stop and progress tests cover the character scans too.
const ReportKind kAllKinds[] = {ReportKind::Words, ReportKind::WordsByLength, ReportKind::WordFrequency,
                                ReportKind::Characters, ReportKind::CharacterFrequency};

class FilterReports : public ::testing::Test
{
  protected:
    // Truncate, so a shorter file replacing a longer one under the same name keeps none of the old
    // bytes.
    QString writeBytes(const QByteArray& bytes, const QString& name = QStringLiteral("text.txt"))
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
        return path;
    }
    QString writeText(const QString& text) { return writeBytes(platform::encodeCp936(text).value()); }

    // A scan that yields nothing records a failure yet returns empty texts, so the calling test
    // goes on and reports its other mismatches.
    ReportTexts report(ReportKind kind, const QString& text)
    {
        const std::optional<ReportTexts> result = wordlists::scanFile(kind, writeText(text));
        EXPECT_TRUE(result.has_value());
        return result.value_or(ReportTexts{});
    }

    QTemporaryDir dir;
};

// The Words report's header with the total and distinct counts, each line ended by CR LF.
QString header(qint64 total, qint64 distinct)
{
    return QStringLiteral("总单词(汉字)数(含标点与空格):%1个,\r\n不重复的单词: %2个。\r\n")
        .arg(total)
        .arg(distinct);
}

TEST_F(FilterReports, WordsByLengthMatchTheWorkedExample)
{
    const ReportTexts result = report(ReportKind::WordsByLength, QStringLiteral("a an at cat"));
    // The list ends padded with spaces so that the last word plus its padding makes 500: "cat" has
    // 3 letters and gets 497 spaces, "once" later gets 496, and an empty list gets 500. The total,
    // 3, is not the count of four words.
    const QString expected = QStringLiteral("总单词(汉字)数(含标点与空格):3个,\r\n"
                                            "不重复的单词+排序: 4个。 \r\n"
                                            "1) a \r\n"
                                            "2) an\r\n"
                                            "3) at \r\n"
                                            "4) cat") +
                             QString(497, u' ');
    EXPECT_EQ(result.left, expected);
    EXPECT_FALSE(result.right.has_value());
    EXPECT_EQ(result.counter, "4");
}

TEST_F(FilterReports, WordsInOrderOfFirstAppearance)
{
    struct Case {
        const char16_t* text;
        qint64 total;
        QStringList words;
    };
    // The total is no word count: "a@b@@c" lists three words with a total of 0, and "Hello, world"
    // totals 2. Words are lower-cased and listed once, apostrophes and underscores stay inside a
    // word, while digits, "-" and letters beyond ASCII such as "é" split words.
    const Case cases[] = {
        {u"Hello, world", 2, {"hello", "world"}},
        {u"The the THE", 2, {"the"}},
        {u"I said i", 2, {"i", "said"}},
        {u"don't snake_case 'quoted'", 2, {"don't", "snake_case", "'quoted'"}},
        {u"mp3 e-mail", 3, {"mp", "e", "mail"}},
        {u"a@b@@c", 0, {"a", "b", "c"}},
        {u"中文abc，def", 3, {"abc", "def"}},
        {u"café über", 3, {"caf", "ber"}},
        {u"two\r\nlines\r\n\r\nend", 0, {"two", "lines", "end"}},
        {u"", 0, {}},
    };
    for (const Case& c : cases) {
        QString expected = header(c.total, c.words.size());
        for (int i = 0; i < c.words.size(); ++i)
            expected += QStringLiteral("%1) %2\r\n").arg(i + 1).arg(c.words[i]);
        const ReportTexts result = report(ReportKind::Words, QString::fromUtf16(c.text));
        EXPECT_EQ(result.left, expected) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(result.counter, QString::number(c.words.size()));
        EXPECT_FALSE(result.right.has_value());
    }
}

TEST_F(FilterReports, FrequencyTableRanksRepeatedWordsAndKeepsFirstAppearanceOnTies)
{
    // Only words seen more than once enter the table; in the second text "x" and "once" stay out.
    const ReportTexts the = report(ReportKind::WordFrequency, QStringLiteral("The the THE"));
    EXPECT_EQ(the.right, QStringLiteral("序号   词   出现次数(频率)\r\n1. the  3\r\n"));
    EXPECT_EQ(the.counter, " 1");
    EXPECT_TRUE(
        the.left->startsWith(QStringLiteral("总词数(含标点与空格):2个,\r\n不重复的单词+排序: 1个。")));

    // Here "I" and "i" count together as "I", giving 3, where the Words report lists "i". "b" and
    // "I" tie at 3 and "a" and "c" at 2, and each tie keeps the order of first appearance. The
    // counter is the table's size with a leading space.
    const ReportTexts ranked =
        report(ReportKind::WordFrequency, QStringLiteral("b a I x a b c i b c I\r\nonce"));
    EXPECT_EQ(ranked.right, QStringLiteral("序号   词   出现次数(频率)\r\n"
                                           "1. b  3\r\n"
                                           "2. I  3\r\n"
                                           "3. a  2\r\n"
                                           "4. c  2\r\n"));
    EXPECT_EQ(ranked.counter, " 4");
    EXPECT_TRUE(ranked.left->endsWith(
        QStringLiteral("6个。 \r\n1) b\r\n2) a\r\n3) I\r\n4) x\r\n5) c   \r\n6) once") + QString(496, u' ')));
}

TEST_F(FilterReports, EmptyFileGivesHeadersOnly)
{
    // Each report still writes its headers; the by-length list pads with 500 spaces and both
    // frequency counters read " 0".
    EXPECT_EQ(report(ReportKind::Words, {}).left, header(0, 0));
    EXPECT_EQ(report(ReportKind::WordsByLength, {}).left,
              QStringLiteral("总单词(汉字)数(含标点与空格):0个,\r\n不重复的单词+排序: 0个。") +
                  QString(500, u' '));
    for (ReportKind kind : {ReportKind::WordFrequency, ReportKind::CharacterFrequency}) {
        const ReportTexts table = report(kind, {});
        EXPECT_EQ(table.right, QStringLiteral("序号   词   出现次数(频率)\r\n"));
        EXPECT_EQ(table.counter, " 0");
    }
    EXPECT_EQ(report(ReportKind::Characters, {}).right, QStringLiteral("不重复汉字数:0个 \r\n"));
}

TEST_F(FilterReports, WordsLongerThan500AreCountedButNotListedByLength)
{
    // Two copies of a 501-letter word count among the two distinct words and in the frequency
    // table, but the by-length list shows "short" alone.
    const QString longWord(501, u'q');
    const QString text = QStringLiteral("short ") + longWord + QStringLiteral(" ") + longWord;
    const ReportTexts byLength = report(ReportKind::WordsByLength, text);
    EXPECT_TRUE(byLength.left->contains(QStringLiteral("不重复的单词+排序: 2个。")));
    EXPECT_TRUE(byLength.left->contains(QStringLiteral("\r\n1) short")));
    EXPECT_FALSE(byLength.left->contains(QStringLiteral("2) ")));
    EXPECT_EQ(byLength.counter, "2");

    const ReportTexts table = report(ReportKind::WordFrequency, text);
    EXPECT_EQ(table.right,
              QStringLiteral("序号   词   出现次数(频率)\r\n1. ") + longWord + QStringLiteral("  2\r\n"));
    EXPECT_TRUE(report(ReportKind::Words, text).left->endsWith(QStringLiteral("2) ") + longWord + kCrLf));
}

TEST_F(FilterReports, ChineseCharactersSkipPunctuationFullWidthLettersAndDigits)
{
    // Full-width punctuation, the ideographic space, and full-width letters and digits are
    // skipped, so only 中, 文 and 国 are listed; this report leaves the left text empty.
    const ReportTexts chars = report(ReportKind::Characters, QStringLiteral("中文，中国　ＡＢ１"));
    EXPECT_EQ(chars.right, QStringLiteral("不重复汉字数:3个 \r\n1. 中\r\n2. 文\r\n3. 国\r\n"));
    EXPECT_EQ(chars.counter, "3");
    EXPECT_FALSE(chars.left.has_value());

    // Symbols outside the exclusion set count; one-byte characters and tone-marked vowels do not.
    const ReportTexts symbols = report(ReportKind::Characters, QStringLiteral("‘．～·abc€ǎ—"));
    EXPECT_EQ(symbols.right, QStringLiteral("不重复汉字数:4个 \r\n1. ‘\r\n2. ．\r\n3. ～\r\n4. ·\r\n"));

    // Characters seen once, 文 and 好, stay out of the table; 国 and 学 tie at 2 and keep their order
    // of first appearance.
    const ReportTexts table =
        report(ReportKind::CharacterFrequency, QStringLiteral("中文，中国\r\n国中。学好，学"));
    EXPECT_EQ(table.right,
              QStringLiteral("序号   词   出现次数(频率)\r\n1. 中  3\r\n2. 国  2\r\n3. 学  2\r\n"));
    EXPECT_EQ(table.counter, " 3");
}

TEST_F(FilterReports, HiddenFilesAreReadAndMissingOnesYieldNothing)
{
    // A name starting with a dot is read like any other, while a missing path and a folder both
    // give no report.
    const QString hidden = writeBytes("Hidden words", QStringLiteral(".hidden.txt"));
    EXPECT_EQ(wordlists::scanFile(ReportKind::Words, hidden)->counter, "2");
    EXPECT_FALSE(
        wordlists::scanFile(ReportKind::Words, dir.filePath(QStringLiteral("gone.txt"))).has_value());
    EXPECT_FALSE(wordlists::scanFile(ReportKind::Characters, dir.path()).has_value())
        << "a folder is no text";
}

TEST_F(FilterReports, StopEndsTheScanWithoutReportAndProgressCountsInTens)
{
    QString text;
    // 25 distinct words of growing length, so the progress hook fires at 10 and 20 distinct words
    // and not at 25.
    for (int i = 0; i < 25; ++i)
        text += QStringLiteral("w%1 ").arg(QString(i + 1, u'x'));
    const QString path = writeText(text);

    std::vector<qint64> seen;
    wordlists::ScanHooks hooks;
    hooks.progress = [&](qint64 n) { seen.push_back(n); };
    ASSERT_TRUE(wordlists::scanFile(ReportKind::Words, path, hooks).has_value());
    EXPECT_EQ(seen, (std::vector<qint64>{10, 20}));

    // A stop hook that always answers true makes every kind return nothing, even on a file this
    // small.
    hooks.stopRequested = [] { return true; };
    for (ReportKind kind : kAllKinds)
        EXPECT_FALSE(wordlists::scanFile(kind, path, hooks).has_value());
}

// Files without a line end, where most of the text brings no new item: every scan tells how far it has
// read at least once a piece, up to the file's last byte.
TEST_F(FilterReports, ProgressByBytesReadComesEveryPieceWithoutLineEnds)
{
    constexpr qint64 kPiece = 4096;
    const struct {
        const char* what;
        QByteArray unit;
    } cases[] = {
        {"one word over and over", "again "},
        {"Chinese characters", platform::encodeCp936(QStringLiteral("中文，")).value()},
        {"one word as long as the file", "a"},
        {"breaks alone", "1-2 3."},
    };
    for (const auto& c : cases) {
        // Enough units to fill more than 20 pieces, so every case spans many pieces. The checks
        // ask that no two reports of bytes read lie more than a piece apart and that the last
        // report equals the file size.
        const QByteArray bytes = c.unit.repeated(int(20 * kPiece / c.unit.size()) + 1);
        const QString path = writeBytes(bytes);
        for (ReportKind kind : kAllKinds) {
            std::vector<qint64> read;
            wordlists::ScanHooks hooks;
            hooks.pieceBytes = kPiece;
            hooks.bytesRead = [&](qint64 bytes) { read.push_back(bytes); };
            ASSERT_TRUE(wordlists::scanFile(kind, path, hooks).has_value()) << c.what;
            ASSERT_FALSE(read.empty()) << c.what;
            EXPECT_LE(read.front(), kPiece) << c.what;
            for (size_t i = 1; i < read.size(); ++i)
                EXPECT_LE(read[i] - read[i - 1], kPiece) << c.what << ", report " << int(kind);
            EXPECT_EQ(read.back(), bytes.size()) << c.what;
        }
    }
}

// Random files built from the pieces that matter: letters of both cases, word marks, breaks of every kind,
// "@", line ends of both forms and lone CRs, Chinese characters counted and not, the marks "~" and "#" that
// the original scans used themselves, bytes that are no character, and now and then a word over 500 letters.
QByteArray randomFile(QRandomGenerator& random)
{
    static const QStringList pieces = {"a",  "b",  "i",  "I",  "x",  "The", "the", "an", "AN", "_",
                                       "'",  " ",  " ",  ",",  "3",  "@",   "~",   "#",  "-",  "\r\n",
                                       "\n", "\r", "中", "文", "国", "学",  "，",  "　", "Ａ", "ｂ",
                                       "１", "ǎ",  "—",  "‘",  "～", "·",   "€",   "é",  "Σ"};
    QByteArray bytes;
    // Each file has fewer than 400 pieces. Of each 1000 picks, 8 add a run of 495 to 504 equal
    // letters, straddling the 500-letter limit, and 6 add bytes that decode to no character; the
    // rest add one encoded piece.
    const int length = int(random.bounded(400));
    for (int i = 0; i < length; ++i) {
        const quint32 pick = random.bounded(1000);
        if (pick < 8)
            bytes += QByteArray(int(random.bounded(495, 505)), "kz"[random.bounded(2)]);
        else if (pick < 14)
            bytes += QByteArray::fromHex(pick % 3 == 0 ? "81" : pick % 3 == 1 ? "ff" : "810a");
        else
            bytes += platform::encodeCp936(pieces[random.bounded(pieces.size())]).value();
    }
    if (random.bounded(4) == 0)
        bytes += "\xb0"; // a lead byte cut off by the end of the file
    return bytes;
}

TEST_F(FilterReports, RandomFilesGiveTheOriginalScansOutputByteForByte)
{
    // A fixed seed makes every round repeatable, and a failure prints the file's bytes in hex so
    // the file can be rebuilt.
    QRandomGenerator random(2024);
    // Pieces of 1 and 2 bytes cut CR LF pairs and two-byte characters across piece ends; the round
    // number picks each size in turn.
    const qint64 pieceSizes[] = {1, 2, 7, 64, wordlists::Cp936Stream::kDefaultPieceBytes};
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = randomFile(random);
        const QString path = writeBytes(bytes);
        // The reference scan works on whole decoded lines, while scanFile reads the bytes in
        // pieces, so agreement shows the piece edges change nothing.
        const QStringList lines = platform::readCp936Lines(path).value();
        wordlists::ScanHooks hooks;
        hooks.pieceBytes = pieceSizes[round % std::size(pieceSizes)];
        for (ReportKind kind : kAllKinds) {
            const ReportTexts expected = reference::scanLines(kind, lines);
            const std::optional<ReportTexts> actual = wordlists::scanFile(kind, path, hooks);
            ASSERT_TRUE(actual.has_value());
            ASSERT_EQ(actual->left, expected.left)
                << "round " << round << " kind " << int(kind) << ": " << bytes.toHex().toStdString();
            ASSERT_EQ(actual->right, expected.right)
                << "round " << round << " kind " << int(kind) << ": " << bytes.toHex().toStdString();
            ASSERT_EQ(actual->counter, expected.counter) << "round " << round << " kind " << int(kind);
        }
    }
}

// Hundreds of thousands of words, most new and some repeated, through many growths of the table: every word
// keeps its place in order of first appearance and its count, as a plain map counts them.
TEST(WordTable, KeepsOrderAndCountsThroughGrowth)
{
    // Every 50th word may be up to 40 letters long and the rest 1 to 4, so short words repeat
    // often while long ones are mostly new.
    QRandomGenerator random(7);
    wordlists::WordTable table;
    std::map<std::string, qint64> counts;
    std::vector<std::string> order;
    for (int i = 0; i < 300000; ++i) {
        std::string word;
        const int length = 1 + int(random.bounded(i % 50 == 0 ? 40 : 4));
        for (int k = 0; k < length; ++k)
            word += char('a' + random.bounded(26));
        const bool isNew = counts.find(word) == counts.end();
        ++counts[word];
        if (isNew)
            order.push_back(word);
        // add returns true only for a word not seen before; the hash is taken from hashOf, the
        // same way the scans pass it.
        ASSERT_EQ(table.add(word, wordlists::WordTable::hashOf(word)), isNew) << i;
    }
    ASSERT_EQ(table.size(), qsizetype(order.size()));
    qsizetype letters = 0;
    for (qsizetype i = 0; i < table.size(); ++i) {
        ASSERT_EQ(table.word(i), order[size_t(i)]) << i;
        ASSERT_EQ(table.count(i), counts[order[size_t(i)]]) << i;
        letters += qsizetype(order[size_t(i)].size());
    }
    // letterCount sums the lengths of the distinct words, each counted once however often it was
    // added.
    EXPECT_EQ(table.letterCount(), letters);
}

// The scans lower-case only ASCII: they may, because no other character of the code page has a lower case
// that is a word character or longer than itself.
TEST(WordTally, NoCodePageCharacterBeyondAsciiLowerCasesIntoAWordCharacter)
{
    // Every lead byte from 0x80 paired with every trail byte from 0x40 to 0xFE. Decoded characters
    // below 0x80 are skipped, as the scans lower-case those themselves.
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            const char pair[] = {char(lead), char(trail)};
            const QString decoded = platform::decodeCp936(QByteArrayView(pair, 2));
            for (const QChar ch : decoded) {
                if (ch.unicode() < 0x80)
                    continue;
                const QString lower = QString(ch).toLower();
                // One character in, one character out, and still beyond ASCII, so lower-casing
                // never lengthens a word or turns such a character into one the word rules accept.
                ASSERT_EQ(lower.size(), 1) << lead << " " << trail;
                ASSERT_TRUE(lower.front().unicode() >= 0x80) << lead << " " << trail;
            }
        }
    }
}

} // namespace
