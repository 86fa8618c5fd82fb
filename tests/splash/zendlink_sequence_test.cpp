/*
 * Drives a splash sequence one tick at a time and checks what each tick asks the screen to do:
 * which loading text it shows, and when it unloads. The first test tracks the text the screen
 * would hold, because a tick returns a text only when it writes one. The second test counts ticks
 * until the one unload and checks the wrap count along the way.
 */
#include "splash/zendlink_sequence.h"

#include <gtest/gtest.h>

namespace
{

constexpr int kStripTwips = 7560;

TEST(ZendlinkSequence, LoadingTextsFollowTheTickCountAndTicks16And32KeepTheirText)
{
    splash::SplashSequence sequence(kStripTwips);
    // This is the text before the first tick. Tick 1 must replace it, or the check at tick 1
    // fails.
    QString shown = QStringLiteral("即将进入Zendrel ...");
    for (int tick = 1; tick <= 76; ++tick) {
        SCOPED_TRACE(tick);
        const splash::TickActions actions = sequence.tick();
        if (actions.loadingText)
            shown = *actions.loadingText;
        // Ticks 16 and 32 write nothing, although each still belongs to the range of the earlier
        // text. After tick 33, the last text stays shown.
        if (tick == 16 || tick == 32 || tick > 33) {
            EXPECT_FALSE(actions.loadingText.has_value()) << "kept, or the last text already written";
        }
        const QString expected = tick <= 16   ? QStringLiteral("加载控件 ...")
                                 : tick <= 32 ? QStringLiteral("加载数据 ...")
                                              : QStringLiteral("加载完毕 ...");
        EXPECT_EQ(shown, expected);
    }
}

TEST(ZendlinkSequence, EndsOnTheSecondWrapAtTick77AndThenDoesNothing)
{
    splash::SplashSequence sequence(kStripTwips);
    int unloadTick = 0;
    for (int tick = 1; tick <= 200; ++tick) {
        if (sequence.tick().unload) {
            EXPECT_EQ(unloadTick, 0) << "unloads once";
            unloadTick = tick;
        }
        // By tick 38 the sequence has wrapped once. The second wrap comes at tick 77 and unloads.
        if (tick == 38) {
            EXPECT_EQ(sequence.wrapCount(), 1);
        }
    }
    EXPECT_EQ(unloadTick, 77);
    EXPECT_EQ(sequence.wrapCount(), 2);
    EXPECT_EQ(sequence.tickCount(), 77);
}

} // namespace
