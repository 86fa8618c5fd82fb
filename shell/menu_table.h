#pragma once
// The two drop-down menus: their items (the index of an item is its command number) and how the keyboard
// moves the current item within a menu.

#include <QString>
#include <optional>
#include <vector>

namespace shell
{

struct MenuItemSpec {
    int index;
    int menu; // 0 "操 作 [T]", 1 "选 项 [P]"
    QString caption;
    bool needLine; // separator at the item's top
    bool endLine;  // separator at its bottom
};

/// Every item of both menus in index order (there is no item 4).
const std::vector<MenuItemSpec>& menuItems();
/// The indexes of one menu's items, top to bottom.
std::vector<int> itemsOfMenu(int menu);
bool isItemOfMenu(int menu, int index);

/// Down: the next item of the menu, the last wrapping to the first; an index outside the menu gives its
/// first.
int nextMenuIndex(int menu, int current);
/// Up: the previous item, the first wrapping to the last; an index outside the menu gives its last.
int previousMenuIndex(int menu, int current);

/// Enter on a menu's header runs the current item only when it belongs to that menu: right after Alt+T or
/// Alt+P no item is current yet, and Enter must not run a command of the other menu.
std::optional<int> commandForEnter(int menu, int current);

} // namespace shell
