/*
 * Splits a word-bank line at its first "2]" and first "3[" into headword, explanation and
 * phonetic, each a view into the line itself, and reports whether the phonetic marker came first.
 */
#include "ciphers/word_bank_line.h"

namespace ciphers
{

std::optional<WordBankParts> splitWordBankLine(QStringView line)
{
    const qsizetype headwordEnd = line.indexOf(kHeadwordEnd);
    const qsizetype phoneticStart = line.indexOf(kPhoneticStart);
    if (line.isEmpty() || headwordEnd < 0 || phoneticStart < 0)
        return std::nullopt;
    WordBankParts parts;
    parts.headword = line.left(headwordEnd);
    parts.phonetic = line.mid(phoneticStart + kPhoneticStart.size());
    parts.phoneticFirst = phoneticStart < headwordEnd;
    const qsizetype explanationStart = headwordEnd + kHeadwordEnd.size();
    // When "3[" comes first, as in "a3[x2]y", the headword is "a3[x" and the phonetic "x2]y", and
    // the explanation stays empty.
    if (!parts.phoneticFirst)
        parts.explanation = line.mid(explanationStart, phoneticStart - explanationStart);
    return parts;
}

} // namespace ciphers
