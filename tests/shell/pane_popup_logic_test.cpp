/*
 * Checks the twip arithmetic of shell::PaneLayout and the pure helpers of the shell popup logic.
 * Each layout test starts from laidOut, whose first resize fixes the content outline and records
 * the splitter. dragSplitterTo moves only the ghost bar, releaseSplitter commits its place, and
 * later resizes move the committed splitter. The popup helpers read the reader's "x/y" point, keep
 * the popup on the screen, cycle the page colour and pick the page font in the list.
 */
#include "shell/pane_layout.h"
#include "shell/popup_logic.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using shell::PaneLayout;

constexpr int kContentWidth = 11705, kContentHeight = 7880;

// Every test gets a fresh layout resized to the same content size, so no splitter place carries
// over between tests.
PaneLayout laidOut()
{
    PaneLayout layout;
    layout.resize(kContentWidth, kContentHeight);
    return layout;
}

TEST(PaneLayout, SideBarLinesAndContentRectangle)
{
    const PaneLayout layout = laidOut();
    // The outline is inset 335 twips on each side and 705 from the top and is 1305 shorter: for
    // 11705 by 7880 that is QRect(335, 705, 11035, 6575).
    EXPECT_EQ(layout.contentOutline(), QRect(335, 705, kContentWidth - 670, kContentHeight - 1305));
    EXPECT_EQ(layout.splitterBarLeft(), layout.ghostLeft() - 20);
    EXPECT_EQ(layout.splitterLeft(), layout.splitterBarLeft()) << "recorded at the first resize";
}

TEST(PaneLayout, ModesPlaceThePanes)
{
    const PaneLayout layout = laidOut();
    // Mode "b" hides the tree and gives the reader the outline; the web view overhangs the reader
    // by 30 twips on every side.
    const shell::PaneRects b = layout.layoutPanes(QStringLiteral("b"));
    ASSERT_TRUE(b.valid);
    EXPECT_FALSE(b.treeVisible);
    EXPECT_EQ(b.reader,
              QRect(355, 725, kContentWidth - 335 - 40 - 375 + 20, layout.contentOutline().height() - 30));
    EXPECT_EQ(b.webView, QRect(-30, -30, b.reader.width() + 60, b.reader.height() + 60));

    // Mode "AB" shows the tree left of the splitter and starts the reader 100 twips right of it.
    const shell::PaneRects ab = layout.layoutPanes(QStringLiteral("AB"));
    ASSERT_TRUE(ab.valid);
    EXPECT_TRUE(ab.treeVisible);
    const int splitter = layout.splitterBarLeft();
    EXPECT_EQ(ab.tree.width(), splitter - 345);
    EXPECT_EQ(ab.reader.left(), splitter + 100);
    EXPECT_EQ(ab.bookTree, QRect(0, 0, ab.tree.width(), ab.tree.height()));
    EXPECT_EQ(ab.webView.size(), ab.reader.size() + QSize(60, 60));

    // An unknown mode gives a result marked invalid.
    EXPECT_FALSE(layout.layoutPanes(QStringLiteral("C")).valid);
}

struct DragCase {
    int asked;
    int splitterAfterRelease;
};

TEST(PaneLayout, SplitterDragClamps)
{
    // limit is 11705 - 2400 = 9305.
    const int limit = kContentWidth - 2400;
    // Asks from 1200 to the limit are kept; below 1200 the splitter goes to 1180 and above the
    // limit to 9305 - 20 = 9285. The ghost bar always ends 20 twips right of where the splitter
    // lands.
    const DragCase cases[] = {
        {1200, 1200}, {1199, 1180}, {0, 1180}, {5000, 5000}, {limit, limit}, {limit + 1, limit - 20},
    };
    for (const DragCase& c : cases) {
        PaneLayout layout = laidOut();
        layout.dragSplitterTo(c.asked);
        EXPECT_EQ(layout.ghostLeft(), c.splitterAfterRelease + 20) << c.asked;
        layout.releaseSplitter();
        EXPECT_EQ(layout.splitterBarLeft(), c.splitterAfterRelease) << c.asked;
        EXPECT_EQ(layout.splitterLeft(), c.splitterAfterRelease) << c.asked;
    }
}

