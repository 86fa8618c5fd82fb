#include "dictionary/character_dictionary.h"

#include "ciphers/hdict_store.h"
#include "platform/cp936.h"

namespace lookup {

namespace {

// A marker standing further in than this is no line start, whatever it looks like.
constexpr qsizetype kMarkerSpan = 12;

} // namespace

QString characterFilePath(const QString& programFolder, int key)
{
    return programFolder + QStringLiteral("/Hdict/Hdict ") + QString::number(hdict_store::fileNumber(key)) +
           QStringLiteral(".txt");
}

std::optional<QString> lookupCharacter(const QString& text, const QString& programFolder)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> key = hdict_store::characterKey(text.front());
    if (!key)
        return std::nullopt;
    const QString marker = hdict_store::lineMarker(*key);
    const std::optional<QStringList> lines = platform::readCp936Lines(characterFilePath(programFolder, *key));
    if (!lines)
        return QString();
    for (const QString& line : *lines) {
        if (QStringView(line).left(kMarkerSpan).contains(marker))
            return hdict_store::restoreEntry(QString(line).remove(marker));
    }
    return QString();
}

} // namespace lookup
