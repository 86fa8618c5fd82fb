// The four searches of the word-list window and their status texts.

#include "tests/wordlists/word_bank_fixture.h"
#include "wordlists/word_search.h"

#include <gtest/gtest.h>

namespace
{

using namespace wordlists;

// "cab" appears twice with different explanations to test first-match and repeated hits. "ABC"
// tests case. "tab" has no phonetic part, so it is never listed.
const platform::HeldLines kBank = bankOf({
    bankEntry(QStringLiteral("about"), QStringLiteral("prep. 关于]]adv. 大约"), QStringLiteral("2'ba0t")),
    bankEntry(QStringLiteral("ABC"), QStringLiteral("n. 字母表"), QStringLiteral("eibi:si:")),
    bankEntry(QStringLiteral("cab"), QStringLiteral("n. 出租车"), QStringLiteral("k9b")),
    QString(),
    bankEntry(QStringLiteral("tab"), QStringLiteral("n. 标签")), // no phonetic part
    bankEntry(QStringLiteral("grab"), QStringLiteral("v. 抓住"), QStringLiteral("gr9b")),
    bankEntry(QStringLiteral("crab"), QStringLiteral("n. 螃蟹"), QStringLiteral("kr9b")),
    bankEntry(QStringLiteral("cab"), QStringLiteral("n. 第二个"), QStringLiteral("k9b")),
});

TEST(WordContainsSearch, ListsEntriesWhoseWordOrExplanationHoldsTheQuery)
{
    int longest = 0;
    // The match is case-sensitive: "ABC" does not match "ab". "tab" is skipped because it has no
    // phonetic part.
    const ResultLines ab = findWordContaining(kBank, QStringLiteral("ab"), longest);
    EXPECT_EQ(ab.joined(),
              QStringLiteral("\r\n<1>about   \r\nprep. 关于\r\nadv. 大约\r\n<2>cab   \r\nn. 出租车\r\n"
                             "<3>grab   \r\nv. 抓住\r\n<4>crab   \r\nn. 螃蟹\r\n<5>cab   \r\nn. 第二个"));
    // longest is 5, from "about".
    EXPECT_EQ(longest, 5);
    // Chinese text in the explanation matches as well.
    EXPECT_EQ(findWordContaining(kBank, QStringLiteral("出租"), longest).lines,
              (QStringList{QString(), QStringLiteral("<1>cab   \r\nn. 出租车")}));
    // With no hit, the result is the empty string, not the usual leading empty line.
    EXPECT_EQ(findWordContaining(kBank, QStringLiteral("zzz"), longest).joined(), QString());
    // The markers are part of the raw entry.
    EXPECT_EQ(findWordContaining(kBank, QStringLiteral("]]"), longest).count(), 1);
}

TEST(WordExactSearch, FindsTheFirstEntryWithTheHeadwordCaseSensitively)
{
    // Of the two "cab" entries, the first one is returned.
    const ExactWordResult cab = findWordExact(kBank, QStringLiteral("cab"));
    EXPECT_TRUE(cab.found);
    EXPECT_EQ(cab.parts.explanation, QStringLiteral("n. 出租车"));
    EXPECT_EQ(cab.parts.phonetic, QStringLiteral("k9b"));

    // A different case, a prefix and a longer word all miss.
    for (const QString& missing : {QStringLiteral("Cab"), QStringLiteral("ca"), QStringLiteral("cabs")}) {
        const ExactWordResult result = findWordExact(kBank, missing);
        EXPECT_FALSE(result.found);
        EXPECT_EQ(result.parts.explanation, kNotFoundExplanation);
        EXPECT_EQ(result.parts.phonetic, QString());
    }
    // Found by its headword, but without a phonetic part it cannot be split.
    const ExactWordResult tab = findWordExact(kBank, QStringLiteral("tab"));
    // found is true even though the explanation is the not-found text, so found alone does not
    // mean the parts are usable.
    EXPECT_TRUE(tab.found);
    EXPECT_EQ(tab.parts.explanation, kNotFoundExplanation);
    // An empty query gives an empty explanation rather than kNotFoundExplanation.
    EXPECT_EQ(findWordExact(kBank, QString()).parts.explanation, QString());
}

TEST(PhoneticSearch, ContainsAndExactCompareThePhoneticPart)
{
    // Phonetic hits list the headword without trailing spaces.
    EXPECT_EQ(
        findPhoneticContaining(kBank, QStringLiteral("9b")).joined(),
        QStringLiteral(
            "\r\n<1>cab\r\nn. 出租车\r\n<2>grab\r\nv. 抓住\r\n<3>crab\r\nn. 螃蟹\r\n<4>cab\r\nn. 第二个"));
    // The query can include the "3[" mark before the phonetic part. Only "k9b", "kr9b" and the
    // second "k9b" start with k, giving 3.
    EXPECT_EQ(findPhoneticContaining(kBank, QStringLiteral("3[k")).count(), 3);
    // An empty query finds nothing.
    EXPECT_EQ(findPhoneticContaining(kBank, QString()).count(), 0);

    // hits starts at -1 so the test shows the search writes it.
    int hits = -1;
    // An exact phonetic query is "3[" plus the whole phonetic part. The result has no leading
    // empty line and ends with CR LF, and both "cab" entries are numbered.
    EXPECT_EQ(findPhoneticExact(kBank, QStringLiteral("3[k9b"), hits),
              QStringLiteral("<1>cab\r\nn. 出租车\r\n<2>cab\r\nn. 第二个\r\n"));
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(findPhoneticExact(kBank, QStringLiteral("3[9b"), hits), QString());
    // hits is reset to 0 when nothing matches.
    EXPECT_EQ(hits, 0);
}

TEST(SearchStatus, QuotesAtMostEightCharactersOfTheQuery)
{
    EXPECT_EQ(wordContainsStatus(QStringLiteral("ab"), 5),
              QStringLiteral("单词、解析索引 包含查找 [ ab ] 有 5个 "));
    // A query longer than eight characters is cut to eight and followed by "...".
    EXPECT_EQ(wordContainsStatus(QStringLiteral("abcdefghi"), 0),
              QStringLiteral("单词、解析索引 包含查找 [ abcdefgh... ] 有 0个 "));
    // Spaces in the query are quoted as they are, not trimmed.
    EXPECT_EQ(wordExactStatus(QStringLiteral(" cab ")), QStringLiteral("单词、解析索引 精确查找 [  cab  ] "));
    EXPECT_EQ(wordExactStatus(QStringLiteral("abcdefghi")),
              QStringLiteral("单词、解析索引 精确查找 [ abcdefgh... ] "));
    EXPECT_EQ(phoneticContainsStatus(4), QStringLiteral("音标索引 包含音标查找有 4个 "));
    // The exact status has no space before the count, unlike the contains status.
    EXPECT_EQ(phoneticExactStatus(0), QStringLiteral("音标索引 精确查找有0个 "));
}

} // namespace
