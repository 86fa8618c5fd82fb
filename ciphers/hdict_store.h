#pragma once
// The stored form of the Chinese character dictionary "Hdict/Hdict N.txt". Each character's line is its
// marker "<K>" key "<W>" followed by its entry, with 15 frequent characters of the entries stored as rare
// ones and, in a line longer than 120 characters, the first and last 60 characters changed places. The
// build's data tool stores entries this way; the dictionary window restores them.

#include <QString>
#include <QStringView>

#include <optional>

namespace ciphers::hdict_store
{

/// One pair of the substitution: `entry` is what the entry shows, `stored` what the file holds.
struct Substitution {
    char16_t stored;
    char16_t entry;
};

/// The substitution, in the order the lookup applies it. Every stored character is a rare character
/// of code page 936's first extension row (81 40 onwards) that no entry holds and that is no entry
/// character of another pair, so each pair undoes exactly what it did:
///
/// | stored | code | entry |
/// |---|---|---|
/// | 丂 | 8140 | ā |
/// | 丄 | 8141 | á |
/// | 丅 | 8142 | ǎ |
/// | 丆 | 8143 | à |
/// | 丏 | 8144 | ī |
/// | 丒 | 8145 | ǐ |
/// | 丗 | 8146 | ì |
/// | 丠 | 8148 | 的 |
/// | 両 | 8149 | 字 |
/// | 丣 | 814A | 一 |
/// | 丩 | 814C | 人 |
/// | 丮 | 814D | 不 |
/// | 丯 | 814E | 大 |
/// | 丱 | 814F | ， |
/// | 乀 | 8154 | n |
inline constexpr Substitution kSubstitutions[] = {
    {u'\u4E02', u'\u0101'}, {u'\u4E04', u'\u00E1'}, {u'\u4E05', u'\u01CE'}, {u'\u4E06', u'\u00E0'},
    {u'\u4E0F', u'\u012B'}, {u'\u4E12', u'\u01D0'}, {u'\u4E17', u'\u00EC'}, {u'\u4E20', u'\u7684'},
    {u'\u4E21', u'\u5B57'}, {u'\u4E23', u'\u4E00'}, {u'\u4E29', u'\u4EBA'}, {u'\u4E2E', u'\u4E0D'},
    {u'\u4E2F', u'\u5927'}, {u'\u4E31', u'\uFF0C'}, {u'\u4E40', u'n'},
};

/// A stored line longer than this has its ends exchanged.
inline constexpr qsizetype kLongestUnswapped = 120;
/// How many characters each exchanged end holds.
inline constexpr qsizetype kSwappedEnd = 60;

/// The key of a character: 65536 minus its two-byte code page 936 code, in decimal (啊 B0A1 gives
/// 20319). nullopt for a character without a two-byte code, which has no line.
std::optional<int> characterKey(QChar character);

/// The marker that opens the line of key: "<K>" key "<W>".
QString lineMarker(int key);

/// Which of the files "Hdict 1.txt" to "Hdict 11.txt" holds key: key / 3000 + 1.
int fileNumber(int key);

/// The entry a stored line holds once its marker is removed: the substitution undone, then the ends
/// exchanged back when it is longer than 120 characters.
QString restoreEntry(QString stored);

/// The stored form of an entry (the inverse of restoreEntry). nullopt when the entry holds a stored
/// character of the substitution, which would not come back unchanged.
std::optional<QString> storeEntry(QStringView entry);

} // namespace ciphers::hdict_store
