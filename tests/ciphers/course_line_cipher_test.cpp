/*
 * Checks the line cipher that turns course text into enciphered lines and back, and the code list
 * it reads from a file. Most tests use the shipped code list through the LineCipher fixture and
 * loop over allKeys, so every last digit is tried both with and without the leading blank. Beyond
 * round trips, the tests pin down several things: the ?x? token form for coded letters and for '?'
 * and the blank, the pass-through symbols, the shift of a listed hanzi by 10 minus the last digit,
 * and the nullopt reply for damaged text. decryptLineCharByChar is a separate, slow reading that
 * the table-driven decryptLine must match on random, enciphered and damaged lines. The CodeList
 * fixture writes its own list file into a temporary folder before each load.
 */
#include "ciphers/course_line_cipher.h"
#include "ciphers/letter_groups.h"

#include "cipher_test_text.h"
#include "code_list_fixture.h"
#include "platform/ansi_code.h"
#include "platform/cp936.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using ciphers::decryptLine;
using ciphers::encryptLine;

namespace
{

// One key for each last digit, written as the program writes them and without the blank.
QStringList allKeys()
{
    QStringList keys;
    // Numbers 10 to 19 cover each last digit 0 to 9 once, and each is added twice, as " 1x" and
    // "1x", so there are 20 keys in all.
    for (int number = 10; number <= 19; ++number) {
        keys << u' ' + QString::number(number) << QString::number(number);
    }
    return keys;
}

// With the shipped list loaded, hanzi whose shifted code is listed become one character, as
// HanziWithAListedShiftBecomeOneCharacter shows; without a list they become tokens.
class LineCipher : public WithShippedCodeList
{
};

TEST_F(LineCipher, RandomLinesComeBackUnchangedForEveryKey)
{
    // The fixed seed gives the same lines on every run, so a failure can be repeated: 500 lines
    // for each of the 20 keys.
    std::mt19937 random(936);
    for (const QString& key : allKeys()) {
        for (int i = 0; i < 500; ++i) {
            const QString line = ciphertest::randomLine(random);
            const QString enciphered = encryptLine(line, key);
            // ASSERT stops at the first line that fails and names its key, rather than reporting
            // thousands of failures.
            ASSERT_EQ(decryptLine(enciphered, key), line) << "key \"" << qPrintable(key) << "\"";
        }
    }
}

TEST_F(LineCipher, LettersDigitsAndCapitalsComeBackForEveryKey)
{
    // Letters, digits and the CJK symbols that code capitals all go in one line, and every one of
    // them must come back for every key.
    const QString line = ciphertest::kLettersAndDigits + ciphertest::kCapitalCjkSymbols;
    for (const QString& key : allKeys())
        EXPECT_EQ(decryptLine(encryptLine(line, key), key), line) << qPrintable(key);
}

TEST_F(LineCipher, OnlyTheLastDigitOfTheKeyCounts)
{
    const QString line = QStringLiteral("Line 7: 学习 English? yes!");
    const QString expected = encryptLine(line, u"7");
    // " 7", "17", " 17" and " 1237" all end in 7, so each must encipher exactly as "7"; "8" must
    // differ, which shows that the digit is used at all.
    for (const QStringView key : {u" 7", u"17", u" 17", u" 1237"})
        EXPECT_EQ(encryptLine(line, key), expected) << key.toString().toStdString();
    EXPECT_NE(encryptLine(line, u"8"), expected);
}

TEST_F(LineCipher, EmptyLineStaysEmpty)
{
    // An empty line gives an empty result in both directions, not a lone token.
    EXPECT_EQ(encryptLine(u"", u" 3"), QString());
    EXPECT_EQ(decryptLine(u"", u" 3"), QString());
}

TEST_F(LineCipher, QuestionMarkAndBlankBecomeTokensAroundThemselves)
{
    EXPECT_EQ(encryptLine(u"?", u" 4"), u"???");
    EXPECT_EQ(encryptLine(u" ", u" 4"), u"? ?");
    EXPECT_EQ(decryptLine(u"???", u" 4"), u"?");
    EXPECT_EQ(decryptLine(u"? ?", u" 4"), u" ");
}

TEST_F(LineCipher, PassThroughSymbolsStandForThemselves)
{
    for (const QString& key : allKeys()) {
        // Pass-through symbols are not changed when enciphered and are not shifted back when
        // deciphered, for every key.
        EXPECT_EQ(encryptLine(ciphertest::kPassThroughSymbols, key), ciphertest::kPassThroughSymbols);
        EXPECT_EQ(decryptLine(ciphertest::kPassThroughSymbols, key), ciphertest::kPassThroughSymbols);
    }
}

TEST_F(LineCipher, LettersFollowTheParityOfTheKey)
{
    // Even keys give the k-th letter the k-th symbol, odd keys the k-th from the end; capitals
    // use one table.
    EXPECT_EQ(encryptLine(u"ab0AB", u" 2"), QString::fromUtf16(u"?\x01?"
                                                               u"?!?"
                                                               u"?\x0E?"
                                                               u"?@?"
                                                               u"?Z?"));
    // The odd key gives different codes for 'a', 'b', '0' and 'A', while 'B' is coded as "?Z?"
    // under both keys.
    EXPECT_EQ(encryptLine(u"ab0AB", u" 3"), QString::fromUtf16(u"?\x05?"
                                                               u"?~?"
                                                               u"?\x17?"
                                                               u"?^?"
                                                               u"?Z?"));
}

TEST_F(LineCipher, HanziWithAListedShiftBecomeOneCharacter)
{
    // Key " 5" moves the code page 936 code of '学' down by 10 - 5 = 5.
    const QString enciphered = encryptLine(u"学习", u" 5");
    // A size of 2 shows that neither hanzi became a three-character token.
    ASSERT_EQ(enciphered.size(), 2);
    EXPECT_EQ(platform::ansiCode(enciphered[0]), platform::ansiCode(u'学') - 10 + 5);
}

TEST_F(LineCipher, QuestionMarkNearTheEndIsAShiftedCharacter)
{
    // Only the character two places on opens a token; '?' shifted back by key 2 is 'G'.
    EXPECT_EQ(decryptLine(QString::fromUtf16(u"?\x01?"
                                             u"?"),
                          u" 2"),
              u"aG");
    EXPECT_EQ(decryptLine(u"??", u" 2"), u"GG");
}

TEST_F(LineCipher, KeyBelowOneCodesNothing)
{
    // Zero, zero with a blank, a negative number, an empty string and text are all keys below one;
    // for each, encodeSymbol, encryptLine and decodeSymbol give empty strings.
    for (const QStringView key : {u"0", u" 0", u"-3", u"", u"abc"}) {
        const std::string shown = key.toString().toStdString();
        EXPECT_EQ(ciphers::encodeSymbol(u"a", key), QString()) << shown;
        EXPECT_EQ(encryptLine(u"abc 学", key), QString()) << shown;
        EXPECT_EQ(ciphers::decodeSymbol(u"a", key), QString()) << shown;
    }
    // Deciphering keeps only tokens and pass-through symbols.
    EXPECT_EQ(decryptLine(QString::fromUtf16(u"?\x01?!x"), u"0"), u"a!");
}

TEST_F(LineCipher, EmptySymbolCodesNothing)
{
    // An empty symbol codes to an empty string even under a valid key.
    EXPECT_EQ(ciphers::encodeSymbol(u"", u" 1"), QString());
    EXPECT_EQ(ciphers::decodeSymbol(u"", u" 1"), QString());
}

TEST_F(LineCipher, DamagedLineIsReportedNotGuessed)
{
    // Each case gives a line, its key and the one character in it that cannot be shifted back;
    // decodeSymbol is then asked about that character alone.
    struct Case {
        const char16_t* line;
        const char16_t* key;
        char16_t damaged;
    };
    // Each line holds a character whose shifted-back code is no character of code page 936.
    const Case cases[] = {
        {u"x", u" 1", u'x'},            // 120 + 9 = 0x81, a lone lead byte
        {u"ok x ok", u" 1", u'x'},      // the same inside a line: no partial result
        {u"\u9F44", u" 10", u'\u9F44'}, // F7FE + 10 has trail byte 0x08
        {u"\u20AC", u" 20", u'\u20AC'}, // 0x80 + 10 = 0x8A, a lone lead byte
    };
    for (const Case& c : cases) {
        // One damaged character makes the whole line nullopt even with good text around it, as in
        // "ok x ok"; no partly deciphered line is returned.
        EXPECT_EQ(decryptLine(c.line, c.key), std::nullopt) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(ciphers::decodeSymbol(QStringView(&c.damaged, 1), c.key), std::nullopt);
    }
}

// Deciphering one character at a time through the code page converter and the letter groups: the slow, plain
// reading of the cipher that the table-driven decryptLine must agree with on any input.
std::optional<QString> decryptLineCharByChar(QStringView line, int lastDigit, bool codes)
{
    // These groups both pass their symbols through and decode the middle of a token; capitalGroup
    // is tried after them, so its decoding replaces any group decoding of the same character.
    const ciphers::LetterGroup* groups[] = {&ciphers::digitGroup, &ciphers::lowerVowelGroup,
                                            &ciphers::upperVowelGroup, &ciphers::lowerConsonantGroup};
    // The parity of the last digit picks the direction of the letter tables, as in
    // LettersFollowTheParityOfTheKey.
    const bool even = lastDigit % 2 == 0;
    auto passesThrough = [&](QChar c) {
        for (const ciphers::LetterGroup* group : groups)
            if (group->symbols.find(c.unicode()) != std::u16string_view::npos)
                return true;
        return false;
    };
    QString out;
    for (qsizetype p = 0; p < line.size(); ++p) {
        const QChar c = line[p];
        // A token needs a '?' two places on; a '?' near the end with no such partner falls through
        // to the shift below like any other character.
        if (c == u'?' && p + 2 < line.size() && line[p + 2] == u'?') {
            // A token middle that no group decodes is kept as it stands, which is how "?学?" and "?
            // ?" come back.
            QChar letter = line[p + 1];
            for (const ciphers::LetterGroup* group : groups)
                if (const std::optional<QChar> decoded = group->decode(line[p + 1], even))
                    letter = *decoded;
            if (const std::optional<QChar> capital = ciphers::capitalGroup.decode(line[p + 1], even))
                letter = *capital;
            out += letter;
            p += 2;
        } else if (c != u'?' && passesThrough(c)) {
            out += c;
        } else if (codes) {
            const std::optional<QChar> plain =
                platform::charFromAnsiCode(platform::ansiCode(c) + 10 - lastDigit);
            if (!plain)
                return std::nullopt;
            out += *plain;
        }
    }
    return out;
}

TEST_F(LineCipher, TableDecipheringAgreesWithCharByCharOnAnyLineAndKey)
{
    std::mt19937 random(1936);
    // Any code unit from 1 to 0xFFFD, surrogate halves included, stands in for damage.
    std::uniform_int_distribution<int> anyCodeUnit(1, 0xFFFD);
    std::uniform_int_distribution<int> coin(0, 3);
    // "0" and "-7" add keys that code nothing to the 20 normal ones.
    for (const QString& key : allKeys() + QStringList{QStringLiteral("0"), QStringLiteral("-7")}) {
        // For "-7" this gives 7, but codes is false for that key, so the shift is never applied.
        const int lastDigit = key.back().unicode() - u'0';
        const bool codes = !key.startsWith(u'-') && key != u"0";
        for (int i = 0; i < 400; ++i) {
            // Enciphered lines, raw text read as if enciphered, and lines with arbitrary code units (damage).
            QString line = ciphertest::randomLine(random);
            // One line in four is enciphered first; the rest are raw text read as if they were
            // enciphered.
            if (coin(random) == 0)
                line = encryptLine(line, key);
            // Separately, one non-empty line in four has one code unit replaced at random.
            if (!line.isEmpty() && coin(random) == 0)
                line[random() % line.size()] = QChar(static_cast<char16_t>(anyCodeUnit(random)));
            ASSERT_EQ(decryptLine(line, key), decryptLineCharByChar(line, lastDigit, codes))
                << "key \"" << qPrintable(key) << "\" line " << qPrintable(line);
        }
    }
}

class CodeList : public WithoutCodeList
{
  protected:
    // Each test writes its list file into this folder, and the folder is removed when the fixture
    // is destroyed.
    QTemporaryDir folder;

