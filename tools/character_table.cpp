/*
 * Builds the lines of the eleven Hdict files from table rows. Each row is checked in order:
 * exactly four fields, a single character with a hdict_store key, no earlier row for that
 * character, an entry that code page 936 can hold, and a stored form that restores unchanged. Each
 * failure adds a line-numbered error, and that row contributes nothing. A passing row's HTML entry
 * is stored, prefixed with its key's marker, and appended to the file that fileNumber picks.
 */
#include "tools/character_table.h"

#include "ciphers/hdict_store.h"

#include <QSet>

namespace tools
{

namespace
{

// The message is formatted as GeneratedLines::addError formats it, and only the resulting errors
// are kept.
void addError(CharacterFiles& result, int sourceLine, const QString& message)
{
    GeneratedLines lines;
    lines.addError(sourceLine, message);
    result.errors += lines.errors;
}

} // namespace

QString characterEntry(const QString& character, const QString& pinyin, const QString& meaning,
                       const QString& words)
{
    return QStringLiteral("<font size=6><b>") + character + QStringLiteral("</b></font>&nbsp;&nbsp;") +
           pinyin + QStringLiteral("<br>【释义】") + meaning + QStringLiteral("<br>【词语】") + words;
}

CharacterFiles characterFiles(const QList<TableRow>& rows)
{
    CharacterFiles result;
    // seen records characters by their text. A character is inserted before its code page and
    // round-trip checks, so a row that fails those checks still makes a later row for the same
    // character a duplicate.
    QSet<QString> seen;
    for (const TableRow& row : rows) {
        if (row.fields.size() != 4) {
            addError(result, row.sourceLine, QStringLiteral("expected character, pinyin, meaning and words"));
            continue;
        }
        const QString& character = row.fields[0];
        // characterKey is tried only for a one-unit string, so anything longer or empty gets no
        // key.
        const std::optional<int> key =
            character.size() == 1 ? ciphers::hdict_store::characterKey(character.front()) : std::nullopt;
        if (!key) {
            addError(
                result, row.sourceLine,
                QStringLiteral("\"%1\" is not one character of code page 936's two-byte set").arg(character));
            continue;
        }
        if (seen.contains(character)) {
            addError(result, row.sourceLine, QStringLiteral("\"%1\" has a row already").arg(character));
            continue;
        }
        seen.insert(character);
        const QString entry = characterEntry(character, row.fields[1], row.fields[2], row.fields[3]);
        if (const std::optional<QString> problem = cp936Problem(entry)) {
            addError(result, row.sourceLine, *problem);
            continue;
        }
        const QString marker = ciphers::hdict_store::lineMarker(*key);
        const std::optional<QString> stored = ciphers::hdict_store::storeEntry(entry);
        // The stored form must exist, and the entry must not contain its own marker. Restoring the
        // stored form must also give back the exact entry.
        if (!stored || entry.contains(marker) || ciphers::hdict_store::restoreEntry(*stored) != entry) {
            addError(result, row.sourceLine,
                     QStringLiteral("the entry holds a stored character or its own marker and would not come "
                                    "back unchanged"));
            continue;
        }
        // fileNumber is 1-based, so 1 is subtracted to pick the index into files.
        result.files[ciphers::hdict_store::fileNumber(*key) - 1].append(marker + *stored);
    }
    return result;
}

} // namespace tools
