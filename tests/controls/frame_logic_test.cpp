// Alt then F4 and the rounded region, without a window.

#include "controls/alt_f4_sequence.h"
#include "controls/round_region.h"

#include <gtest/gtest.h>
#include <vector>

using namespace controls;

namespace
{

// Each case plays its key codes into a fresh sequence and checks only what the last keyDown
// returned. 18 then 115 closes, a 65 between them does not, and a second 115 after closing returns
// false.
TEST(AltF4Sequence, ClosesOnlyWhenF4IsTheFirstKeyAfterAlt)
{
    struct Case {
        std::vector<int> keys;
        bool closes;
    };
    for (const Case& c :
         {Case{{115}, false}, Case{{18, 115}, true}, Case{{18, 65, 115}, false}, Case{{18, 18, 115}, true},
          Case{{65, 18, 115}, true}, Case{{18, 115, 115}, false}}) {
        AltF4Sequence sequence;
        bool closed = false;
        for (int key : c.keys)
            closed = sequence.keyDown(key);
        EXPECT_EQ(closed, c.closes) << ::testing::PrintToString(c.keys);
    }
}

TEST(AltF4Sequence, KeysSoFarKeepTheLastKeyOtherwise)
{
    AltF4Sequence sequence;
    sequence.keyDown(18);
    EXPECT_EQ(sequence.keysSoFar(), "18");
    sequence.keyDown(65);
    // After 65 the text is "65", not "18 65": a key that does not continue the sequence replaces
    // what was kept.
    EXPECT_EQ(sequence.keysSoFar(), "65");
}

// Width 300, height 200: the top corners cut off (0,0), (299,0) and (1,1) but keep (8,0) and
// (0,8). The bottom corners stay square, and (299,229), below the given height, is still inside.
TEST(RoundTopRegion, RoundsTheTopCornersOnlyAndReachesBelow)
{
    const QRegion region = roundTopRegion(300, 200);
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_FALSE(region.contains(QPoint(299, 0)));
    EXPECT_FALSE(region.contains(QPoint(1, 1)));
    EXPECT_TRUE(region.contains(QPoint(8, 0)));
    EXPECT_TRUE(region.contains(QPoint(0, 8)));
    EXPECT_TRUE(region.contains(QPoint(0, 199)));
    EXPECT_TRUE(region.contains(QPoint(299, 199)));
    EXPECT_TRUE(region.contains(QPoint(299, 229)));
    EXPECT_FALSE(region.contains(QPoint(300, 100)));
    EXPECT_TRUE(roundTopRegion(0, 100).isEmpty());
}

} // namespace
