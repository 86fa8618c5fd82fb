/*
 * Checks composePage and pageHead, which frame a reader page. The PageText fixture puts fixed
 * values into the program-wide page settings before each test, and PageSettings::current() reads
 * them at each call. Each test changes one setting and compares the page with fixed strings for
 * the font block, the colour tag, the optional bold tag and the find script that closes the
 * content.
 */
#include "reader/page_template.h"

#include "platform/program_state.h"

#include <QStringList>
#include <gtest/gtest.h>

using reader::composePage;
using reader::PageSettings;

namespace
{

// The page must end in this find script exactly, full-width blanks included. On a match it selects
// the text and sets the title to "..."; otherwise it starts a new range and sets the title to
// "findend".
const QString findScript =
    u"<script language=\"javascript\">\r\n"
    "var rng = document.body.createTextRange();\r\n"
    "function findText(str)\r\n"
    "{\r\n"
    "  if(rng.findText(str)){  document.title = \"...\";rng.select();rng.collapse(false);} "
    "\u3000 \r\n"
    "  else\r\n"
    "  {rng = document.body.createTextRange();document.title = \"findend\";}\u3000 \r\n"
    "}\u3000\u3000 \r\n"
    "</script> \r\n"_qs;

// The text block for the fixture's settings of 11 pt 宋体 in black; the colour named black is
// written here as #000000.
const QString fontBlock11ptSongti =
    u"<div align=left style=\"word-break:break-all;FONT-SIZE:11pt;font-family:'宋体';color:#000000;"
    "line-height:180%;padding-left:10;padding-right:10\">"_qs;

class PageText : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::program::pageFontSize = 11;
        platform::program::pageFontFace = u"宋体"_qs;
        platform::program::pageTextColor = u"black"_qs;
        platform::program::pageBoldTag.clear();
    }
};

} // namespace

TEST_F(PageText, DefaultAndBoldSettingsFrameTheContent)
{
    struct Case {
        QString boldTag;
        QString expected;
    };
    // No bold tag gives no bold. A bold tag in either letter case is written as <b> and closed
    // with </b> after the find script.
    const Case cases[] = {
        {QString(), u"PREFIX"_qs + fontBlock11ptSongti + u"<font  color = black > "_qs + findScript +
                        u"</font> </div></body></html>"_qs},
        {u"<b>"_qs, u"PREFIX"_qs + fontBlock11ptSongti + u"<font  color = black ><b> "_qs + findScript +
                        u"</b></font> </div></body></html>"_qs},
        {u"<B>"_qs, u"PREFIX"_qs + fontBlock11ptSongti + u"<font  color = black ><b> "_qs + findScript +
                        u"</b></font> </div></body></html>"_qs},
    };
    for (const Case& c : cases) {
        platform::program::pageBoldTag = c.boldTag;
        EXPECT_EQ(composePage(u"PREFIX"_qs, u" "_qs, PageSettings::current()), c.expected)
            << c.boldTag.toStdString();
    }
}

TEST_F(PageText, SizeAndColourComeFromTheSettingsOfEachWrite)
{
    platform::program::pageFontSize = 20;
    platform::program::pageTextColor = u"#3A4273"_qs;
    // Settings changed after SetUp show in the next page: the size goes in the font block and the
    // colour in the font tag, right before the content.
    const QString page = composePage(QString(), u"x"_qs, PageSettings::current());
    EXPECT_TRUE(page.contains(u"FONT-SIZE:20pt;"_qs));
    EXPECT_TRUE(page.contains(u"<font  color = #3A4273 >x<script"_qs));
}

TEST_F(PageText, FontFaceIsOneQuotedFamilyWhateverItHolds)
{
    struct Case {
        QString face;
        QString written;
    };
    // The face always sits inside single quotes. A quote or backslash gets a backslash before it,
    // a line break becomes \a and a blank, and HTML characters become entities, even in an
    // existing entity, so no face can end the quotes or the attribute.
    const Case cases[] = {
        {u"Noto Serif CJK SC"_qs, u"font-family:'Noto Serif CJK SC';"_qs},
        {u"it's"_qs, u"font-family:'it\\'s';"_qs},
        {u"a\\b"_qs, u"font-family:'a\\\\b';"_qs},
        {u"x\"><script>alert(1)</script>"_qs,
         u"font-family:'x&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;';"_qs},
        {u"x&amp;"_qs, u"font-family:'x&amp;amp;';"_qs},
        {u"line\nbreak"_qs, u"font-family:'line\\a break';"_qs},
        {QString(), u"font-family:'';"_qs},
    };
    for (const Case& c : cases) {
        platform::program::pageFontFace = c.face;
        const QString page = composePage(QString(), QString(), PageSettings::current());
        EXPECT_TRUE(page.contains(c.written)) << c.face.toStdString();
    }
    PageSettings mapped = PageSettings::current();
    mapped.fontFace = u"宋体"_qs;
    mapped.fontStandIn = u"Noto Serif CJK SC"_qs;
    EXPECT_TRUE(
        composePage(QString(), QString(), mapped).contains(u"font-family:'宋体','Noto Serif CJK SC';"_qs))
        << "a mapped face names its stand-in after it";
}

TEST(PageHead, IsTheFixedHeadWithItsOwnTitle)
{
    const QStringList lines = reader::pageHead().split(u"\r\n"_qs);
    // Splitting on CR LF leaves one empty piece after the final line end, hence 62 pieces.
    ASSERT_EQ(lines.size(), 62); // 61 lines, each ending in CR LF
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[7], u"<TITLE>Orvanne</TITLE>"_qs);
    EXPECT_EQ(lines[17], u"document.title = word.text;//*"_qs);
    EXPECT_EQ(lines[60], u"</HEAD>"_qs);
}
