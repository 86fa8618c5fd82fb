// The picture scroll bar's numbers: the thumb's fit, dragging to the ends, track clicks, setValue, the keys
// and the scroll notice, all in twips.

#include "controls/scroll_bar_logic.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace controls;

namespace
{

// A bar whose track is 2000 twips between its arrows.
constexpr double kBarHeight =
    2000 + ScrollBarLogic::kUpArrowHeightTwips + ScrollBarLogic::kDownArrowHeightTwips;

struct FitCase {
    qint64 max;
    double thumb;
    bool grip;
    double ratio;
};

// From the rows: maximum 1000 gives a 100-twip thumb without grip and ratio 1900 / 1000 = 1.9; 200
// gives 300 twips and (2000 − 300) / 200 = 8.5. From 30 down, zero and negatives included, the
// thumb fills the 2000-twip track and the ratio is 0.
TEST(ScrollBarFit, ThumbAndRatioForTheMaximum)
{
    for (const FitCase& c :
         {FitCase{1000, 100, false, 1.9}, FitCase{200, 300, true, 8.5}, FitCase{30, 2000, true, 0},
          FitCase{10, 2000, true, 0}, FitCase{0, 2000, true, 0}, FitCase{-5, 2000, true, 0}}) {
        ScrollBarLogic bar;
        bar.layout(kBarHeight);
        bar.setMaximum(c.max);
        EXPECT_DOUBLE_EQ(bar.thumbHeight(), c.thumb) << "Max " << c.max;
        EXPECT_EQ(bar.gripVisible(), c.grip) << "Max " << c.max;
        EXPECT_DOUBLE_EQ(bar.ratio(), c.ratio) << "Max " << c.max;
    }
}

// A layout after setMaximum(1000) gives a thumb of half the track and sizingMax 200, where the
// layout before it gave the 100 twips seen in the fit rows.
TEST(ScrollBarFit, ResizeGivesHalfTheTrackForTwoHundred)
{
    ScrollBarLogic bar;
    bar.layout(kBarHeight);
    bar.setMaximum(1000);
    bar.layout(kBarHeight);
    EXPECT_DOUBLE_EQ(bar.thumbHeight(), 1000);
    EXPECT_FLOAT_EQ(bar.sizingMax(), 200);
    EXPECT_FLOAT_EQ(bar.maximum(), 1000) << "the stored maximum stays";
    bar.layout(ScrollBarLogic::kUpArrowHeightTwips + ScrollBarLogic::kDownArrowHeightTwips + 150);
    EXPECT_DOUBLE_EQ(bar.thumbHeight(), 100) << "never below 100 twips";
}

// With maximum 0, neither a 390-twip drag nor a track press at 1500 moves the thumb off 0, and
// firing the notice commits 0.
TEST(ScrollBarFit, ThumbThatFillsTheTrackReadsZeroEverywhere)
{
    ScrollBarLogic bar;
    bar.layout(kBarHeight);
    bar.setMaximum(0);
    bar.press(ScrollPart::Thumb, 1, 0, 10);
    bar.move(ScrollPart::Thumb, 1, 0, 400);
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 0);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    bar.press(ScrollPart::Track, 1, 0, 1500);
    EXPECT_FLOAT_EQ(bar.value(), 0);
    bar.noticeFired();
    EXPECT_FLOAT_EQ(bar.committedValue(), 0);
}

// 500 × 1.9 puts the thumb top at 950; 1001 and -1 fall just outside 0 to 1000, so setValue
// returns false and valueSet keeps its single emission.
TEST(ScrollBarValue, OutOfRangeChangesNothingAndRaisesNothing)
{
    ScrollBarLogic bar;
    bar.layout(kBarHeight);
    bar.setMaximum(1000);
    int hideChanges = 0;
    QObject::connect(&bar, &ScrollBarLogic::valueSet, [&] { ++hideChanges; });
    EXPECT_TRUE(bar.setValue(500));
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 950);
    EXPECT_FALSE(bar.setValue(1001));
    EXPECT_FALSE(bar.setValue(-1));
    EXPECT_FLOAT_EQ(bar.value(), 500);
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 950);
    EXPECT_EQ(hideChanges, 1);
}

TEST(ScrollBarDrag, SnapsToAnEndWithinOneMoveAndCommits)
{
    ScrollBarLogic bar;
    bar.layout(kBarHeight);
    bar.setMaximum(1000); // ratio 1.9, free travel 1900
    bar.press(ScrollPart::Thumb, 1, 0, 50);
    // Each move adds its distance from the press point to the thumb top: both moves to y 650 below
    // add 600, taking 500 to 1100 and then toward 1700.
    bar.move(ScrollPart::Thumb, 1, 0, 50 + 500);
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 500);
    EXPECT_FLOAT_EQ(bar.value(), 263); // 500 / 1.9 rounded down
    EXPECT_FLOAT_EQ(bar.committedValue(), 0) << "a drag commits only at its end";
    EXPECT_EQ(bar.noticeInterval(), 10);
    bar.move(ScrollPart::Thumb, 1, 0, 50 + 600); // 1100: still more than one move from the end
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 1100);
    bar.move(ScrollPart::Thumb, 1, 0, 50 + 600); // 1700: within 600 of the end, so it snaps there
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 1900);
    EXPECT_FLOAT_EQ(bar.value(), 1000);
    EXPECT_FLOAT_EQ(bar.committedValue(), 1000);
    bar.move(ScrollPart::Thumb, 1, 0, 50 - 1000); // 900, within 1000 of the top: snaps to 0
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 0);
    EXPECT_FLOAT_EQ(bar.committedValue(), 0);
    bar.move(ScrollPart::Thumb, 0, 0, 50);
    EXPECT_EQ(bar.noticeInterval(), 0) << "a move without the button cancels the notice";

    QStringList events;
    QObject::connect(&bar, &ScrollBarLogic::actionTriggered, [&] { events << "actionTriggered"; });
    QObject::connect(&bar, &ScrollBarLogic::thumbClicked, [&] { events << "thumbClicked"; });
    // The release raises actionTriggered before thumbClicked and leaves no notice pending.
    bar.release(ScrollPart::Thumb, 1, 10, 50);
    EXPECT_EQ(events, QStringList({"actionTriggered", "thumbClicked"}));
    EXPECT_EQ(bar.noticeInterval(), 0);
}