TEST(PaneLayout, ResizeKeepsTheSplitterUntilItNearsTheRightEdge)
{
    PaneLayout layout = laidOut();
    layout.dragSplitterTo(6000);
    layout.releaseSplitter();
    layout.resize(15000, kContentHeight);
    EXPECT_EQ(layout.splitterBarLeft(), 6000) << "growing keeps the absolute place";
    layout.resize(9000, kContentHeight);
    EXPECT_EQ(layout.splitterBarLeft(), 6000) << "still more than 900 twips from the edge";

    // Within 900 twips of the edge: proportional to the committed place and the width before this step.
    layout.resize(6800, kContentHeight);
    EXPECT_EQ(layout.splitterBarLeft(), 4533); // 6000 / 9000 * 6800
    // The ghost bar moves to the same place as the splitter.
    EXPECT_EQ(layout.ghostLeft(), 4533);
}

TEST(PaneLayout, ResizeFallsBackToThirdsWhenTheSecondSplitterWouldLeaveTheRectangle)
{
    PaneLayout layout = laidOut();
    layout.dragSplitterTo(8000);
    layout.releaseSplitter();
    layout.resize(8500, kContentHeight);
    // 8000 / 11705 * 8500 = 5809.48, which gives 5809.
    EXPECT_EQ(layout.splitterBarLeft(), 5809); // 8000 / 11705 * 8500: the hidden splitter stays inside

    PaneLayout narrow = laidOut();
    narrow.resize(1000, kContentHeight); // the hidden splitter's share would lie past the rectangle
    // (1000 - 670) / 3 = 110, and the second splitter sits at 220.
    EXPECT_EQ(narrow.splitterBarLeft(), (1000 - 2 * 335) / 3);
    EXPECT_EQ(narrow.secondSplitterBarLeft(), 2 * narrow.splitterBarLeft());
    EXPECT_EQ(narrow.ghostLeft(), 256) << "the ghost bar keeps the proportional place";
}

TEST(PaneLayout, SpeedSliderSitsAtTheBottomRight)
{
    // The slider's left edge is 2250 + 350 twips in from the width, 9175 here, and its bottom is
    // 10 twips above the height; the speaker picture ends where the slider begins.
    const shell::SliderPlacement p = shell::placeSpeedSlider(11775, 8670);
    EXPECT_EQ(p.speedSlider.left(), 11775 - 2250 - 350);
    EXPECT_EQ(p.speedSlider.top() + p.speedSlider.height(), 8670 - 10);
    EXPECT_EQ(p.speakerPicture.left() + p.speakerPicture.width(), p.speedSlider.left());
}

TEST(PopupLogic, PagePointFromTheArgument)
{
    // The leading number of each "/"-separated part is taken: "x" gives 0, "12px" gives 12, a
    // third part is ignored, and text without "/" gives nullopt.
    EXPECT_EQ(shell::parsePagePoint(QStringLiteral("120/45")), QPoint(120, 45));
    EXPECT_EQ(shell::parsePagePoint(QStringLiteral("x/45")), QPoint(0, 45));
    EXPECT_EQ(shell::parsePagePoint(QStringLiteral("12px/7/9")), QPoint(12, 7));
    EXPECT_EQ(shell::parsePagePoint(QStringLiteral("12 45")), std::nullopt);
}

TEST(PopupLogic, APagePointBeyondAnyScreenIsHeldBeforeItIsRounded)
{
    constexpr int limit = shell::kPagePointLimit;
    // Numbers beyond kPagePointLimit are held at plus or minus the limit, 400 nines included;
    // "-1e400" as the second part comes out as -1.
    EXPECT_EQ(shell::parsePagePoint(QStringLiteral("99999999999/5")), QPoint(limit, 5));
    EXPECT_EQ(shell::parsePagePoint(QStringLiteral("-99999999999/-1e400")), QPoint(-limit, -1));
    EXPECT_EQ(shell::parsePagePoint(QStringLiteral("7/") + QString(400, u'9')), QPoint(7, limit));
    // Twips of the largest point still fit an int.
    EXPECT_LT(double(limit) * 15, double(std::numeric_limits<int>::max()));
}

