/*
 * Codes and decodes headwords character by character with the letter groups of a HeadwordCodeSet,
 * and exchanges the text's ends. The parity of each 1-based position picks the table. Encoding
 * codes each character at its plain position and then exchanges the ends. Decoding exchanges back
 * first, so every character sits at its plain position again before the same parity is applied.
 * The named functions at the end bind the dictionary, course and sentence-key sets.
 */
#include "ciphers/headword_coder.h"

#include <array>

namespace ciphers
{

namespace
{

std::array<const LetterGroup*, 4> groupsOf(const HeadwordCodeSet& set)
{
    // Groups are tried in this order, and the first one that knows the character wins.
    return {&set.lowerVowels, &set.upperVowels, &set.consonants, &set.capitals};
}

QChar codeChar(QChar ch, int position, const HeadwordCodeSet& set)
{
    const bool even = position % 2 == 0;
    for (const LetterGroup* group : groupsOf(set))
        if (const std::optional<QChar> code = group->encode(ch, even))
            return *code;
    return ch;
}

QChar decodeChar(QChar ch, int position, const HeadwordCodeSet& set)
{
    const bool even = position % 2 == 0;
    for (const LetterGroup* group : groupsOf(set))
        if (const std::optional<QChar> letter = group->decode(ch, even))
            return *letter;
    return ch;
}

} // namespace

QString codeHeadwordChar(QStringView ch, int position, const HeadwordCodeSet& set)
{
    // A position below 1 has no parity to use, so nothing is returned.
    if (ch.isEmpty() || position < 1)
        return QString();
    return QString(codeChar(ch.front(), position, set));
}

QString decodeHeadwordChar(QStringView ch, int position, const HeadwordCodeSet& set)
{
    if (ch.isEmpty() || position < 1)
        return QString();
    return QString(decodeChar(ch.front(), position, set));
}

QString swapHeadwordEnds(QStringView text)
{
    const qsizetype n = text.size();
    if (n < 2)
        return text.toString();
    // The length of the two end pieces that change places; the middle stays.
    const qsizetype endLength = n <= 4 ? 1 : n == 7 ? 3 : 2;
    QString swapped;
    swapped.reserve(n);
    swapped.append(text.last(endLength));
    // The middle is never negative: with n = 2 and endLength 1 it is empty.
    swapped.append(text.sliced(endLength, n - 2 * endLength));
    swapped.append(text.first(endLength));
    return swapped;
}

QString encodeHeadwordWith(QStringView word, const HeadwordCodeSet& set)
{
    QString coded(word.size(), Qt::Uninitialized);
    // Every index is written before the text is read, so the uninitialized buffer is fully filled.
    // Positions count from 1, so the first character is odd.
    for (qsizetype k = 0; k < word.size(); ++k)
        coded[k] = codeChar(word[k], static_cast<int>(k + 1), set);
    return swapHeadwordEnds(coded);
}

QString decodeHeadwordWith(QStringView coded, const HeadwordCodeSet& set)
{
    // The ends must go back first, because each code was chosen by its character's plain position.
    QString plain = swapHeadwordEnds(coded);
    for (qsizetype k = 0; k < plain.size(); ++k)
        plain[k] = decodeChar(plain[k], static_cast<int>(k + 1), set);
    return plain;
}

QString withStoredHyphens(QString word)
{
    // The parameter is a copy, so replacing in place leaves the caller's string untouched.
    return word.replace(u'-', QChar(0x2010));
}

QString withTypedHyphens(QString word)
{
    return word.replace(QChar(0x2010), u'-');
}

QString encodeHeadword(QStringView word)
{
    return encodeHeadwordWith(word, dictHeadwordSet);
}

QString encodeSentenceKey(QStringView word)
{
    return encodeHeadwordWith(word, sentenceKeySet);
}

QString decodeDictHeadword(QStringView coded)
{
    return decodeHeadwordWith(coded, dictHeadwordSet);
}

QString decodeCourseHeadword(QStringView coded)
{
    return decodeHeadwordWith(coded, courseHeadwordSet);
}

} // namespace ciphers
