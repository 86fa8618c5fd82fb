/*
 * Checks the code page 936 helpers. decodeCp936 and encodeCp936 convert single texts both ways,
 * and readCp936Lines and readCp936FirstLine split files into lines. forEachCp936TextLine and
 * countCp936TextLines work on bytes held in memory, while writeCp936Lines and cp936LineBytes build
 * files with CRLF after each line. Encoding gives nullopt for any character without a form in the
 * code page, and a refused write leaves an existing file as it was, reporting the kind of error
 * and the refused line through Cp936WriteError. The two local helpers read and write raw bytes in
 * a temporary folder without going through the code under test.
 */
#include "platform/cp936.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::decodeCp936;
using platform::encodeCp936;
using platform::readCp936Lines;
using platform::writeCp936Lines;

namespace
{

// Gives an empty array when the file cannot be opened, so a comparison with the expected bytes
// fails instead of crashing.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// ASSERT inside a void helper returns only from the helper, so the calling test goes on after a
// failure here.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(Cp936, MapsBytesAsWindowsDoesBothWays)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"abc 123", u"abc 123"_qs},
        {"\x80", u"\u20AC"_qs},     // euro sign, one byte
        {"\xA1\xA4", u"\u00B7"_qs}, // middle dot
        {"\xA1\xAA", u"\u2014"_qs}, // em dash
        {"\xD6\xD0\xCE\xC4", u"中文"_qs},
        {"\xCB\xCE\xCC\xE5", u"宋体"_qs},
        {"a\xA3\xAC"
         "b",
         u"a，b"_qs},
    };
    // Each case is checked both ways, which makes every pair a round trip: the bytes decode to the
    // text, and the text encodes back to the same bytes.
    for (const Case& c : cases) {
        EXPECT_EQ(decodeCp936(c.bytes), c.text) << c.bytes.toHex().constData();
        EXPECT_EQ(encodeCp936(c.text), c.bytes) << c.text.toStdString();
    }
}

TEST(Cp936, RefusesCharactersWithoutACp936Form)
{
    // Each text holds at least one character without a form in the code page. These include a
    // character outside the basic plane, stored as a surrogate pair, and a no-break space that
    // follows plain ASCII.
    for (const QString& text :
         {u"\u30FB"_qs, u"caf\u00E9 \uD55C"_qs, u"\uFFFD"_qs, u"\U0001F600"_qs, u"ok\u00A0"_qs})
        EXPECT_FALSE(encodeCp936(text).has_value()) << text.toStdString();
    // An empty text encodes to an empty array and is not a refusal.
    EXPECT_EQ(encodeCp936(u""), QByteArray());
    EXPECT_EQ(encodeCp936(u"中"), QByteArray("\xD6\xD0")); // a refusal does not spoil the next text
}

TEST(Cp936, MarksBrokenBytesInsteadOfDroppingThem)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"file cut inside a character", "ab\xD6", u"ab\uFFFD"_qs},
        {"lead byte with a bad trail", "\x81 x", u"\uFFFD x"_qs},
        {"bad trail below 0x40 starts afresh", "\xD6\x31\xD0",
         u"\uFFFD"
         "1\uFFFD"_qs},
        {"bad trail 0x7F", "\xD6\x7F", u"\uFFFD\x7F"_qs},
        {"bad trail 0xFF reads alone", "\xD6\xFF", u"\uFFFD\uF8F5"_qs},
        {"lone 0xFF",
         "a\xFF"
         "b",
         u"a\uF8F5"
         "b"_qs},
        {"four-byte form is no character here", "\x81\x30\x81\x30",
         u"\uFFFD"
         "0\uFFFD"
         "0"_qs},
        {"lead byte before a line end", "\xD6\r\n", u"\uFFFD\r\n"_qs},
    };
    // A lead byte that cannot pair gives one U+FFFD, and the byte after it is read again on its
    // own. That is why a digit, 0x7F or a line end after a broken character survives. A lone 0xFF
    // decodes to U+F8F5 rather than U+FFFD.
    for (const auto& c : cases)
        EXPECT_EQ(decodeCp936(c.bytes), c.text) << c.name;
}

