#pragma once
// The main window's menu bar: the headers "操 作 [T]" and "选 项 [P]" on the title bar and their drop-down
// lists, worked with the mouse (hover switches between open lists, a click chooses an item) and with the
// keyboard (Alt+T, Alt+P, arrows, Enter, Esc on the header that has the focus). A chosen item goes to the
// window's chosen handler, which runs it through its command timer.

#include <QObject>
#include <functional>
#include <map>

class QTimer;
class QWidget;

namespace controls
{
class MenuHeader;
class MenuItem;
} // namespace controls

namespace shell
{

class MenuBar : public QObject
{
  public:
    static constexpr int kTimerIntervalMs = 168;

    /// Builds the headers and the lists on window; chosen(i) runs the main window's item click.
    MenuBar(QWidget* window, std::function<void(int)> chosen);

    /// Stacks each menu's items and sizes its list.
    void layoutMenuBoxes();
    /// Opens the menu's list when it is closed, closes it when it is open; the other list closes first.
    void toggleMenuList(int menu);
    /// Closes both lists, puts both headers back and stops the menu timer.
    void closeMenus();
    /// Alt+T (menu 0) or Alt+P (menu 1): opens the menu from the keyboard with no item current yet.
    void openByAccessKey(int menu);
    /// Whether a menu's list is open.
    bool isOpen(int menu) const;

    controls::MenuHeader* operationsHeader = nullptr;
    controls::MenuHeader* optionsHeader = nullptr;
    /// The lists: borderless top-most windows; a list is open while its window is shown.
    QWidget* menuLists[2] = {};
    /// The items by index (0 to 11, no 4).
    std::map<int, controls::MenuItem*> itemsByIndex;
    QTimer* menuTimer = nullptr;
    /// True while the keyboard drives the headers; a header then ignores the pointer entering it.
    bool menuKeyMode = false;

  private:
    controls::MenuHeader* header(int menu) const { return menu == 0 ? operationsHeader : optionsHeader; }
    void light(int menu, bool lit, bool white);
    void headerClicked(int menu);
    void pointerInsideHeader(int menu);
    void pointerOutsideHeader(int menu);
    void headerKeyRelayed(int menu);
    void pointerOverItem(int index, int button);
    void lightOnly(int menu, int index);
    void timerTick();

    QWidget* window_;
    std::function<void(int)> chosen_;
};

} // namespace shell
