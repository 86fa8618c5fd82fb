#pragma once
// WordBankEntry: one line of a course word bank or of the combined dictionary "easydic2.txt": coded headword,
// "2]", explanation ("]]" between senses), "3[", phonetic. Only the first "2]" and the first "3[" of a line
// count. The build writes such lines; the lookups, the word-list tools and the drill read them.

#include <QString>
#include <QStringView>

#include <optional>

namespace ciphers
{

/// Ends a line's headword.
inline const QString kHeadwordEnd = QStringLiteral("2]");
/// Starts a line's phonetic part, which runs to the line's end.
inline const QString kPhoneticStart = QStringLiteral("3[");

/// The parts of a line, as views into it.
struct WordBankParts {
    QStringView headword;       // before the first "2]"
    QStringView explanation;    // from the first "2]" to the first "3["; empty when "3[" stands before "2]"
    QStringView phonetic;       // after the first "3["
    bool phoneticFirst = false; // "3[" stands before "2]": the line has no explanation
};

/// Splits line into its parts; nullopt when the line is empty or lacks either marker.
std::optional<WordBankParts> splitWordBankLine(QStringView line);

} // namespace ciphers
