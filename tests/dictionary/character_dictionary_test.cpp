// The Chinese character dictionary: keys and files, the stored form, and the lookup over real files.

#include "ciphers/hdict_store.h"
#include "dictionary/character_dictionary.h"
#include "platform/ansi_code.h"
#include "tests/dictionary/data_folder.h"

#include <QDir>
#include <gtest/gtest.h>

namespace
{

using dictionary::characterFilePath;
using dictionary::lookupCharacter;

// The files match file = key / 3000 + 1 in integer division: 258 and 2999 go to file 1, 3000 to
// file 2, 10544 to file 4, 20319 to file 7 and 32448 to file 11.
TEST(CharacterDictionary, KeyAndFileOfACharacter)
{
    const struct {
        QChar character;
        std::optional<int> key;
        QString file;
    } cases[] = {
        {u'啊', 20319, QStringLiteral("/R/Hdict/Hdict 7.txt")},      // B0A1
        {u'中', 10544, QStringLiteral("/R/Hdict/Hdict 4.txt")},      // D6D0
        {u'\u4E02', 32448, QStringLiteral("/R/Hdict/Hdict 11.txt")}, // 8140, the highest key
        {*platform::charFromAnsiCode(0xFEFE), 258, QStringLiteral("/R/Hdict/Hdict 1.txt")}, // the lowest key
        {u'b', std::nullopt, {}},
        {QChar(0xD83D), std::nullopt, {}}, // half of a pair: no code page 936 character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.character).toStdString());
        const std::optional<int> key = ciphers::hdict_store::characterKey(c.character);
        EXPECT_EQ(key, c.key);
        // Only a character with a key has a file to check.
        if (key) {
            EXPECT_EQ(characterFilePath(QStringLiteral("/R"), *key), c.file);
        }
    }
    EXPECT_EQ(ciphers::hdict_store::lineMarker(10544), QStringLiteral("<K>10544<W>"));
    EXPECT_EQ(ciphers::hdict_store::fileNumber(2999), 1);
    EXPECT_EQ(ciphers::hdict_store::fileNumber(3000), 2);
}

// Every row is checked both ways. Substituted characters are swapped pair by pair, and above 120
// characters the first 60 and the last 60 change places while any middle stays: 121 keeps its one
// middle character, 130 its ten.
TEST(CharacterDictionary, StoredFormComesBackAndExchangesItsEndsAbove120)
{
    const QString sixty = QString(60, u'甲');
    const QString tail = QString(60, u'乙');
    const struct {
        const char* name;
        QString entry;
        QString stored;
    } cases[] = {
        {"every pair", QStringLiteral("āáǎàīǐì的字一人不大，n"),
         QStringLiteral("丂丄丅丆丏丒丗丠両丣丩丮丯丱乀")},
        {"others pass", QStringLiteral("ōzhōng <b>"), QStringLiteral("ōzhō乀g <b>")},
        {"120 characters stay", sixty + tail, sixty + tail},
        {"121 characters exchange their ends", sixty + u'中' + tail, tail + u'中' + sixty},
        {"130 characters", sixty + QString(10, u'中') + tail, tail + QString(10, u'中') + sixty},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ciphers::hdict_store::storeEntry(c.entry), c.stored);
        EXPECT_EQ(ciphers::hdict_store::restoreEntry(c.stored), c.entry);
    }
    // A stored character in an entry would come back as something else.
    EXPECT_EQ(ciphers::hdict_store::storeEntry(QStringLiteral("丂")), std::nullopt);
    // No stored character may be another pair's entry character, and each must have a key, so
    // stored text stays writable in the code page 936 files and restores in one way only.
    for (const auto& pair : ciphers::hdict_store::kSubstitutions) {
        for (const auto& other : ciphers::hdict_store::kSubstitutions)
            EXPECT_NE(pair.stored, other.entry);
        EXPECT_TRUE(ciphers::hdict_store::characterKey(QChar(pair.stored)).has_value());
    }
}

TEST(CharacterDictionary, LookupReadsTheLineOfTheFirstCharacter)
{
    DataFolder folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Hdict")));
    // Restoring this entry turns 乀 back into n, as in the others-pass row, and swaps the
    // 60-character ends, giving 70 甲, then zhōng, then 55 甲, as the checks at the end confirm.
    const QString longEntry = QStringLiteral("zhō乀g") + QString(125, u'甲'); // 130 stored characters
    const QString longRestored = ciphers::hdict_store::restoreEntry(longEntry);
    folder.write(QStringLiteral("Hdict/Hdict 4.txt"),
                 {QStringLiteral("<K>10545<W>another character"),
                  QStringLiteral("0123456789<K>10544<W>marker after character 12"),
                  QStringLiteral("<K>10544<W>") + longEntry, QStringLiteral("<K>10544<W>second line")});
    folder.write(QStringLiteral("Hdict/Hdict 7.txt"), {QStringLiteral(" <K>20319<W>丂 丩<K>20319<W>")});

    // Lines are taken in order, and markers are removed throughout the line: a marker one
    // character in counts, one after ten characters does not, and only the first matching line is
    // read. Chinese text with no line or no file gives an empty entry, while text without a
    // Chinese first character gives nullopt.
    const struct {
        const char* name;
        QString text;
        std::optional<QString> entry;
    } cases[] = {
        {"a word by its first character", QStringLiteral("中国"), longRestored},
        {"marker one character in, removed everywhere", QStringLiteral("啊"), QStringLiteral(" ā 人")},
        {"no line", QStringLiteral("丙"), QString()},
        {"missing file", QStringLiteral("好"), QString()},
        {"English keeps the entry shown", QStringLiteral("book"), std::nullopt},
        {"blank keeps the entry shown", QStringLiteral("  "), std::nullopt},
        {"empty keeps the entry shown", QString(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lookupCharacter(c.text, folder.path()), c.entry);
    }
    EXPECT_TRUE(longRestored.startsWith(QString(60, u'甲')));
    EXPECT_TRUE(longRestored.endsWith(QStringLiteral("zhōng") + QString(55, u'甲')));
}

} // namespace
