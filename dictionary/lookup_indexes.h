#pragma once
// The indexes the lookups keep of their data files. Each answers exactly as a pass over the file's
// decoded lines would: the first line, in file order, that the lookup's rule picks.

#include "dictionary/data_file_lines.h"
#include "dictionary/first_line_by_key.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace dictionary
{

/// The combined dictionary: a line's headword is the text before its first "2]".
class WordEntryIndex
{
  public:
    explicit WordEntryIndex(DataFileLines fileLines);
    /// The first line whose headword is code; a null string when there is none.
    QString entryLine(QStringView code) const;

  private:
    DataFileLines m_lines;
    FirstLineByKey m_firstLineOf;
};

/// The pinyin word file: a line's key is its first three characters ("/", the character, ".").
class PinyinIndex
{
  public:
    explicit PinyinIndex(DataFileLines fileLines);
    /// The first line that starts with key; a null string when there is none.
    QString lineOf(QStringView key) const;

  private:
    DataFileLines m_lines;
    FirstLineByKey m_firstLineOf;
};

/// A file of the character dictionary: a line's key is the marker "<K>" key "<W>" that stands within its
/// first 12 characters.
class CharacterIndex
{
  public:
    explicit CharacterIndex(DataFileLines fileLines);
    /// The first line whose first 12 characters hold marker; a null string when there is none.
    QString lineOf(QStringView marker) const;

  private:
    DataFileLines m_lines;
    FirstLineByKey m_firstLineOf;
};

/// The sentence file: a line of more than three characters is headed by its first three, trimmed of
/// blanks; the word's key stands in it with two blanks before it and "<br>" right after it.
class SentenceIndex
{
  public:
    explicit SentenceIndex(DataFileLines fileLines);
    /// The first line headed by the key's first character that holds the key; a null string when
    /// there is none.
    QString entryLine(QStringView code) const;

  private:
    DataFileLines m_lines;
    /// The lines headed by one character, in file order. A longer head matches no key's first character.
    QHash<char16_t, std::vector<std::uint32_t>> m_linesHeadedBy;
    /// Lines whose bytes the table of Cp936Units does not cover, so their bytes prove nothing.
    std::vector<bool> m_offTable;
};

} // namespace dictionary
