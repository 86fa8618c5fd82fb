// Where the menu item and the menu header part from the picture button: no dead band, hover is the lit
// state (item), moves never paint (header), and a release always puts the control back.

#include "controls/menu_head_logic.h"
#include "controls/menu_item_logic.h"
#include "event_log.h"

#include <gtest/gtest.h>

using namespace controls;
using controls::test::EventLog;
using controls::test::play;

namespace
{

// One scripted case: before is played first and its events thrown away, then script is played, and
// the events it raises must equal events exactly, in order and separated by spaces, with the shown
// picture and lit state checked after it.
struct MenuCase {
    const char* name;
    const char* before;
    const char* script;
    const char* events;
    PictureSlot shownAfter;
    bool litAfter;
};

class MenuItemLogicCases : public ::testing::TestWithParam<MenuCase>
{
};

// The log is emptied after the before script, so only the script's own events count; in
// EveryMoveOutsidePutsItBack the move to 300,100 lights the item unrecorded, and only the move to
// 3000 is compared.
TEST_P(MenuItemLogicCases, RaisesAndPaintsInOrder)
{
    const MenuCase& c = GetParam();
    MenuItemLogic item;
    // The cases treat points on the box's edges, 0,100 and 2565,390, as inside and an x of 3000 as
    // outside.
    item.setBoxSize(2565, 390);
    EventLog log(item);
    play(item, c.before);
    log.take();
    play(item, c.script);
    EXPECT_EQ(log.take(), c.events);
    EXPECT_EQ(item.shownPicture(), c.shownAfter);
    EXPECT_EQ(item.isLit(), c.litAfter);
}

// In the press case the lit item shows Normal at the press, lights again on the move with the
// button held, and after clicked goes back to Normal and unlit.
const MenuCase kItemCases[] = {
    {"LeftEdgeLightsAtOnce", "", "m 0 100", "pointerMoved pointerMovedInside show:Hover", PictureSlot::Hover,
     true},
    {"MovesInsideALitItemPaintNothing", "m 0 100", "m 300 100; m 2565 390",
     "pointerMoved pointerMovedInside pointerMoved pointerMovedInside", PictureSlot::Hover, true},
    {"EveryMoveOutsidePutsItBack", "m 300 100", "m 3000 100", "pointerMoved pointerMovedOutside show:Normal",
     PictureSlot::Normal, false},
    {"PressShowsNormalHeldMoveLightsReleaseClicksAndPutsBack", "m 300 100",
     "p 300 100; m 310 100 L; r 310 100",
     "show:Normal pointerMoved pointerMovedInside show:Hover clicked show:Normal", PictureSlot::Normal,
     false},
};

// Each instance is named after its case's name field, so these names must be distinct and valid as
// test names.
INSTANTIATE_TEST_SUITE_P(Moves, MenuItemLogicCases, ::testing::ValuesIn(kItemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuItemLogicHost, ItemIsNormalAfterReleaseEvenIfTheHostLitItInClick)
{
    MenuItemLogic item;
    item.setBoxSize(2565, 390);
    // The host relights the item inside clicked, yet the release must still leave it Normal and
    // unlit.
    QObject::connect(&item, &MenuItemLogic::clicked, [&] { item.setLitState(-1); });
    play(item, "m 300 100; p 300 100; r 300 100");
    EXPECT_EQ(item.shownPicture(), PictureSlot::Normal);
    EXPECT_FALSE(item.isLit());
}

TEST(MenuItemLogicHost, LightingOnPointerMovedLeavesNothingToPaint)
{
    MenuItemLogic item;
    item.setBoxSize(2565, 390);
    EventLog log(item);
    // Lighting from inside pointerMoved shows Hover before pointerMovedInside is raised, and
    // nothing more is painted after it.
    QObject::connect(&item, &MenuItemLogic::pointerMoved, [&] { item.setLitState(-1); });
    play(item, "m 300 100");
    EXPECT_EQ(log.take(), "pointerMoved show:Hover pointerMovedInside");
}

class MenuHeadLogicCases : public ::testing::TestWithParam<MenuCase>
{
};

TEST_P(MenuHeadLogicCases, RaisesAndPaintsInOrder)
{
    const MenuCase& c = GetParam();
    MenuHeadLogic head;
    // The header cases count 0,0 and 1485,315 as inside and an x of 1600 as outside.
    head.setBoxSize(1485, 315);
    EventLog log(head);
    play(head, c.before);
    log.take();
    play(head, c.script);
    EXPECT_EQ(log.take(), c.events);
    EXPECT_EQ(head.shownPicture(), c.shownAfter);
    EXPECT_EQ(head.isLit(), c.litAfter);
}

const MenuCase kHeadCases[] = {
    {"MovesReportInButNeverPaint", "", "m 0 0; m 700 200; m 1485 315",
     "pointerMovedInside pointerMovedInside pointerMovedInside", PictureSlot::Normal, false},
    {"MoveOutsideReportsOut", "m 700 200", "m 1600 200", "pointerMovedOutside", PictureSlot::Normal, false},
    {"PressOnALitHeaderKeepsLiang", "m 700 200", "p 700 200", "show:Pressed", PictureSlot::Pressed, false},
};

INSTANTIATE_TEST_SUITE_P(Moves, MenuHeadLogicCases, ::testing::ValuesIn(kHeadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MenuHeadLogicHost, ReleaseClicksThenPutsBackEvenWhenTheHostLitItInClick)
{
    MenuHeadLogic head;
    head.setBoxSize(1485, 315);
    // setLitState(-1) lights the header before the press, as the isLit check after the press
    // confirms.
    head.setLitState(-1);
    EventLog log(head);
    QObject::connect(&head, &MenuHeadLogic::clicked, [&] { head.setLitState(-1); });
    play(head, "p 700 200");
    EXPECT_TRUE(head.isLit()) << "a press leaves Liang alone";
    play(head, "r 700 200");
    // On release clicked comes first, then Hover, then Normal, even though the host relit the
    // header inside clicked.
    EXPECT_EQ(log.take(), "show:Pressed clicked show:Hover show:Normal");
    EXPECT_FALSE(head.isLit());
}

TEST(MenuHeadLogicHost, KeyRelayReportsTheKeyCodeAsPlainDigits)
{
    MenuHeadLogic head;
    QStringList seen;
    // lastKeyCode is read inside each keyRelayed, so every relay must set it before raising the
    // signal; 27 and 39 come back as "27" and "39".
    QObject::connect(&head, &MenuHeadLogic::keyRelayed, [&] { seen << head.lastKeyCode(); });
    head.relayKeyDown(27);
    head.relayKeyDown(39);
    EXPECT_EQ(seen, QStringList({"27", "39"}));
}

} // namespace