// With a 100-twip thumb and 1900 of travel, a press at 950 sets the top there, value 950 / 1.9 =
// 500, committed at once; 1950 lies past the travel, so the lower edge goes there and the top is
// 1950 − 100 = 1850.
TEST(ScrollBarTrack, ClickAboveTheTravelPutsTheTopThereBelowItTheLowerEdge)
{
    ScrollBarLogic bar;
    bar.layout(kBarHeight);
    bar.setMaximum(1000);
    bar.press(ScrollPart::Track, 1, 0, 950);
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 950);
    EXPECT_FLOAT_EQ(bar.committedValue(), 500);
    EXPECT_EQ(bar.noticeInterval(), 100);
    bar.press(ScrollPart::Track, 1, 0, 1950);
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 1850);
}

// The same key is pressed with each part in focus: on the up arrow only upArrowClicked fires and
// no notice starts; on the thumb actionTriggered follows and the interval is 100; on the down
// arrow actionTriggered fires with no interval. The thumb shows Hover while the key is down, and
// keyUp restores Normal and clears the interval.
TEST(ScrollBarKeys, UpKeyTriggersNoActionOnTheUpArrowButDoesOnTheThumb)
{
    struct KeyCase {
        ScrollPart focus;
        const char* events;
        int intervalAfterDown;
    };
    for (const KeyCase& c : {KeyCase{ScrollPart::UpArrow, "upArrowClicked", 0},
                             KeyCase{ScrollPart::Thumb, "upArrowClicked actionTriggered", 100},
                             KeyCase{ScrollPart::DownArrow, "upArrowClicked actionTriggered", 0}}) {
        ScrollBarLogic bar;
        QStringList events;
        QObject::connect(&bar, &ScrollBarLogic::upArrowClicked, [&] { events << "upArrowClicked"; });
        QObject::connect(&bar, &ScrollBarLogic::actionTriggered, [&] { events << "actionTriggered"; });
        bar.keyDown(c.focus, 38);
        EXPECT_EQ(events.join(' ').toStdString(), c.events);
        EXPECT_EQ(bar.noticeInterval(), c.intervalAfterDown);
        EXPECT_EQ(bar.thumbPicture(), PictureSlot::Hover);
        bar.keyUp(c.focus, 38);
        EXPECT_EQ(bar.thumbPicture(), PictureSlot::Normal);
        EXPECT_EQ(bar.noticeInterval(), 0);
    }
}

// An arrow click reports but leaves the thumb top at 0; a release at y 900 rather than the press's
// 100 raises nothing.
TEST(ScrollBarArrows, ReportWithoutMovingTheThumbAndNoClickAfterLeaving)
{
    ScrollBarLogic bar;
    bar.layout(kBarHeight);
    QStringList events;
    QObject::connect(&bar, &ScrollBarLogic::downArrowClicked, [&] { events << "downArrowClicked"; });
    QObject::connect(&bar, &ScrollBarLogic::actionTriggered, [&] { events << "actionTriggered"; });
    bar.press(ScrollPart::DownArrow, 1, 100, 100);
    EXPECT_EQ(bar.arrowsPicture(), PictureSlot::Pressed);
    bar.release(ScrollPart::DownArrow, 1, 100, 100);
    EXPECT_EQ(events, QStringList({"downArrowClicked", "actionTriggered"}));
    EXPECT_DOUBLE_EQ(bar.thumbTop(), 0);
    events.clear();
    bar.press(ScrollPart::DownArrow, 1, 100, 100);
    bar.release(ScrollPart::DownArrow, 1, 100, 900);
    EXPECT_TRUE(events.isEmpty());
}

// A 190-twip drag from the top gives value 190 / 1.9 = 100, which noticeFired commits while
// emitting scrolled once.
TEST(ScrollBarNotice, FiresOnceWithTheThumbsValue)
{
    ScrollBarLogic bar;
    bar.layout(kBarHeight);
    bar.setMaximum(1000);
    int scrolls = 0;
    QObject::connect(&bar, &ScrollBarLogic::scrolled, [&] { ++scrolls; });
    bar.press(ScrollPart::Thumb, 1, 0, 0);
    bar.move(ScrollPart::Thumb, 1, 0, 190);
    bar.noticeFired();
    EXPECT_EQ(scrolls, 1);
    EXPECT_FLOAT_EQ(bar.committedValue(), 100);
    EXPECT_EQ(bar.noticeInterval(), 0);
}

} // namespace
