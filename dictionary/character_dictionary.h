#pragma once
// lookupCharacter: the entry of a Chinese character in the character dictionary, the eleven files
// "Hdict/Hdict 1.txt" to "Hdict/Hdict 11.txt" of the program folder (stored form: ciphers/hdict_store.h).

#include <QString>

#include <optional>

namespace dictionary
{

/// The file that holds the line of the character with key: "<folder>/Hdict/Hdict N.txt".
QString characterFilePath(const QString& programFolder, int key);

/// The entry of the first character of text, restored from its stored line: the first line of its file
/// whose first 12 characters hold the character's marker. "" when no line matches or the file cannot be
/// read. nullopt, when the caller keeps the entry it shows, for a text that is empty or blank or starts
/// with a character without a two-byte code (English text). Each file is read once into an index and
/// again when it changes on disk (indexed_data_file.h); safe on any thread.
std::optional<QString> lookupCharacter(const QString& text, const QString& programFolder);

} // namespace dictionary
