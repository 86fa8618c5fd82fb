/*
 * Checks runGuardedSteps and runGuarded. Steps run one after another, and an exception of any type
 * from a step is caught so that the next step still runs. Only a step that returns false stops the
 * steps after it. runGuarded returns false only for that stop and returns true for void steps and
 * for steps that throw.
 */
#include "platform/guarded_steps.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::runGuarded;
using platform::runGuardedSteps;

TEST(GuardedSteps, AFailingStepIsSkippedAndTheNextRuns)
{
    QStringList ran;
    runGuardedSteps([&] { ran << "1"; },
                    [&] {
                        ran << "2";
                        throw std::runtime_error("bad file");
                    },
                    [&] { throw 42; }, [&] { ran << "4"; });
    // Step 3 throws an int, not a std::exception, and is caught all the same.
    EXPECT_EQ(ran, QStringList({"1", "2", "4"}));
}

TEST(GuardedSteps, AStepReturningFalseEndsTheHandler)
{
    QStringList ran;
    runGuardedSteps(
        [&] {
            ran << "1";
            return true;
        },
        [&] {
            ran << "2";
            return false;
        },
        [&] { ran << "3"; });
    EXPECT_EQ(ran, QStringList({"1", "2"}));
}

TEST(GuardedSteps, RunGuardedReportsOnlyStop)
{
    EXPECT_TRUE(runGuarded([] {}));
    EXPECT_TRUE(runGuarded([] { return true; }));
    EXPECT_FALSE(runGuarded([] { return false; }));
    EXPECT_TRUE(runGuarded([]() -> bool { throw std::logic_error("x"); })); // a failure is not a stop
}