    void writeCodeList(const QString& line)
    {
        // The list file is written as a single line of code page 936 text; a failed ASSERT here
        // ends only this helper, not the test.
        ASSERT_TRUE(platform::writeCp936Lines(folder.filePath(QStringLiteral("有字ASC码.txt")), {line}));
    }

    // A character whose code, shifted by the key " 10", is the given code.
    static QString charShiftedTo(int code) { return QString(*platform::charFromAnsiCode(code + 10)); }
};

TEST_F(CodeList, MissingFileLeavesTheListAsItWas)
{
    // ".-20319." lists one code, between two dots.
    writeCodeList(QStringLiteral(".-20319."));
    ASSERT_TRUE(ciphers::loadCodeList(folder.path()));
    QTemporaryDir empty;
    // A folder without the file makes the load fail and leaves the list from the earlier load in
    // force.
    EXPECT_FALSE(ciphers::loadCodeList(empty.path()));
    EXPECT_EQ(ciphers::codeList(), u".-20319.");
}

TEST_F(CodeList, SecondLoadAppendsAndCodesAlike)
{
    writeCodeList(QStringLiteral(".-20319.-20318."));
    ASSERT_TRUE(ciphers::loadCodeList(folder.path()));
    // Under " 10" the shift is 10, so these two characters encipher to the codes -20319 and
    // -20318, both listed.
    const QString line = charShiftedTo(-20319) + charShiftedTo(-20318);
    const QString once = encryptLine(line, u" 10");
    ASSERT_TRUE(ciphers::loadCodeList(folder.path()));
    // The second load appends the file's text rather than replacing it, and the repeated codes
    // change nothing in how text is enciphered.
    EXPECT_EQ(ciphers::codeList(), u".-20319.-20318..-20319.-20318.");
    EXPECT_EQ(encryptLine(line, u" 10"), once);
}

TEST_F(CodeList, ACodeIsListedOnlyBetweenTwoDots)
{
    // Only -20318 has a dot on each side: -20319 has no dot before it, -20316 has none after it,
    // and "-020317" sits between dots but is not written as -20317.
    writeCodeList(QStringLiteral("-20319.-20318.-020317.-20316"));
    ASSERT_TRUE(ciphers::loadCodeList(folder.path()));
    // A listed code gives one character; an unlisted one gives a three-character token.
    EXPECT_EQ(ciphers::encodeSymbol(charShiftedTo(-20318), u" 10").size(), 1);
    for (int unlisted : {-20319, -20317, -20316})
        EXPECT_EQ(ciphers::encodeSymbol(charShiftedTo(unlisted), u" 10").size(), 3) << unlisted;
}

TEST_F(CodeList, WithoutAListHanziBecomeTokensAndStillComeBack)
{
    // With no list loaded a hanzi is wrapped as the token "?学?" and comes back unchanged.
    EXPECT_EQ(encryptLine(u"学", u" 3"), u"?学?");
    EXPECT_EQ(decryptLine(u"?学?", u" 3"), u"学");
}

} // namespace
