#pragma once
// The Chinese character dictionary "Hdict/Hdict 1.txt" to "Hdict/Hdict 11.txt" from a readable table.
//
// Table columns (tab-separated): character, pinyin, meaning, words (a few words with the character).
// Each row becomes the character's line "<K>key<W>" + the stored form of its entry, in the file that
// holds its key; the entry is HTML: the character, its pinyin, its meaning and its words.

#include "tools/generated_lines.h"
#include "tools/source_files.h"

#include <array>

namespace tools
{

inline constexpr int kCharacterFileCount = 11;

struct CharacterFiles {
    std::array<QStringList, kCharacterFileCount> files; // files[0] is "Hdict 1.txt"
    QStringList errors; // "line 12: ..."; no file is written unless this is empty
};

/// The entry HTML of one row.
QString characterEntry(const QString& character, const QString& pinyin, const QString& meaning,
                       const QString& words);

/// The lines of the eleven files.
CharacterFiles characterFiles(const QList<TableRow>& rows);

} // namespace tools