TEST(PopupLogic, PlacementNearTheScreensEdges)
{
    const QRect screen(0, 0, 19200, 16200);
    const QSize popup(2985, 4440);
    // 50 pixels from the right edge: opens to the left, its right edge 80 twips right of the point.
    const QPoint nearRight(19200 - 750, 3000);
    // 18450 + 2985 = 21435 passes 19200, so the popup opens left at 18450 - 2985 + 80 = 15545.
    const QPoint placed = shell::placePopup(nearRight, popup, screen);
    EXPECT_EQ(placed, QPoint(nearRight.x() - 2985 + 80, 3000));
    EXPECT_EQ(placed.x() + popup.width(), nearRight.x() + 80);
    // Near the bottom: above the point.
    EXPECT_EQ(shell::placePopup({3000, 15000}, popup, screen), QPoint(3000, 15000 - 4440 + 80));
    // In the corner both hold.
    EXPECT_EQ(shell::placePopup({19000, 16000}, popup, screen), QPoint(19000 - 2905, 16000 - 4360));
    // Ending exactly at the right edge fits.
    EXPECT_EQ(shell::placePopup({19200 - 2985, 0}, popup, screen), QPoint(19200 - 2985, 0));
}

TEST(PopupLogic, ColourCycleAndFontList)
{
    // Six steps from black come back to black; names are compared with case, so "navy" and a
    // colour outside the cycle such as "red" give nullopt.
    QString colour = QStringLiteral("black");
    QStringList seen;
    for (int i = 0; i < 6; ++i) {
        colour = *shell::nextPageColour(colour);
        seen << colour;
    }
    EXPECT_EQ(seen, (QStringList{"#3A4273", "green", "Navy", "Purple", "gray", "black"}));
    EXPECT_EQ(shell::nextPageColour(QStringLiteral("navy")), std::nullopt) << "case counts";
    EXPECT_EQ(shell::nextPageColour(QStringLiteral("red")), std::nullopt);

    const QStringList fonts{"A", "宋体", "Noto Serif CJK SC", "B"};
    struct Case {
        const char* face;
        const char* shownAs; // the family the page shows the face in
        int selected;
    };
    // The face is matched exactly first, then the shown family ignoring case, else the last index
    // is chosen; an empty list gives -1.
    const Case cases[] = {
        {"宋体", "Noto Serif CJK SC", 1}, // the face itself comes first
        {"Song", "noto serif cjk sc", 2}, // else the family it is shown in, in any case
        {"Nowhere", "Nowhere Either", 3}, // else the last
        {"A", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::fontListSelection(fonts, QString::fromUtf8(c.face), QString::fromUtf8(c.shownAs)),
                  c.selected)
            << c.face;
    EXPECT_EQ(shell::fontListSelection({}, QStringLiteral("A"), QStringLiteral("A")), -1);
}

// The list offers family names as the page knows them: no foundry marks, each once, none of the program's
// private fonts (the page cannot reach them).
TEST(PopupLogic, FontListHoldsFamiliesThePageCanUse)
{
    const QStringList toolkit{"C059 [UKWN]",
                              "C059 [URW]",
                              "DejaVu Sans",
                              "Noto Serif CJK SC",
                              "Z003 [UKWN]",
                              "Z003 [URW]",
                              "Kingsoft Phonetic Plain"};
    // The "[UKWN]" and "[URW]" marks are cut, the duplicates they leave appear once in their first
    // place, and the private Kingsoft font is dropped.
    EXPECT_EQ(shell::pageFontFamilies(toolkit, {"Kingsoft Phonetic Plain"}),
              (QStringList{"C059", "DejaVu Sans", "Noto Serif CJK SC", "Z003"}));
    EXPECT_EQ(shell::pageFontFamilies({"Odd [Name] Here", "[X]"}, {}),
              (QStringList{"Odd [Name] Here", "[X]"}))
        << "only a foundry mark at the end goes";
}

} // namespace
