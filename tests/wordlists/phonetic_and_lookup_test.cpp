// The phonetic code, the typing shortcuts, the result box's word lookup and the syllable colours.

#include "ciphers/headword_coder.h"
#include "tests/wordlists/word_bank_fixture.h"
#include "wordlists/phonetic_code.h"
#include "wordlists/result_lookup.h"

#include <gtest/gtest.h>

namespace
{

using namespace wordlists;

TEST(PhoneticCode, ConversionsMapSingleCharactersBothWays)
{
    // The pairs read off one by one: storage "5" is font "T", "'" is "5" and "." is "7".
    EXPECT_EQ(phoneticToFont(u"5'."), QStringLiteral("T57"));
    EXPECT_EQ(phoneticToStorage(u"T57"), QStringLiteral("5'."));
    const QString storage = QStringLiteral("5293'6708.4ga");
    const QString font = QStringLiteral("TEAQ5FVCN7W^B");
    // One string holding thirteen pairs checks every pair in both directions at once.
    EXPECT_EQ(phoneticToFont(storage), font);
    EXPECT_EQ(phoneticToStorage(font), storage);
    // Characters outside the pairs pass through.
    EXPECT_EQ(phoneticToFont(u"kpi:"), QStringLiteral("kpi:"));
    // Converting to font form and back gives the storage text again, so the two maps undo each
    // other on these characters.
    EXPECT_EQ(phoneticToStorage(phoneticToFont(u"60p")), QStringLiteral("60p"));
}

TEST(PhoneticCode, TypingShortcutsReplaceOnlyTheirKey)
{
    // caret is where the caret ends up; -1 means no shortcut fired and it stays where the loop set
    // it.
    struct Case {
        const char16_t* typed;
        const char16_t* shown;
        int caret;
    };
    // The caret is not always at the end: "ogx" leaves it at 1 and "bgo" at 3.
    const Case cases[] = {
        {u"g", u"^", 1},   {u"8", u"A", 1},     {u"o", u"C", 1},     {u"3", u"V", 1},
        {u"0", u"W", 1},   {u"2", u"E", 1},     {u"6", u"T", 1},     {u"kg", u"k^", 2},
        {u"g8", u"^A", 2}, {u"ogx", u"C^x", 1}, {u"bgo", u"b^C", 3}, {u"xyz", u"xyz", -1},
    };
    for (const Case& c : cases) {
        int caret = -1;
        EXPECT_EQ(applyTypingShortcuts(QString::fromUtf16(c.typed), &caret), QString::fromUtf16(c.shown));
        EXPECT_EQ(caret, c.caret) << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST(ResultLookup, DictionaryLinesFindTheFirstLineOfACodedHeadword)
{
    const DictionaryLines dictionary(
        bankOf({ciphers::encodeHeadword(u"book") + QStringLiteral("2]n. 书]]v. 预订3[buk"),
                ciphers::encodeHeadword(u"book") + QStringLiteral("2]second3[x"),
                ciphers::encodeHeadword(u"bare") + QStringLiteral("2]no phonetic")}));
    EntryParts parts;
    // Of two "book" lines the first wins, and its "]]" becomes a CRLF in the explanation.
    EXPECT_TRUE(dictionary.find(ciphers::encodeHeadword(u"book"), parts));
    EXPECT_EQ(parts.explanation, QStringLiteral("n. 书\r\nv. 预订"));
    EXPECT_EQ(parts.phonetic, QStringLiteral("buk"));
    // Coded "Book" differs from coded "book", so the lookup is case-sensitive; a miss sets the
    // explanation to five blanks and the phonetic to null.
    EXPECT_FALSE(dictionary.find(ciphers::encodeHeadword(u"Book"), parts));
    EXPECT_EQ(parts.explanation, QStringLiteral("     "));
    EXPECT_EQ(parts.phonetic, QString());
    // An entry without a "3[" part counts as found yet still yields the five-blank explanation.
    EXPECT_TRUE(dictionary.find(ciphers::encodeHeadword(u"bare"), parts));
    EXPECT_EQ(parts.explanation, QStringLiteral("     "));
    // An empty key misses and leaves an empty explanation, not five blanks.
    EXPECT_FALSE(dictionary.find(QString(), parts));
    EXPECT_EQ(parts.explanation, QString());
}

TEST(ResultLookup, ClickFindsTheRunOfLettersAndUnderscoresLeftOfTheCaret)
{
    const QString text = QStringLiteral("<1>big_cat   \r\nn. 猫 dog");
    struct Case {
        qsizetype caret;
        qsizetype start;
        qsizetype length;
    };
    // Indices: "<>" ends at 2, "big_cat" spans 3 to 9, and "dog" spans 20 to 22. Caret 4 has "b"
    // on its left, so the run spreads both ways to 3..9, length 7.
    const Case cases[] = {
        {4, 3, 7},   // right after the first letter
        {10, 3, 7},  // right after the last letter
        {7, 3, 7},   // after the underscore
        {3, 3, 0},   // the character left of the caret is ">"
        {0, 0, 0},   // the very start
        {23, 20, 3}, // the end of the text
        {11, 11, 0}, // after a blank
    };
    for (const Case& c : cases) {
        const TextRange range = wordLeftOfCaret(text, c.caret);
        EXPECT_EQ(range.length, c.length) << c.caret;
        // An empty run's start is not checked.
        if (c.length > 0) {
            EXPECT_EQ(range.start, c.start) << c.caret;
        }
    }
}

TEST(ResultLookup, LargeResultsAreLookedUpBySelection)
{
    // The first number is lines and the second characters; a result is large only above 2000 lines
    // or above 80000 characters.
    EXPECT_FALSE(isLargeResult(2000, 80000));
    EXPECT_TRUE(isLargeResult(2001, 10));
    EXPECT_TRUE(isLargeResult(3, 80001));
    EXPECT_EQ(resultBoxHint(3, 10), QStringLiteral(" "));
    EXPECT_EQ(resultBoxHint(3, 80001), QStringLiteral("查中查：字符数大于8万请直接选中 查找对象"));
    // With both limits passed, the line hint is the one shown.
    EXPECT_EQ(resultBoxHint(2001, 80001), QStringLiteral("查中查：大于2000行请直接选中 查找对象"));
}

TEST(SyllableColours, MarkTheFirstLetterAndEveryLetterBeforeAVowel)
{
    // "banana": b at 0 is first, and n at 2 and n at 4 stand before an "a". Upper case counts
    // alike, and "day" shows "y" taken as a vowel.
    EXPECT_EQ(syllableStarts(u"banana"), (std::vector<qsizetype>{0, 2, 4}));
    EXPECT_EQ(syllableStarts(u"YEAR"), (std::vector<qsizetype>{0, 1}));
    EXPECT_EQ(syllableStarts(u"shop"), (std::vector<qsizetype>{0, 1}));
    EXPECT_EQ(syllableStarts(u"day"), (std::vector<qsizetype>{0, 1}));
    EXPECT_TRUE(syllableStarts(u"").empty());
    EXPECT_EQ(colouringText(QStringLiteral("abcdefghijklmno")), QStringLiteral("abcdefghijklmno"));
    // Up to fifteen characters pass whole; sixteen give the first twelve and "...", fifteen in
    // all.
    EXPECT_EQ(colouringText(QStringLiteral("abcdefghijklmnop")), QStringLiteral("abcdefghijkl..."));
}

} // namespace
