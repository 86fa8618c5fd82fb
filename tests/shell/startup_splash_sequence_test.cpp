/*
 * Drives StartupSplashSequence tick by tick over a strip of kStripTwips and checks what each tick
 * asks for: showing the main window, showing and unloading the splash, and the loading text. The
 * sequence shares a two-flag array with its caller. Per the test names, slot 0 is the main
 * window's ready flag and slot 1 is the word window's; the sequence reads and clears these flags
 * on wraps while the splash is up. runUntilUnloaded counts a wrap whenever wrapCount() changes
 * across a tick, and it stops once unloaded() is true.
 */
#include "shell/startup_splash_sequence.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{

// The designed strip: 504 pixels at 15 twips a pixel.
constexpr int kStripTwips = 7560;

// One tick in which wrapCount() rose, kept with the actions that tick returned.
struct Wrap {
    int tick;
    shell::StartupSplashActions actions;
};

// Runs ticks until the splash unloads (or maxTicks), calling beforeTick(tick) first, and returns the wraps.
template <class BeforeTick>
std::vector<Wrap> runUntilUnloaded(shell::StartupSplashSequence& sequence, BeforeTick beforeTick,
                                   int maxTicks = 1000)
{
    std::vector<Wrap> wraps;
    for (int tick = 1; tick <= maxTicks && !sequence.unloaded(); ++tick) {
        beforeTick(tick);
        // Comparing wrapCount() rather than the actions also catches wraps that ask for nothing,
        // such as wrap 2 when the main window is not ready.
        const int wrapsBefore = sequence.wrapCount();
        shell::StartupSplashActions actions = sequence.tick();
        if (sequence.wrapCount() != wrapsBefore)
            wraps.push_back({tick, actions});
    }
    return wraps;
}

TEST(StartupSplashSequence, WrapsOnTick38ThenEvery39TicksAndGoesOnWrap11WhenTheMainWindowNeverSaysReady)
{
    std::array<bool, 2> flags{false, false};
    shell::StartupSplashSequence sequence(kStripTwips, flags);
    const std::vector<Wrap> wraps = runUntilUnloaded(sequence, [](int) {});

    ASSERT_EQ(wraps.size(), 11u);
    for (size_t i = 0; i < wraps.size(); ++i) {
        const int wrap = static_cast<int>(i) + 1;
        SCOPED_TRACE(wrap);
        // Wrap 1 falls on tick 38, wrap 2 on 77 and wrap 3 on 116; wrap 11 lands on 38 + 39 × 10 =
        // 428.
        EXPECT_EQ(wraps[i].tick, 38 + 39 * (wrap - 1));
        EXPECT_EQ(wraps[i].actions.showMainWindow, wrap == 1);
        EXPECT_EQ(wraps[i].actions.showSplash, wrap >= 3);
        EXPECT_EQ(wraps[i].actions.unloadSplash, wrap == 11);
    }
    EXPECT_EQ(wraps.back().tick, 428);
    EXPECT_FALSE(sequence.mainReadySeen());
    // Gone means gone: later ticks ask for nothing.
    const shell::StartupSplashActions after = sequence.tick();
    EXPECT_FALSE(after.showMainWindow || after.showSplash || after.unloadSplash || after.loadingText);
}

TEST(StartupSplashSequence, AReadyFlagSetDuringTheFirstWrapUnloadsTheSplashOnTheSecondWithoutShowingIt)
{
    std::array<bool, 2> flags{false, false};
    shell::StartupSplashSequence sequence(kStripTwips, flags);
    std::vector<Wrap> wraps;
    // The loop is written by hand so the flag can be set right after the tick that shows the main
    // window, as the window's own load would do within that tick.
    for (int tick = 1; tick <= 200 && !sequence.unloaded(); ++tick) {
        shell::StartupSplashActions actions = sequence.tick();
        if (actions.showMainWindow)
            flags[0] = true; // the main window's load sets it inside the tick of wrap 1
        if (actions.showMainWindow || actions.unloadSplash || actions.showSplash)
            wraps.push_back({tick, actions});
    }
    ASSERT_EQ(wraps.size(), 2u);
    EXPECT_TRUE(wraps[0].actions.showMainWindow);
    // 77 is 38 + 39, so the second wrap reads the flag and unloads; it never reaches wrap 3, where
    // the splash would first be shown.
    EXPECT_EQ(wraps[1].tick, 77);
    EXPECT_TRUE(wraps[1].actions.unloadSplash);
    EXPECT_FALSE(wraps[1].actions.showSplash);
    EXPECT_FALSE(wraps[1].actions.showMainWindow);
    EXPECT_TRUE(sequence.mainReadySeen());
    EXPECT_FALSE(flags[0]) << "the splash clears the flag it saw";
}

