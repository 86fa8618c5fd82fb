// The picture button's pointer handling, driven in twips: the events it raises and the pictures it paints.

#include "controls/button_logic.h"
#include "controls/mouse_capture.h"
#include "event_log.h"

#include <gtest/gtest.h>

using namespace controls;
using controls::test::EventLog;
using controls::test::play;

namespace
{

// A row plays two scripts on a fresh button; only the second one's events are compared, as one
// space-separated string with show: entries for the pictures painted, and shownAfter is the
// picture showing at the end.
struct ButtonCase {
    const char* name;
    const char* before; // played first, its events not checked
    const char* script;
    const char* events;
    PictureSlot shownAfter;
};

class PictureButtonLogic : public ::testing::TestWithParam<ButtonCase>
{
  protected:
    // The 1290 by 345 twip box sets the coordinates in the table: x 1400 and 2000 lie past the
    // right edge, and the far corner 1290,345 still counts as inside.
    PictureButtonLogic() { button.setBoxSize(1290, 345); }
    ButtonLogic button;
};

TEST_P(PictureButtonLogic, RaisesAndPaintsInOrder)
{
    const ButtonCase& c = GetParam();
    EventLog log(button);
    play(button, c.before);
    log.take();
    play(button, c.script);
    EXPECT_EQ(log.take().toStdString(), c.events);
    EXPECT_EQ(button.shownPicture(), c.shownAfter);
}

// In the scripts, m, p and r are a move, a press and a release at x y in twips. The first sixty
// twips from the left count as outside, so x 60 is outside and x 61 inside. A release off the
// button gives no click, yet a release in that band does. Once the button is hovered, only the
// first move off it is heard, and a button never hovered hears no move off it.
const ButtonCase kButtonCases[] = {
    {"LeftmostSixtyTwipsCountAsOutside", "", "m 30 100", "pointerMoved pointerMovedOutside",
     PictureSlot::Normal},
    {"MovingRightOfTheBandHovers", "m 30 100", "m 61 100", "pointerMoved pointerMovedInside show:Hover",
     PictureSlot::Hover},
    {"BackIntoTheBandPutsItBack", "m 300 100", "m 60 100", "pointerMoved pointerMovedOutside show:Normal",
     PictureSlot::Normal},
    {"HoverIsPaintedOnce", "", "m 100 100; m 400 100; m 1290 345",
     "pointerMoved pointerMovedInside show:Hover pointerMoved pointerMovedInside pointerMoved "
     "pointerMovedInside",
     PictureSlot::Hover},
    {"ClickComesBeforeTheNormalPicture", "m 300 100", "p 300 100; r 300 100",
     "show:Pressed pressedAt clicked show:Normal releasedAt", PictureSlot::Normal},
    {"NextMoveAfterAClickHoversAgain", "m 300 100; p 300 100; r 300 100", "m 301 100",
     "pointerMoved pointerMovedInside show:Hover", PictureSlot::Hover},
    {"PressMoveOffReleaseGivesNoClick", "m 300 100", "p 300 100; m 1400 100 L; r 1400 100; m 1500 100 L",
     "show:Pressed pressedAt pointerMoved pointerMovedOutside show:Normal", PictureSlot::Normal},
    {"PressMoveIntoTheBandReleaseStillClicks", "m 300 100", "p 300 100; m 20 100 L; r 20 100",
     "show:Pressed pressedAt pointerMoved pointerMovedOutside show:Normal clicked show:Normal releasedAt",
     PictureSlot::Normal},
    {"MoveAwayWithoutCaptureIsNotHeard", "", "m 1400 100; m 2000 2000", "", PictureSlot::Normal},
    {"OneMoveOutsideIsHeardWhileHovered", "m 300 100", "m 1400 100; m 1500 100",
     "pointerMoved pointerMovedOutside show:Normal", PictureSlot::Normal},
};

// Each instance is named after its row, so the names must be unique and, as gtest requires, use
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Moves, PictureButtonLogic, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureButtonLit, HostLightingInClickKeepsTheFocusPictureWithoutReleasedAt)
{
    ButtonLogic button;
    button.setBoxSize(1290, 345);
    EventLog log(button);
    // The handler lights the button while the release is still being handled, so the release ends
    // on show:Focus with no releasedAt, unlike the plain click row, which ends show:Normal
    // releasedAt.
    QObject::connect(&button, &ButtonLogic::clicked, [&] { button.setLitState(-1); });
    play(button, "m 300 100; p 300 100");
    log.take();
    play(button, "r 300 100");
    EXPECT_EQ(log.take(), "clicked show:Focus");
    EXPECT_TRUE(button.isLit());
    play(button, "m 400 100; m 1400 100");
    EXPECT_EQ(log.take(), "pointerMoved pointerMovedInside")
        << "a lit button holds no capture, so only the move over it counts";
    EXPECT_EQ(button.shownPicture(), PictureSlot::Focus);
}

