/*
 * Converts dictionary entries between their shown and stored forms, and finds where a character's
 * line lives: its key, its marker and its file number. storeEntry exchanges the ends and then
 * substitutes. restoreEntry undoes the substitution and then exchanges back, so each reverses the
 * other.
 */
#include "ciphers/hdict_store.h"

#include "platform/ansi_code.h"

namespace ciphers::hdict_store
{

namespace
{

// Exchanges the first and last 60 characters of a text longer than 120; it undoes itself.
QString exchangeEnds(const QString& text)
{
    if (text.size() <= kLongestUnswapped)
        return text;
    // For a 150-character text, middle is 30. The result is characters 90 to 149, then 60 to 89,
    // then 0 to 59.
    const qsizetype middle = text.size() - 2 * kSwappedEnd;
    return text.right(kSwappedEnd) + text.mid(kSwappedEnd, middle) + text.left(kSwappedEnd);
}

} // namespace

std::optional<int> characterKey(QChar character)
{
    const int code = platform::ansiCode(character);
    // A two-byte character comes back as a negative code, so its negation is the key. A code of 0
    // or above has no line.
    if (code >= 0)
        return std::nullopt;
    return -code;
}

QString lineMarker(int key)
{
    return QStringLiteral("<K>") + QString::number(key) + QStringLiteral("<W>");
}

int fileNumber(int key)
{
    // Key 20319 gives 20319 / 3000 + 1 = 7.
    return key / 3000 + 1;
}

QString restoreEntry(QString stored)
{
    for (const Substitution& pair : kSubstitutions)
        stored.replace(QChar(pair.stored), QChar(pair.entry));
    return exchangeEnds(stored);
}

std::optional<QString> storeEntry(QStringView entry)
{
    QString stored = exchangeEnds(entry.toString());
    for (const Substitution& pair : kSubstitutions) {
        // Such an entry is refused because restoreEntry would turn its character into that pair's
        // entry character.
        if (stored.contains(QChar(pair.stored)))
            return std::nullopt;
    }
    for (const Substitution& pair : kSubstitutions)
        stored.replace(QChar(pair.entry), QChar(pair.stored));
    return stored;
}

} // namespace ciphers::hdict_store
