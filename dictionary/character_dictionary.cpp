/*
 * Looks up a Chinese character's entry: the first character gives a key, the key names one of the
 * Hdict files and a line marker, a per-file index kept for the process's life finds the marked
 * line, and that line, with its marker removed, is restored from its stored form.
 */
#include "dictionary/character_dictionary.h"

#include "ciphers/hdict_store.h"
#include "dictionary/indexed_data_file.h"
#include "dictionary/lookup_indexes.h"

namespace dictionary
{

namespace
{

IndexedDataFiles<CharacterIndex>& characterFiles()
{
    // One set of indexes shared by every lookup, made on the first call.
    static IndexedDataFiles<CharacterIndex> files;
    return files;
}

} // namespace

QString characterFilePath(const QString& programFolder, int key)
{
    return programFolder + QStringLiteral("/Hdict/Hdict ") +
           QString::number(ciphers::hdict_store::fileNumber(key)) + QStringLiteral(".txt");
}

std::optional<QString> lookupCharacter(const QString& text, const QString& programFolder)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> key = ciphers::hdict_store::characterKey(text.front());
    if (!key)
        return std::nullopt;
    const QString marker = ciphers::hdict_store::lineMarker(*key);
    const auto index = characterFiles().at(characterFilePath(programFolder, *key));
    const QString line = index ? index->lineOf(marker) : QString();
    // A file that cannot be read, or holds no such line, gives "" rather than nullopt; the marker
    // is removed from a copy because line is const.
    return line.isNull() ? QString() : ciphers::hdict_store::restoreEntry(QString(line).remove(marker));
}

} // namespace dictionary
