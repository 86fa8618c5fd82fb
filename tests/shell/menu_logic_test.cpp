/*
 * Checks the menu table helpers and MenuCommandTimer. Menu 0 holds indexes 0, 1, 2, 3 and 5, and
 * menu 1 holds 6 to 11. Keyboard moves wrap inside one menu, and an index outside it steps to the
 * menu's first item going down or its last going up. Enter yields a command only for an index of
 * the header's own menu. The timer holds a choice for one tick and runs only the latest one.
 */
#include "shell/menu_command_timer.h"
#include "shell/menu_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

TEST(MenuTable, ItemsAndSeparators)
{
    EXPECT_EQ(shell::itemsOfMenu(0), (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(shell::itemsOfMenu(1), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    for (const shell::MenuItemSpec& item : shell::menuItems()) {
        // Lines go before items 1 and 9 and after 5 and 11, the last item of each menu.
        EXPECT_EQ(item.needLine, item.index == 1 || item.index == 9) << item.index;
        EXPECT_EQ(item.endLine, item.index == 5 || item.index == 11) << item.index;
    }
}

struct MoveCase {
    int menu;
    int from;
    int down;
    int up;
};

TEST(MenuTable, KeyboardMovesWrapWithinTheMenu)
{
    // 6 and 12 are the index left right after Alt+T and Alt+P; neither is in the menu opened, so
    // down gives its first item and up its last.
    const MoveCase cases[] = {
        {0, 6, 0, 5},   // after Alt+T no item of menu 0 is current
        {1, 12, 6, 11}, // after Alt+P
        {1, 0, 6, 11},  // an index of the other menu
        {0, 3, 5, 2},   // there is no item 4
        {0, 5, 0, 3},   {0, 0, 1, 5}, {1, 11, 6, 10}, {1, 6, 7, 11},
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(shell::nextMenuIndex(c.menu, c.from), c.down) << c.menu << " from " << c.from;
        EXPECT_EQ(shell::previousMenuIndex(c.menu, c.from), c.up) << c.menu << " from " << c.from;
    }
}

TEST(MenuTable, EnterRunsOnlyAnItemOfTheHeadersMenu)
{
    EXPECT_EQ(shell::commandForEnter(0, 6), std::nullopt);  // Enter at once after Alt+T
    EXPECT_EQ(shell::commandForEnter(1, 12), std::nullopt); // Enter at once after Alt+P
    EXPECT_EQ(shell::commandForEnter(0, 5), 5);
    EXPECT_EQ(shell::commandForEnter(1, 6), 6);
}

TEST(MenuCommandTimer, RunsTheCommandOneTickLaterAndOnlyTheLastChoice)
{
    std::vector<int> ran;
    shell::MenuCommandTimer timer([&](int index) { ran.push_back(index); });
    timer.schedule(7);
    timer.schedule(3);
    EXPECT_TRUE(ran.empty()) << "nothing runs before the tick";
    EXPECT_EQ(timer.pendingIndex(), "3");
    QElapsedTimer clock;
    clock.start();
    // Polls for up to 10 s, then waits 100 ms more so that a second, late run would still be
    // caught.
    while (ran.empty() && clock.elapsed() < 10000)
        QTest::qWait(5);
    QTest::qWait(100);
    EXPECT_EQ(ran, std::vector<int>{3});
    EXPECT_FALSE(timer.isActive());
}

} // namespace
