// Listings by part of speech and length, and the sort by word length.

#include "tests/wordlists/word_bank_fixture.h"
#include "wordlists/word_listing.h"

#include <gtest/gtest.h>

namespace
{

using namespace wordlists;

// The explanation "n. 商店]]v. 购物" lists as two lines, split at "]]". The empty QString is a line
// with no headword. "pron ." occurs only in "they", so that key finds nothing.
const platform::HeldLines kBank = bankOf({
    bankEntry(QStringLiteral("shop"), QStringLiteral("n. 商店]]v. 购物"), QStringLiteral("60p")),
    bankEntry(QStringLiteral("big"), QStringLiteral("adj. 大的"), QStringLiteral("big")),
    QString(), // a line without a headword
    bankEntry(QStringLiteral("Mr"), QStringLiteral("n. 先生"), QStringLiteral("mist2")),
    bankEntry(QStringLiteral("quickly"), QStringLiteral("adv . 快地"), QStringLiteral("kwikli")),
    bankEntry(QStringLiteral("run"), QStringLiteral("vi. 跑"), QStringLiteral("r8n")),
    bankEntry(QStringLiteral("they"), QStringLiteral("pron . 他们")), // no phonetic part: never listed
    bankEntry(QStringLiteral("pen"), QStringLiteral("n.钢笔"), QStringLiteral("pen")),
});

TEST(PartOfSpeechListing, ListsNumberedEntriesWhoseWordPartHoldsTheKey)
{
    int longest = 0;
    // With explanations, each hit is "<n>" plus the headword and three spaces, followed by its
    // explanation lines. The result opens with an empty line, so joined() starts with CR LF. The
    // expectation shows "Mr" coming out as "Mr.".
    const ResultLines nouns = listByPartOfSpeech(kBank, QStringLiteral("n."), true, longest);
    EXPECT_EQ(nouns.joined(),
              QStringLiteral("\r\n<1>shop   \r\nn. 商店\r\nv. 购物\r\n<2>Mr.   \r\nn. 先生\r\n"
                             "<3>pen   \r\nn.钢笔"));
    // longest is set to the longest listed headword. Here that is 4, for "shop", ahead of "Mr."
    // and "pen".
    EXPECT_EQ(longest, 4);

    // The key "adv ." with its inner space matches only "quickly". Without explanations, each hit
    // is the single line "<1>quickly   ".
    const ResultLines adverbs = listByPartOfSpeech(kBank, QStringLiteral("adv ."), false, longest);
    EXPECT_EQ(adverbs.lines, (QStringList{QString(), QStringLiteral("<1>quickly   ")}));
    EXPECT_EQ(longest, 7);

    // "vi." inside no other key; "*." lists every entry that has a phonetic part.
    EXPECT_EQ(listByPartOfSpeech(kBank, QStringLiteral("*."), false, longest).count(), 6);
    // The six entries that have a phonetic part are shop, big, Mr, quickly, run and pen. "they" is
    // the only holder of "pron .", and it has no phonetic part, so the count is 0.
    EXPECT_EQ(listByPartOfSpeech(kBank, QStringLiteral("pron ."), false, longest).count(), 0);
}

// A line with "3[" but no "2]" leaves the split parts as they were, so it lists as the entry before it.
TEST(PartOfSpeechListing, LineWithoutHeadwordMarkShowsTheEntryBeforeIt)
{
    // Only the first line is built by bankEntry. The second is a raw line, so it carries "3[" but
    // not the headword mark.
    const platform::HeldLines bank =
        bankOf({bankEntry(QStringLiteral("Dr"), QStringLiteral("n. 医生]]博士"), QStringLiteral("d")),
                QStringLiteral("n. stray3[x")});
    int longest = 0;
    EXPECT_EQ(listByPartOfSpeech(bank, QStringLiteral("n."), true, longest).joined(),
              QStringLiteral("\r\n<1>Dr.   \r\nn. 医生\r\n博士\r\n<2>Dr.   \r\nn. 医生\r\n博士"));
    // longest is 3 for the headword "Dr", so the added period counts toward the width.
    EXPECT_EQ(longest, 3);
}

TEST(LengthListing, ListsHeadwordsOfTheLengthWithOrWithoutTheKey)
{
    // Length hits carry no trailing spaces after the headword, unlike the part-of-speech listing.
    // An empty key applies no part-of-speech filter, so big, run and pen all list in bank order.
    EXPECT_EQ(listByLength(kBank, 3, QString(), true).joined(),
              QStringLiteral("\r\n<1>big\r\nadj. 大的\r\n<2>run\r\nvi. 跑\r\n<3>pen\r\nn.钢笔"));
    // "Mr" matches length 2 but lists as "Mr.", so the length test uses the bare headword.
    EXPECT_EQ(listByLength(kBank, 2, QString(), false).lines,
              (QStringList{QString(), QStringLiteral("<1>Mr.")}));
    // The key "n." keeps pen and drops big (adj.) and run (vi.).
    EXPECT_EQ(listByLength(kBank, 3, QStringLiteral("n."), false).lines,
              (QStringList{QString(), QStringLiteral("<1>pen")}));
    // "*." filters nothing among the three-letter words, so all 3 remain.
    EXPECT_EQ(listByLength(kBank, 3, QStringLiteral("*."), false).count(), 3);
    // No headword has 40 letters, so the count is 0.
    EXPECT_EQ(listByLength(kBank, 40, QString(), false).count(), 0);
}

TEST(LengthListing, LengthTextIsTheNumberItBeginsWith)
{
    // Leading spaces are allowed and the number ends at the first non-digit, so " 7.9x" gives 7.
    // Values outside 1 to 100, non-numbers, the empty text and an overflowing number all give 0.
    const std::pair<const char16_t*, int> cases[] = {{u"3(个字母)", 3},
                                                     {u"36(个字母)", 36},
                                                     {u"40", 40},
                                                     {u" 7.9x", 7},
                                                     {u"100", 100},
                                                     {u"101", 0},
                                                     {u"0", 0},
                                                     {u"-3", 0},
                                                     {u"abc", 0},
                                                     {u"", 0},
                                                     {u"99999999999999999999", 0}};
    for (const auto& [text, length] : cases)
        EXPECT_EQ(requestedLength(QString::fromUtf16(text)), length)
            << QString::fromUtf16(text).toStdString();
    // The offered items stop at 36, although requestedLength accepts up to 100.
    EXPECT_EQ(lengthItems().size(), 36);
    EXPECT_EQ(lengthItems().front(), QStringLiteral("1(个字母)"));
}

TEST(LengthSort, GroupsWordsByLengthShortestFirst)
{
    int longest = 0;
    const ResultLines plain = listByPartOfSpeech(kBank, QStringLiteral("*."), false, longest);
    // sortByLength drops the "<n>" numbers and groups words by length in ascending order, keeping
    // list order within a group. "Mr." sorts with the three-letter words. Lengths 5, 6 and 7 each
    // add an empty line, so three empty lines separate "shop" from "quickly".
    EXPECT_EQ(sortByLength(plain, longest, false),
              QStringLiteral("\r\n\r\nbig\r\nMr.\r\nrun\r\npen\r\n\r\nshop\r\n\r\n\r\n\r\nquickly\r\n"));

    int longestWithExplanations = 0;
    // The two entries come from kBank lines, so the explanation-carrying sort sees only big and
    // shop.
    const ResultLines explained = listByPartOfSpeech(bankOf({kBank.at(2).toString(), kBank.at(1).toString()}),
                                                     QStringLiteral("*."), true, longestWithExplanations);
    // With explanations, each word keeps its explanation lines and its number shrinks to "<>".
    EXPECT_EQ(sortByLength(explained, longestWithExplanations, true),
              QStringLiteral("\r\n\r\n<>big   \r\nadj. 大的\r\n\r\n<>shop   \r\nn. 商店\r\nv. 购物\r\n"));
    // A longest of 0 gives no length groups, so the result is the empty string.
    EXPECT_EQ(sortByLength(explained, 0, true), QString());
}

TEST(ListingStatus, QuotesTheBoxesAndTheCount)
{
    // The status quotes the part-of-speech box text whole, including its Chinese name, followed by
    // the count.
    EXPECT_EQ(partOfSpeechStatus(QStringLiteral("n.(名词)"), 3),
              QStringLiteral("词性为n.(名词)的单词有 3个 "));
    // The length status has a space after the box text that the part-of-speech status lacks.
    EXPECT_EQ(lengthStatus(QStringLiteral("3(个字母)"), 0), QStringLiteral("长度为3(个字母) 的单词有 0个 "));
    EXPECT_EQ(partOfSpeechAndLengthStatus(QStringLiteral("adj.(形容词)"), QStringLiteral("3(个字母)"), 1),
              QStringLiteral("满足：词性为adj.(形容词)且长度为3(个字母)的单词有 1个 "));
    // The key is the box text before its parenthesised name, with the inner space kept.
    EXPECT_EQ(partOfSpeechKey(QStringLiteral("pron .(代词)")), QStringLiteral("pron ."));
    EXPECT_EQ(partOfSpeechItems().size(), 13);
}

} // namespace