TEST(Cp936Lines, ReadsCrLfAndLfLineEnds)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    // Only CRLF and LF end a line here. A CR inside a line stays, a final lone CR is dropped, and
    // a line end at the end of the file adds no empty line.
    const Case cases[] = {
        {"crlf", "one\r\n\xD6\xD0\r\nthree\r\n", {u"one"_qs, u"中"_qs, u"three"_qs}},
        {"lf", "one\n\xD6\xD0\nthree", {u"one"_qs, u"中"_qs, u"three"_qs}},
        {"mixed and blank lines", "a\r\n\nb\r\n\r\n", {u"a"_qs, u""_qs, u"b"_qs, u""_qs}},
        {"lone trailing cr", "a\r", {u"a"_qs}},
        {"cr inside a line kept", "a\rb\r\n", {u"a\rb"_qs}},
        {"empty file", "", {}},
        // A first line longer than a block of the first-line reader, a two-byte character across its edge.
        {"long first line",
         QByteArray(64 * 1024 - 1, 'x') + "\xD6\xD0" + QByteArray(70000, 'y') + "\r\nz",
         {QString(64 * 1024 - 1, u'x') + u"中"_qs + QString(70000, u'y'), u"z"_qs}},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        EXPECT_EQ(readCp936Lines(path), c.lines) << c.name;
        // The first line read alone must match the first line of the full split. An empty file
        // still gives a value, an empty string, and not nullopt.
        EXPECT_EQ(platform::readCp936FirstLine(path), c.lines.isEmpty() ? QString() : c.lines.front())
            << c.name;
    }
}

// Text lines end at a CR alone too; counting them without decoding gives as many lines as the split.
TEST(Cp936Lines, TextLinesEndAtACrAloneAndCountAsTheySplit)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"cr alone", "one\r\xD6\xD0\rthree\r", {u"one"_qs, u"中"_qs, u"three"_qs}},
        {"no end after the last line", "one\rtwo", {u"one"_qs, u"two"_qs}},
        {"crlf and lf", "a\r\nb\nc", {u"a"_qs, u"b"_qs, u"c"_qs}},
        {"cr before crlf", "a\r\r\nb", {u"a"_qs, u""_qs, u"b"_qs}},
        {"only line ends", "\r\r\n\n\r", {u""_qs, u""_qs, u""_qs, u""_qs}},
        {"empty", "", {}},
    };
    // Unlike readCp936Lines, these also end a line at a lone CR. So "a\r\r\nb" gives an empty line
    // between a and b, and a final CR closes its line without adding another.
    for (const auto& c : cases) {
        QStringList lines;
        platform::forEachCp936TextLine(c.bytes, [&](QStringView line) {
            lines.append(line.toString());
            return true;
        });
        EXPECT_EQ(lines, c.lines) << c.name;
        // The count, taken without decoding, must equal the number of lines the split visited,
        // empty input included.
        EXPECT_EQ(platform::countCp936TextLines(c.bytes), c.lines.size()) << c.name;
    }
}

TEST(Cp936Lines, MissingOrUnreadableFileIsNullopt)
{
    QTemporaryDir dir;
    // A file that does not exist and a path that is a folder both give nullopt rather than an
    // empty list, so callers can tell them apart from an empty file.
    EXPECT_FALSE(readCp936Lines(dir.filePath(u"absent.txt"_qs)).has_value());
    EXPECT_FALSE(readCp936Lines(dir.path()).has_value());
    EXPECT_FALSE(platform::readCp936FirstLine(dir.filePath(u"absent.txt"_qs)).has_value());
    EXPECT_FALSE(platform::readCp936FirstLine(dir.path()).has_value());
}

