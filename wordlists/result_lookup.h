#pragma once
// The result box as a place to look words up: the combined dictionary held in memory, the word under a click,
// and the syllable colouring of the current word.

#include "wordlists/course_bank.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace wordlists
{

/// The combined dictionary's lines as read (headwords coded), slot 0 empty, with the first line of every
/// coded headword indexed, so a lookup is a hash probe however long the dictionary is.
class DictionaryLines
{
  public:
    DictionaryLines();
    /// Takes the lines as loadDictLines() gives them, slot 0 empty.
    explicit DictionaryLines(platform::HeldLines lines);

    const platform::HeldLines& lines() const { return m_lines; }
    qsizetype lineCount() const { return m_lines.size() - 1; }

    /// The first line whose headword equals code exactly, split. Returns false when code is
    /// empty or no line matches; parts then hold an empty headword and phonetic and an explanation of five
    /// blanks ("" for an empty code). A matching line without "3[" leaves the five blanks too.
    bool find(const QString& code, EntryParts& parts) const;

  private:
    platform::HeldLines m_lines;
    QHash<QStringView, qsizetype> m_firstLineOf;
};

/// The result box is "large" above 2000 result rows or 80000 characters: a click then looks nothing up and
/// a selection is looked up directly.
bool isLargeResult(int resultRows, qsizetype resultTextLength);
/// The hint that the result box's change puts into the hint line.
QString resultBoxHint(int resultRows, qsizetype resultTextLength);

/// The run of letters and underscores that holds the character left of the caret (caret counts the
/// characters before it). Returns its start and length; length 0 when that character is no word character.
struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
};
TextRange wordLeftOfCaret(QStringView text, qsizetype caret);

/// What the colouring box shows for a word: the word, or its first 12 characters and "..." above 15.
QString colouringText(const QString& word);
/// The characters of the colouring box that start a syllable (0-based): the first, and every one that stands
/// right before a vowel or a "y" of either case.
std::vector<qsizetype> syllableStarts(QStringView text);

} // namespace wordlists
