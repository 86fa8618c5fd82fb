/*
 * Tests the headword coder. It codes each letter of a word through one of three code sets
 * according to the letter's position, then exchanges the ends of the coded word. kSets runs the
 * same table checks over the dictionary, course bank and sentence key sets. The tests pin sample
 * codes, require 52 distinct single codes per position that code page 936 can write, show which
 * letters keep their code at positions 1 and 2, trace the end exchange for lengths up to nine, and
 * round-trip random letter words through each encoder and its decoder.
 */
#include "ciphers/headword_coder.h"

#include "platform/cp936.h"

#include <QSet>

#include <gtest/gtest.h>

#include <random>

namespace
{

using namespace ciphers;

// All 52 ASCII letters, small ones first; the table tests expect a different code for each.
const QString kAsciiLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");

struct NamedSet {
    const char* name;
    // Refers to the coder's own set objects, so the tests run on the very tables the encoders use.
    const HeadwordCodeSet& set;
};
const NamedSet kSets[] = {
    {"dictionary", dictHeadwordSet}, {"course bank", courseHeadwordSet}, {"sentence key", sentenceKeySet}};

TEST(HeadwordCoder, EmptyInputGivesEmptyText)
{
    EXPECT_EQ(encodeHeadword(u""), QString());
    EXPECT_EQ(encodeSentenceKey(u""), QString());
    EXPECT_EQ(decodeDictHeadword(u""), QString());
    EXPECT_EQ(decodeCourseHeadword(u""), QString());
    EXPECT_EQ(codeHeadwordChar(u"", 1, dictHeadwordSet), QString());
    // Position 0 and position -1 give empty text, as an empty letter does.
    EXPECT_EQ(codeHeadwordChar(u"a", 0, dictHeadwordSet), QString());
    EXPECT_EQ(decodeHeadwordChar(u"a", -1, dictHeadwordSet), QString());
}

TEST(HeadwordCoder, CodesAreThoseOfTheSharedTables)
{
    struct Case {
        const HeadwordCodeSet& set;
        char16_t letter;
        int position;
        char16_t code;
    };
    // The pairs at positions 1 and 2 show whether a letter codes differently or alike at those
    // places, and pairs across sets show where the course set or the sentence key set differs from
    // the dictionary set.
    const Case cases[] = {
        {dictHeadwordSet, u'a', 2, u'\x01'},   {dictHeadwordSet, u'a', 1, u'\x05'},
        {dictHeadwordSet, u'i', 1, u'\x03'},   {dictHeadwordSet, u'Y', 2, u'^'},
        {dictHeadwordSet, u'Y', 1, u'@'},      {dictHeadwordSet, u'O', 2, u'%'},
        {dictHeadwordSet, u'O', 1, u'#'},      {dictHeadwordSet, u'B', 1, u'Z'},
        {dictHeadwordSet, u'Z', 2, u'辛'},     {courseHeadwordSet, u'S', 3, u'甲'},
        {dictHeadwordSet, u'n', 1, u'\u00A7'}, {dictHeadwordSet, u'n', 2, u'\u00A7'},
        {dictHeadwordSet, u'z', 2, u'~'},      {dictHeadwordSet, u'z', 1, u'!'},
        {dictHeadwordSet, u'c', 2, u'('},      {dictHeadwordSet, u'c', 1, u'}'},
        {courseHeadwordSet, u'c', 2, u'`'},    {courseHeadwordSet, u'c', 1, u'}'},
        {dictHeadwordSet, u'r', 2, u'1'},      {dictHeadwordSet, u'r', 1, u'/'},
        {courseHeadwordSet, u'k', 2, u'7'},    {courseHeadwordSet, u'k', 1, u'1'},
        {dictHeadwordSet, u'u', 2, u'4'},      {courseHeadwordSet, u'u', 2, u'5'},
        {dictHeadwordSet, u'w', 2, u'|'},      {courseHeadwordSet, u'w', 2, u'4'},
        {dictHeadwordSet, u'p', 2, u'='},      {courseHeadwordSet, u'p', 2, u'9'},
        {sentenceKeySet, u'p', 2, u'='},       {sentenceKeySet, u'p', 1, u';'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(codeHeadwordChar(QStringView(&c.letter, 1), c.position, c.set), QChar(c.code))
            << char(c.letter) << " at " << c.position;
    // For length four the end exchange gives the order 4, 2, 3, 1, so the first code shown belongs
    // to 'p' at position 4, which here is '=' as for 'p' at position 2.
    EXPECT_EQ(encodeHeadword(u"shop"), QString::fromUtf16(u"=,\x02-"));
    EXPECT_EQ(encodeSentenceKey(u"shop"), QString::fromUtf16(u"=,\x02-"));
    // Only the code for 'p' differs in the course set, '9' instead of '=', matching its case
    // above.
    EXPECT_EQ(decodeCourseHeadword(QString::fromUtf16(u"9,\x02-")), u"shop");
}

TEST(HeadwordCoder, EveryTableMeetsTheInvariants)
{
    // No code may be a blank, a double or single quote, a full stop, '?', or the digits 0, 2 and
    // 3.
    const QString neverACode = QStringLiteral(" \"'.?023");
    for (const NamedSet& named : kSets) {
        for (int position : {1, 2}) {
            QSet<QChar> codes;
            for (QChar letter : kAsciiLetters) {
                const QString code = codeHeadwordChar(QStringView(&letter, 1), position, named.set);
                // One character per letter, and 52 distinct codes below, so no two letters share a
                // code at a position and decoding cannot be ambiguous.
                ASSERT_EQ(code.size(), 1);
                codes.insert(code[0]);
                EXPECT_FALSE(neverACode.contains(code[0])) << named.name << ": " << char(letter.unicode());
                // Each code must be writable in code page 936.
                EXPECT_TRUE(platform::encodeCp936(code).has_value()) << named.name;
            }
            EXPECT_EQ(codes.size(), 52) << named.name << " at position " << position;
        }
    }
}

TEST(HeadwordCoder, OnlyMiddleLettersAndCapitalsKeepTheirCodeAcrossParities)
{
    // The letters listed here code the same at positions 1 and 2; every other letter must code
    // differently.
    const QString sameAtBothParities = QStringLiteral("iInBCDFGHJKLMNPQRSTUVWXZ");
    for (const NamedSet& named : kSets)
        for (QChar letter : kAsciiLetters) {
            const QStringView ch(&letter, 1);
            EXPECT_EQ(codeHeadwordChar(ch, 1, named.set) == codeHeadwordChar(ch, 2, named.set),
                      sameAtBothParities.contains(letter))
                << named.name << ": " << char(letter.unicode());
        }
}

// The 38 codes that are not letters stay as they are when coded, but decode to the letter they
// code: a headword holding one does not come back unchanged.
TEST(HeadwordCoder, NonLetterCodesPassWhenCodedButDecodeToTheirLetter)
{
    for (const NamedSet& named : kSets) {
        for (int position : {3, 4}) {
            int nonLetterCodes = 0;
            for (QChar letter : kAsciiLetters) {
                const QString code = codeHeadwordChar(QStringView(&letter, 1), position, named.set);
                // Codes that are ASCII letters are skipped; each of the other codes, counted
                // below, must stay unchanged when coded again and must decode to the letter it
                // stands for.
                if (code[0].isLetter() && code[0].unicode() < 0x80)
                    continue;
                ++nonLetterCodes;
                EXPECT_EQ(codeHeadwordChar(code, position, named.set), code) << named.name;
                EXPECT_EQ(decodeHeadwordChar(code, position, named.set), QString(letter)) << named.name;
            }
            EXPECT_EQ(nonLetterCodes, 38) << named.name;
        }
    }
}

TEST(HeadwordCoder, EndExchangeOrderDependsOnTheLength)
{
    // For each length, which plain position lands at each place of the coded word.
    const std::vector<std::vector<int>> orders = {
        {},
        {1},
        {2, 1},
        {3, 2, 1},
        {4, 2, 3, 1},
        {4, 5, 3, 1, 2},
        {5, 6, 3, 4, 1, 2},
        {5, 6, 7, 4, 1, 2, 3},
        {7, 8, 3, 4, 5, 6, 1, 2},
        {8, 9, 3, 4, 5, 6, 7, 1, 2},
    };
    const QString letters = QStringLiteral("bcdfghjkl");
    for (std::size_t n = 0; n < orders.size(); ++n) {
        const QString word = letters.left(int(n));
        QString expected;
        // Each letter is coded at its plain position before the ends are exchanged; for length 4,
        // the code of 'f' coded at position 4 comes first.
        for (int from : orders[n])
            expected += codeHeadwordChar(QStringView(word).mid(from - 1, 1), from, dictHeadwordSet);
        EXPECT_EQ(encodeHeadword(word), expected) << "length " << n;
    }
    EXPECT_EQ(encodeHeadword(u"12345"), u"45312"); // nothing to code: only the ends change places
    // A hanzi is neither coded nor moved.
    EXPECT_EQ(encodeHeadword(u"学"), u"学");
}

TEST(HeadwordCoder, EndExchangeIsItsOwnInverse)
{
    const QString text = QStringLiteral("0123456789abcdef");
    // Exchanging twice gives the text back for every length from 0 to 16.
    for (int n = 0; n <= text.size(); ++n)
        EXPECT_EQ(swapHeadwordEnds(swapHeadwordEnds(text.left(n))), text.left(n)) << n;
}

TEST(HeadwordCoder, CodingIsCaseSensitive)
{
    EXPECT_NE(encodeHeadword(u"A"), encodeHeadword(u"a"));
    EXPECT_NE(encodeHeadword(u"Shop"), encodeHeadword(u"shop"));
}

TEST(HeadwordCoder, DecodersRestoreEveryLetterHeadword)
{
    std::mt19937 random(52);
    std::uniform_int_distribution<int> length(1, 15);
    std::uniform_int_distribution<int> letter(0, int(kAsciiLetters.size()) - 1);
    // Three fixed words, one of them all 52 letters, plus 2000 random letter words of length 1 to
    // 15.
    QStringList words = {QStringLiteral("xO"), QStringLiteral("O"), kAsciiLetters};
    for (int i = 0; i < 2000; ++i) {
        QString word;
        for (int n = length(random); n > 0; --n)
            word += kAsciiLetters[letter(random)];
        words << word;
    }
    for (const QString& word : words) {
        // Each set must round-trip through its own encoder and decoder.
        ASSERT_EQ(decodeDictHeadword(encodeHeadword(word)), word);
        ASSERT_EQ(decodeCourseHeadword(encodeHeadwordWith(word, courseHeadwordSet)), word);
        ASSERT_EQ(decodeHeadwordWith(encodeSentenceKey(word), sentenceKeySet), word);
    }
}

} // namespace