TEST(Cp936Lines, WritesCrLfAfterEveryLineAndReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.txt"_qs);
    const QStringList lines{u" 12"_qs, u"中文\u2014\u00B7\u20AC"_qs, u""_qs};
    ASSERT_TRUE(writeCp936Lines(path, lines));
    // Every line gets CRLF after it, the last and the empty one included, and the euro sign is
    // written as its single byte 0x80.
    EXPECT_EQ(readBytes(path), QByteArray(" 12\r\n\xD6\xD0\xCE\xC4\xA1\xAA\xA1\xA4\x80\r\n\r\n"));
    EXPECT_EQ(readCp936Lines(path), lines);
}

TEST(Cp936Lines, UnencodableLineLeavesOldFileIntact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"keep.txt"_qs);
    ASSERT_TRUE(writeCp936Lines(path, {u"old"_qs}));
    // The second line has no form in the code page, so the whole write is refused and the old
    // content stays byte for byte.
    EXPECT_FALSE(writeCp936Lines(path, {u"new"_qs, u"\u30FB"_qs}));
    EXPECT_EQ(readBytes(path), QByteArray("old\r\n"));
}

TEST(Cp936Lines, ALineHoldingALineBreakIsRefusedAndNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"keep.txt"_qs);
    ASSERT_TRUE(writeCp936Lines(path, {u"old"_qs}));
    const struct {
        QStringList lines;
        qsizetype refused;
    } cases[] = {
        {{u"one"_qs, u"two\r\nthree"_qs}, 1},
        {{u"one\ntwo"_qs}, 0},
        {{u"a"_qs, u"b"_qs, u"ends in CR\r"_qs}, 2},
    };
    // The refused index counts from zero and names the first line holding CR or LF. A CR alone at
    // the end of a line counts as a break here.
    for (const auto& c : cases) {
        platform::Cp936WriteError error;
        EXPECT_FALSE(writeCp936Lines(path, c.lines, &error)) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(error.kind, platform::Cp936WriteError::LineBreak);
        EXPECT_EQ(error.line, c.refused);
        // Nothing was written: the file still reads back as the one line it held.
        EXPECT_EQ(readCp936Lines(path), QStringList{u"old"_qs});
    }
    platform::Cp936WriteError error;
    EXPECT_FALSE(writeCp936Lines(path, {u"new"_qs, u"\u30FB"_qs}, &error));
    EXPECT_EQ(error.kind, platform::Cp936WriteError::NotInCodePage);
    EXPECT_EQ(error.line, 1);
    // A successful write sets the error back to None, so the same error object can be used again
    // after a failure.
    EXPECT_TRUE(writeCp936Lines(path, {u"new"_qs}, &error));
    EXPECT_EQ(error.kind, platform::Cp936WriteError::None);
}

TEST(Cp936Lines, ACrKeptInsideALineReadsBackAsItStands)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"cr.txt"_qs);
    const QStringList lines{u"a\rb"_qs, u"ends in CR\r"_qs, u"\r"_qs, u"\r\r"_qs, u""_qs};
    // With LoneCr::Kept, a CR inside a line or at its end is written as it stands. The reader ends
    // lines only at CRLF or LF, so each line comes back unchanged, even lines made only of CRs.
    const std::optional<QByteArray> bytes = platform::cp936LineBytes(lines, nullptr, platform::LoneCr::Kept);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(platform::saveWholeFile(path, *bytes));
    EXPECT_EQ(readCp936Lines(path), lines);
    platform::Cp936WriteError error;
    // LF is still refused under Kept, and the error gives the zero-based index of that line.
    EXPECT_FALSE(platform::cp936LineBytes({u"a"_qs, u"b\nc"_qs}, &error, platform::LoneCr::Kept));
    EXPECT_EQ(error.kind, platform::Cp936WriteError::LineBreak);
    EXPECT_EQ(error.line, 1);
}

TEST(Cp936Lines, FailedWriteReportsFalse)
{
    QTemporaryDir dir;
    // The parent folders of this path do not exist, and the write must then return false.
    EXPECT_FALSE(writeCp936Lines(dir.filePath(u"no/such/folder/x.txt"_qs), {u"x"_qs}));
}