TEST(StartupSplashSequence, TheMainWindowLateUntilWrap5ShowsTheSplashOnWraps3To5AndUnloadsItOnWrap5)
{
    std::array<bool, 2> flags{false, false};
    shell::StartupSplashSequence sequence(kStripTwips, flags);
    const std::vector<Wrap> wraps = runUntilUnloaded(sequence, [&](int tick) {
        // 38 + 39 × 3 + 1 = 156, the tick after wrap 4 on 155, so the flag is first seen by wrap 5
        // on tick 194.
        if (tick == 38 + 39 * 3 + 1) // just after wrap 4
            flags[0] = true;
    });
    ASSERT_EQ(wraps.size(), 5u);
    EXPECT_FALSE(wraps[1].actions.showSplash);
    EXPECT_TRUE(wraps[2].actions.showSplash);
    EXPECT_FALSE(wraps[3].actions.unloadSplash);
    // Shown and unloaded in the same tick.
    EXPECT_TRUE(wraps[4].actions.showSplash);
    EXPECT_TRUE(wraps[4].actions.unloadSplash);
}

TEST(StartupSplashSequence, TheWordWindowFlagAloneIsClearedAndNotedButNeverUnloadsTheSplash)
{
    std::array<bool, 2> flags{false, true};
    shell::StartupSplashSequence sequence(kStripTwips, flags);
    const std::vector<Wrap> wraps = runUntilUnloaded(sequence, [&](int tick) {
        // On tick 38, wrap 1 has not run yet and the flag is still set; it is cleared later, yet
        // all 11 wraps still happen.
        if (tick == 38) { // before wrap 1, which does not read the flags
            EXPECT_TRUE(flags[1]);
        }
    });
    ASSERT_EQ(wraps.size(), 11u);
    EXPECT_FALSE(wraps[1].actions.unloadSplash);
    EXPECT_TRUE(sequence.wordWindowReadySeen());
    EXPECT_FALSE(flags[1]);
}

TEST(StartupSplashSequence, FlagsSetAfterTheSplashHasGoneStayAsTheirWindowsLeftThem)
{
    std::array<bool, 2> flags{true, false};
    shell::StartupSplashSequence sequence(kStripTwips, flags);
    runUntilUnloaded(sequence, [](int) {});
    ASSERT_TRUE(sequence.unloaded());
    // Once the splash is unloaded, ticks neither read nor clear the flags.
    flags = {true, true};
    for (int i = 0; i < 100; ++i)
        sequence.tick();
    EXPECT_TRUE(flags[0]);
    EXPECT_TRUE(flags[1]);
}

TEST(StartupSplashSequence, LoadingTextIsFormsUpToTick14KeptOnTick15AndDataFromTick16)
{
    std::array<bool, 2> flags{false, false};
    shell::StartupSplashSequence sequence(kStripTwips, flags);
    for (int tick = 1; tick <= 37; ++tick) {
        SCOPED_TRACE(tick);
        const shell::StartupSplashActions actions = sequence.tick();
        // An empty loadingText on tick 15 means the shown text is left as it was.
        if (tick < 15)
            EXPECT_EQ(actions.loadingText, QStringLiteral("加载窗体 ..."));
        else if (tick == 15)
            EXPECT_FALSE(actions.loadingText.has_value());
        else
            EXPECT_EQ(actions.loadingText, QStringLiteral("加载数据 ..."));
    }
}

} // namespace
