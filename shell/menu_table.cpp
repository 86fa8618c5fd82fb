/*
 * Holds the fixed item table of both menus and derives each menu's index list from it by filtering
 * on the menu number; keyboard moves look the current index up in that list and step with
 * wrap-around.
 */
#include "shell/menu_table.h"

#include <algorithm>

namespace shell
{

const std::vector<MenuItemSpec>& menuItems()
{
    // Built once on the first call; because index 4 is absent, the moves find an index's position
    // in the list instead of adding or subtracting one.
    static const std::vector<MenuItemSpec> items{
        {0, 0, QStringLiteral(" 查看大文件 F3"), false, false},
        {1, 0, QStringLiteral("录音机 F12  "), true, false},
        {2, 0, QStringLiteral("朗读F2 停F4 "), false, false},
        {3, 0, QStringLiteral("打印 Ctrl+P "), false, false},
        {5, 0, QStringLiteral("退出 Ctrl+X "), false, true},
        {6, 1, QStringLiteral("查词典 记1  "), false, false},
        {7, 1, QStringLiteral("分类排序 记2"), false, false},
        {8, 1, QStringLiteral("  智能记   记3  "), false, false},
        {9, 1, QStringLiteral("短文播放 F9 "), true, false},
        {10, 1, QStringLiteral("过滤重复 F11"), false, false},
        {11, 1, QStringLiteral("语法   F1   "), false, true},
    };
    return items;
}

std::vector<int> itemsOfMenu(int menu)
{
    std::vector<int> indexes;
    for (const MenuItemSpec& item : menuItems())
        if (item.menu == menu)
            indexes.push_back(item.index);
    return indexes;
}

bool isItemOfMenu(int menu, int index)
{
    const std::vector<int> items = itemsOfMenu(menu);
    return std::find(items.begin(), items.end(), index) != items.end();
}

int nextMenuIndex(int menu, int current)
{
    const std::vector<int> items = itemsOfMenu(menu);
    const auto at = std::find(items.begin(), items.end(), current);
    // An unknown index and the last item both fall back to the first: in menu 0, 5 gives 0 and 3
    // gives 5.
    if (at == items.end() || at + 1 == items.end())
        return items.front();
    return *(at + 1);
}

int previousMenuIndex(int menu, int current)
{
    const std::vector<int> items = itemsOfMenu(menu);
    const auto at = std::find(items.begin(), items.end(), current);
    // The same pattern mirrored: in menu 1, 6 gives 11.
    if (at == items.end() || at == items.begin())
        return items.back();
    return *(at - 1);
}

std::optional<int> commandForEnter(int menu, int current)
{
    if (!isItemOfMenu(menu, current))
        return std::nullopt;
    return current;
}

} // namespace shell
