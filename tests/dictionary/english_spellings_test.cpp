// English words as a learner meets them in print: curly apostrophes, possessives, phrases (with the no-break
// spaces of a page too) and hyphenated words find their entries.

#include "dictionary/bar_lookups.h"
#include "dictionary/english_spellings.h"
#include "dictionary/word_entry_lookup.h"

#include "data_folder.h"

#include <gtest/gtest.h>

namespace
{

TEST(EnglishSpellings, CurlyApostrophesAndPossessives)
{
    // An empty owner means the word is not taken as a possessive.
    const struct {
        const char16_t* word;
        const char16_t* plain;
        const char16_t* owner;
    } cases[] = {
        {u"learner", u"learner", u""},
        {u"don\u2019t", u"don't", u""},
        {u"\u2018twas", u"'twas", u""},
        {u"learner's", u"learner's", u"learner"},
        {u"learner\u2019s", u"learner's", u"learner"},
        {u"LEARNER'S", u"LEARNER'S", u"LEARNER"},
        {u"learners'", u"learners'", u"learners"},
        {u"'s", u"'s", u""}, // no word before it
        {u"s'", u"s'", u""},
        {u"", u"", u""},
    };
    for (const auto& c : cases) {
        const QString word = QString::fromUtf16(c.word);
        const QString plain = dictionary::withPlainApostrophes(word);
        EXPECT_EQ(plain, QString::fromUtf16(c.plain)) << word.toStdString();
        EXPECT_EQ(dictionary::possessiveOwner(plain), QString::fromUtf16(c.owner)) << word.toStdString();
    }
}

// The headwords cover several cases: a phrase, headwords spelled with U+2010 hyphens, and "ship's"
// as an entry of its own. The lookup finds an apostrophe form's own entry first, as "ship's"
// shows. Without one it falls back to the owner, so "learner's" gives "学习者". A word found by
// neither way, such as "nobody's", gives five spaces.
TEST(EnglishSpellings, TheLookupFindsTheEntryALearnerMeans)
{
    DataFolder folder;
    // In each dictLine the text after "2]" is the explanation and the text after "3[" is the
    // phonetic, as the expectations below read them.
    folder.write(u"easydic2.txt"_qs, {DataFolder::dictLine(u"learner"_qs, u"2]学习者3[5lR:nE"_qs),
                                      DataFolder::dictLine(u"learners"_qs, u"2]learner 的复数3[5lR:nEz"_qs),
                                      DataFolder::dictLine(u"don't"_qs, u"2]do not 的缩写3[dEJnt"_qs),
                                      DataFolder::dictLine(u"o'clock"_qs, u"2]点钟3[E5klUk"_qs),
                                      DataFolder::dictLine(u"ship"_qs, u"2]船3[F,p"_qs),
                                      DataFolder::dictLine(u"ship's"_qs, u"2]船的（自有词条）3[F,ps"_qs),
                                      DataFolder::dictLine(u"give up"_qs, u"2]放弃3[^iv Qp"_qs),
                                      DataFolder::dictLine(u"well\u2010known"_qs, u"2]著名的3[wel nEun"_qs),
                                      DataFolder::dictLine(u"wellsknown"_qs, u"2]（另一个词）3["_qs),
                                      DataFolder::dictLine(u"t\u2010shirt"_qs, u"2]T恤3[5ti:7FR:t"_qs)});
    // An ASCII hyphen reaches the U+2010 entry, while "wellsknown" keeps its own entry. A no-break
    // space matches the phrase's space.
    const struct {
        const char16_t* typed;
        const char16_t* explanation;
    } cases[] = {
        {u"learner's", u"学习者"},
        {u"Learner\u2019s", u"学习者"},
        {u"learners'", u"learner 的复数"},
        {u"don\u2019t", u"do not 的缩写"},
        {u"o\u2019clock", u"点钟"},
        {u"ship's", u"船的（自有词条）"},
        {u"nobody's", u"     "},
        {u"give up", u"放弃"},
        {u"Give Up", u"放弃"},
        {u"give\u00A0up", u"放弃"}, // as a page's selection holds it
        {u"well-known", u"著名的"},
        {u"wellsknown", u"（另一个词）"},
        {u"T-shirt", u"T恤"},
        {u"give", u"     "}, // a phrase is found only whole
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        const dictionary::EnglishBarResult found = dictionary::englishEntry(typed, true, folder.path());
        EXPECT_EQ(found.explanation, QString::fromUtf16(c.explanation)) << typed.toStdString();
    }
    // The phonetic shown is the entry's.
    EXPECT_EQ(dictionary::englishEntry(u"learner's"_qs, true, folder.path()).phonetic, u"5lR:nE"_qs);
    // The shared foundPhonetic is left holding the same phonetic as the returned result.
    EXPECT_EQ(dictionary::word_entry_lookup::foundPhonetic, u"5lR:nE"_qs);
}

} // namespace
