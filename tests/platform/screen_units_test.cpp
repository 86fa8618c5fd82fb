/*
 * Checks twip and pixel conversion at the offscreen screen's 96 dpi, and checks that Windows face
 * names resolve to installed families once the substitutions are installed.
 */
#include "platform/font_substitutions.h"
#include "platform/twips.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using platform::pixelsToTwips;
using platform::twipsPerPixel;
using platform::twipsToPixels;

TEST(Twips, FifteenPerPixelAt96Dpi)
{
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0); // offscreen screen
    EXPECT_EQ(twipsPerPixel(), 15);
    struct Case {
        int pixels;
        int twips;
    };
    // Zero and negative values round-trip as well, at 15 twips to a pixel.
    for (const Case& c : {Case{0, 0}, Case{1, 15}, Case{16, 240}, Case{-6, -90}}) {
        EXPECT_EQ(pixelsToTwips(c.pixels), c.twips);
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels);
    }
    // 22 / 15 is 1.47, which rounds to 1. 23 / 15 is 1.53, which rounds to 2. 100 / 15 is 6.67,
    // which rounds to 7.
    EXPECT_EQ(twipsToPixels(22), 1); // rounded to the nearest pixel
    EXPECT_EQ(twipsToPixels(23), 2);
    EXPECT_EQ(twipsToPixels(100), 7); // a splash bar step
}

TEST(FontSubstitutions, WindowsFacesResolveToInstalledFonts)
{
    platform::installFontSubstitutions();
    struct Case {
        QString face;
        QString installed;
    };
    for (const Case& c : {Case{u"宋体"_qs, u"Noto Serif CJK SC"_qs}, Case{u"黑体"_qs, u"Noto Sans CJK SC"_qs},
                          Case{u"Arial Black"_qs, u"DejaVu Sans"_qs}}) {
        // An absent font fails here, so the failure names the machine's fonts rather than the
        // substitution.
        ASSERT_TRUE(QFontDatabase::families().contains(c.installed)) << c.installed.toStdString();
        EXPECT_EQ(QFont::substitute(c.face).compare(c.installed, Qt::CaseInsensitive), 0);
        QFont font(c.face, 18);
        EXPECT_EQ(QFontInfo(font).family(), c.installed) << c.face.toStdString();
    }
    // Bold asked for on a substituted face must still come out bold.
    QFont card(u"Arial Black"_qs, 18, QFont::Bold);
    EXPECT_TRUE(QFontInfo(card).bold());
}
