#pragma once
// HeadwordCode: how the dictionary, the course word banks and the sentence file store English
// headwords. Each character is substituted by a table chosen by the parity of its 1-based position,
// then the ends of the text change places depending on its length. A coded headword has as many
// characters as the plain one. Lookups code the query and compare; only the bank loaders decode.

#include "ciphers/letter_groups.h"

#include <QString>
#include <QStringView>

namespace ciphers
{

/// The tables of one headword coding. Even positions use the line cipher's even-key tables, odd
/// positions its odd-key tables; only the consonant codes differ between the sets.
struct HeadwordCodeSet {
    LetterGroup lowerVowels;
    LetterGroup upperVowels;
    LetterGroup consonants;
    LetterGroup capitals;
};

/// Headwords of the combined dictionary "easydic2.txt" and every lookup in it.
inline constexpr HeadwordCodeSet dictHeadwordSet{
    lowerVowelGroup,
    upperVowelGroup,
    {lowerConsonantGroup.letters, u"!()*+,-/:;\u00A7=[1]_4{|}~", true},
    capitalGroup};
/// Headwords of the course word banks in "codText".
inline constexpr HeadwordCodeSet courseHeadwordSet{
    lowerVowelGroup,
    upperVowelGroup,
    {lowerConsonantGroup.letters, u"!`6*+,-78;\u00A79[1]_5{4}~", true},
    capitalGroup};
/// Keys of the example-sentence file "SenTence.txt".
inline constexpr HeadwordCodeSet sentenceKeySet{
    lowerVowelGroup,
    upperVowelGroup,
    {lowerConsonantGroup.letters, u"!`6*+,-78;\u00A7=[1]_5{4}~", true},
    capitalGroup};

/// The code of ch (its first character) at the 1-based position, or ch itself when it is no letter
/// of the set (case-sensitive). Empty when ch is empty or position is below 1.
QString codeHeadwordChar(QStringView ch, int position, const HeadwordCodeSet& set);

/// The letter whose code ch is at the position's parity, or ch itself when it is no such code.
/// Empty when ch is empty or position is below 1.
QString decodeHeadwordChar(QStringView ch, int position, const HeadwordCodeSet& set);

/// The end exchange chosen by the text's length; applying it twice gives the text back.
QString swapHeadwordEnds(QStringView text);

/// Codes every character by its position in the plain word, then exchanges the ends.
QString encodeHeadwordWith(QStringView word, const HeadwordCodeSet& set);
/// Exchanges the ends back, then decodes every character by its position.
QString decodeHeadwordWith(QStringView coded, const HeadwordCodeSet& set);

/// word with its hyphens as "easydic2.txt" stores them: U+2010, which no set codes and which looks the same.
/// Every set takes "-" for the code of a letter, so a stored "-" would read back as that letter ("well-known"
/// as "wellsknown"), and the lookup of a typed "-" would find that letter's word.
QString withStoredHyphens(QString word);
/// word with the hyphens "easydic2.txt" stores as U+2010 written "-" again, as the learner types and reads
/// them: fonts for Chinese draw U+2010 as wide as a Chinese character.
QString withTypedHyphens(QString word);

/// encodeHeadwordWith the dictionary set: the form to look up in "easydic2.txt".
QString encodeHeadword(QStringView word);
/// encodeHeadwordWith the sentence-key set: the key to search "SenTence.txt" for.
QString encodeSentenceKey(QStringView word);
/// The plain headword of an "easydic2.txt" entry.
QString decodeDictHeadword(QStringView coded);
/// The plain headword of a course-bank entry.
QString decodeCourseHeadword(QStringView coded);

} // namespace ciphers
