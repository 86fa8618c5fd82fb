/*
 * Checks the per-file user count kept for private fonts. addPrivateFont loads a font file, returns
 * its family name and counts one more user for each add, and removePrivateFont takes one user
 * away. The family is still listed while one user remains. A path spelled with .. counts toward
 * the same file. preloadPrivateFont loads a font without adding a user, and a file that is missing
 * or is not a font adds no user and gives an empty family name.
 */
#include "platform/private_fonts.h"

#include "build_paths.h"

#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::addPrivateFont;
using platform::privateFontUsers;
using platform::removePrivateFont;

// A system font at a fixed path, so these tests need that font installed at that place.
static const QString kFontFile = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_qs;

TEST(PrivateFonts, AddedOnceAndRemovedByTheLastUser)
{
    // The count is kept per file by free functions, so each test must remove every font it adds,
    // or the next test starts from a wrong count.
    ASSERT_EQ(privateFontUsers(kFontFile), 0);
    EXPECT_EQ(addPrivateFont(kFontFile), u"DejaVu Sans");
    // Another window spelling the same file differently shares the one loaded copy.
    EXPECT_EQ(addPrivateFont(u"/usr/share/fonts/truetype/dejavu/../dejavu/DejaVuSans.ttf"_qs),
              u"DejaVu Sans");
    EXPECT_EQ(privateFontUsers(kFontFile), 2);

    removePrivateFont(kFontFile);
    EXPECT_EQ(privateFontUsers(kFontFile), 1);
    EXPECT_TRUE(QFontDatabase::families().contains(u"DejaVu Sans"_qs));
    removePrivateFont(kFontFile);
    EXPECT_EQ(privateFontUsers(kFontFile), 0);
    removePrivateFont(kFontFile); // an unload without a matching load
    // An extra remove leaves the count at zero rather than below it.
    EXPECT_EQ(privateFontUsers(kFontFile), 0);

    EXPECT_EQ(addPrivateFont(kFontFile), u"DejaVu Sans"); // a user again after the last removal
    EXPECT_EQ(privateFontUsers(kFontFile), 1);
    removePrivateFont(kFontFile);
}

TEST(PrivateFonts, PreloadedFontHasNoUserUntilAWindowAddsIt)
{
    const QString font = build_paths::programFolder() + u"/Orvanne.ttf"_qs;
    platform::preloadPrivateFont(font);
    EXPECT_EQ(privateFontUsers(font), 0);
    EXPECT_TRUE(platform::privateFontFamilies().contains(u"Orvanne"_qs));
    EXPECT_EQ(addPrivateFont(font), u"Orvanne");
    EXPECT_EQ(privateFontUsers(font), 1);
    removePrivateFont(font);
    EXPECT_EQ(privateFontUsers(font), 0);
}

TEST(PrivateFonts, UnloadableFileAddsNoUser)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"Orvanne.ttf"_qs);
    // A missing file gives an empty family name and no user.
    EXPECT_EQ(addPrivateFont(missing), u"");
    EXPECT_EQ(privateFontUsers(missing), 0);
    const QString notAFont = build_paths::fixtureFolder() + QStringLiteral("/not_a_font.ttf");
    EXPECT_EQ(addPrivateFont(notAFont), u"");
    EXPECT_EQ(privateFontUsers(notAFont), 0);
    platform::preloadPrivateFont(missing);
    EXPECT_EQ(privateFontUsers(missing), 0);
    // A failed preload must not put an empty family name in the list.
    EXPECT_FALSE(platform::privateFontFamilies().contains(QString()));
}