// Lit before any pointer event: a held move to x 2000 still counts as inside, and the pressed
// picture stays after the click until setLitState(0) shows Normal.
TEST(PictureButtonLit, PressedLitButtonKeepsThePressedPictureUntilPutBack)
{
    ButtonLogic button;
    button.setBoxSize(1290, 345);
    button.setLitState(-1);
    EventLog log(button);
    play(button, "p 300 100; m 2000 100 L; r 2000 100");
    // The press took the capture and a lit button never gives it back on a move, so the release still clicks.
    EXPECT_EQ(log.take(), "show:Pressed pressedAt pointerMoved pointerMovedInside clicked");
    EXPECT_EQ(button.shownPicture(), PictureSlot::Pressed);
    button.setLitState(0);
    EXPECT_EQ(log.take(), "show:Normal");
    EXPECT_FALSE(button.isLit());
}

TEST(PictureButtonLit, AnotherLitStateOnlyPrintsTheCaption)
{
    ButtonLogic button;
    EventLog log(button);
    button.setLitState(1);
    EXPECT_EQ(log.take(), "print");
    EXPECT_FALSE(button.isLit());
    EXPECT_EQ(button.chosenPicture(), PictureSlot::Normal);
}

// setEnabled(false) itself paints Pressed, and then the move, press and release raise nothing at
// all.
TEST(PictureButtonEnabled, DisabledShowsPressedAndHearsNothingEnabledShowsHover)
{
    ButtonLogic button;
    button.setBoxSize(1290, 345);
    EventLog log(button);
    button.setEnabled(false);
    play(button, "m 300 100; p 300 100; r 300 100");
    EXPECT_EQ(log.take(), "show:Pressed");
    button.setEnabled(true);
    EXPECT_EQ(log.take(), "show:Hover");
    play(button, "m 300 100");
    EXPECT_EQ(log.take(), "pointerMoved pointerMovedInside") << "the hover picture is already chosen";
}

// Disabling inside the clicked handler ends the release with show:Pressed instead of show:Normal
// releasedAt.
TEST(PictureButtonEnabled, HostDisablingInClickKeepsThePressedPicture)
{
    ButtonLogic button;
    button.setBoxSize(1290, 345);
    EventLog log(button);
    QObject::connect(&button, &ButtonLogic::clicked, [&] { button.setEnabled(false); });
    play(button, "m 300 100; p 300 100; r 300 100");
    EXPECT_EQ(log.take(),
              "pointerMoved pointerMovedInside show:Hover show:Pressed pressedAt clicked show:Pressed");
}

TEST(PictureButtonResize, ShowsTheNormalPictureWhateverTheState)
{
    ButtonLogic button;
    button.setLitState(-1);
    EventLog log(button);
    button.resized();
    EXPECT_EQ(log.take(), "show:Normal");
    EXPECT_TRUE(button.isLit()) << "resizing does not put the button back";
}

// In the 1290 by 600 box the middle excludes x 210 and y 120 and 410 but includes x 300 and 509
// and y 121 and 200; all five points count as over the button.
TEST(PictureButtonPointerInMiddle, IsSetOnlyStrictlyInsideTheMiddle)
{
    struct Point {
        float x, y;
        bool expected;
    };
    for (const Point& point : {Point{300, 200, true}, Point{210, 200, false}, Point{300, 410, false},
                               Point{509, 121, true}, Point{300, 120, false}}) {
        ButtonLogic button;
        button.setBoxSize(1290, 600);
        button.move({0, 0, point.x, point.y});
        EXPECT_EQ(button.pointerInMiddle(), point.expected) << point.x << "," << point.y;
        EXPECT_TRUE(button.pointerOver());
    }
}

// The capture passes to whichever button last saw the pointer over it, so the first button loses
// it to the second.
TEST(PictureButtonCapture, OnlyOneControlHoldsTheCapture)
{
    ButtonLogic first;
    ButtonLogic second;
    first.setBoxSize(1290, 345);
    second.setBoxSize(1290, 345);
    play(first, "m 300 100");
    play(second, "m 300 100");
    EXPECT_FALSE(first.hasCapture());
    EXPECT_TRUE(second.hasCapture());
    EventLog log(first);
    play(first, "m 2000 100");
    EXPECT_EQ(log.take(), "") << "a control that lost the capture no longer hears moves away from it";
}

} // namespace
