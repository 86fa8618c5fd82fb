/*
 * Builds the two menu headers and their drop-down lists, and routes clicks, pointer moves and
 * relayed keys among them. Each list is a frameless top-most panel holding the items from
 * menuItems(); choosing an item, by click or by Enter, hands its index to the chosen callback. The
 * open state lives in the program-wide menuOpenFlag and menuIndex and in menuKeyMode, which keeps
 * pointer moves from undoing keyboard navigation. layoutMenuBoxes must run after construction so
 * that each panel has its size before it is first shown.
 */
#include "shell/menu_bar.h"

#include "controls/menu_header.h"
#include "controls/menu_item.h"
#include "platform/guarded_steps.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "shell/frame_pictures.h"
#include "shell/menu_table.h"
#include "shell/twips_rect.h"

#include <QTimer>

namespace shell
{

namespace
{

// Sizes and places in twips, turned into pixels when applied; the second header starts at 2280, 15
// twips before the first one ends (810 + 1485 = 2295).
constexpr int kHeaderTop = 420, kHeaderWidth = 1485, kHeaderHeight = 315;
constexpr int kHeaderLefts[2] = {810, 2280};
constexpr int kItemWidth = 2565, kItemHeight = 390;
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kItemText(64, 64, 64);
const QColor kPanelColour(192, 192, 192);
// Compared with the key code a header relays in headerKeyRelayed.
constexpr int kEsc = 27, kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

QFont menuFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(11.25);
    return font;
}

} // namespace

// Headers are children of the window, while each panel is a window of its own; each item is
// parented to the panel of the menu its table entry names.
MenuBar::MenuBar(QWidget* window, std::function<void(int)> chosen)
    : QObject(window), window_(window), chosen_(std::move(chosen))
{
    const QString captions[2] = {QStringLiteral("操 作 [T]"), QStringLiteral("选 项 [P]")};
    for (int menu = 0; menu < 2; ++menu) {
        auto* head = new controls::MenuHeader(window);
        head->setGeometry(twipsToPixels(QRect(kHeaderLefts[menu], kHeaderTop, kHeaderWidth, kHeaderHeight)));
        head->setCaptionFont(menuFont());
        head->setCaption(captions[menu]);
        head->setCaptionColour(kGrey);
        (menu == 0 ? operationsHeader : optionsHeader) = head;
        connect(head, &controls::MenuHeader::clicked, this, [this, menu] { headerClicked(menu); });
        connect(head, &controls::MenuHeader::pointerMovedInside, this,
                [this, menu] { pointerInsideHeader(menu); });
        connect(head, &controls::MenuHeader::pointerMovedOutside, this,
                [this, menu] { pointerOutsideHeader(menu); });
        connect(head, &controls::MenuHeader::keyRelayed, this, [this, menu] { headerKeyRelayed(menu); });

        // A window of its own, top-most like the tool windows it must cover; the main window keeps the
        // keyboard.
        auto* panel = new QWidget(window, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                              Qt::WindowDoesNotAcceptFocus);
        panel->setAttribute(Qt::WA_ShowWithoutActivating);
        panel->setAutoFillBackground(true);
        panel->setPalette(QPalette(kPanelColour));
        panel->hide();
        menuLists[menu] = panel;
    }
    for (const MenuItemSpec& entry : menuItems()) {
        auto* item = new controls::MenuItem(menuLists[entry.menu]);
        item->resize(platform::twipsToPixels(kItemWidth), platform::twipsToPixels(kItemHeight));
        item->setCaptionFont(menuFont());
        // Item 6 alone has a black caption; the rest use kItemText.
        item->setCaptionColour(entry.index == 6 ? QColor(Qt::black) : kItemText);
        item->setCaption(entry.caption);
        item->setNeedLine(entry.needLine);
        item->setEndLine(entry.endLine);
        item->setIcon(menuItemIcon(entry.index));
        itemsByIndex[entry.index] = item;
        const int index = entry.index;
        connect(item, &controls::MenuItem::clicked, this, [this, index] { chosen_(index); });
        connect(item, &controls::MenuItem::pointerMoved, this,
                [this, index](int button, int, float, float) { pointerOverItem(index, button); });
    }
    menuTimer = new QTimer(this);
    menuTimer->setInterval(kTimerIntervalMs);
    connect(menuTimer, &QTimer::timeout, this, [this] { timerTick(); });
}

// Stacks each menu's items from the top in itemsOfMenu order and sizes the panel to the first
// item's width and to item height times count. Three items of 390 twips, for example, give a panel
// 1170 twips tall. This relies on every item having the same size, which the constructor gives
// them, and on each menu having at least one item.
void MenuBar::layoutMenuBoxes()
{
    for (int menu = 0; menu < 2; ++menu) {
        int top = 0;
        int count = 0;
        for (int index : itemsOfMenu(menu)) {
            controls::MenuItem* item = itemsByIndex.at(index);
            item->move(0, top);
            top += item->height();
            ++count;
        }
        const QSize itemSize = itemsByIndex.at(itemsOfMenu(menu).front())->size();
        menuLists[menu]->resize(itemSize.width(), itemSize.height() * count);
    }
}

bool MenuBar::isOpen(int menu) const
{
    return menuLists[menu]->isVisible();
}

// Only one list is open at a time: the other is hidden first. An open list closes and stops the
// timer; a closed one opens just below its header in screen coordinates, is raised over the tool
// windows, and starts the timer.
void MenuBar::toggleMenuList(int menu)
{
    platform::runGuardedSteps([&] { menuLists[1 - menu]->hide(); },
                              [&] {
                                  QWidget* panel = menuLists[menu];
                                  if (!panel->isHidden()) {
                                      panel->hide();
                                      platform::program::menuOpenFlag = false;
                                      menuTimer->stop();
                                      return;
                                  }
                                  panel->move(header(menu)->mapToGlobal(QPoint(0, header(menu)->height())));
                                  panel->show();
                                  panel->raise();
                                  platform::program::menuOpenFlag = true;
                                  menuTimer->start();
                              });
}

void MenuBar::closeMenus()
{
    // Each step is guarded on its own, so a failure while hiding still lets the flag clear and the
    // timer stop.
    platform::runGuardedSteps(
        [&] {
            menuLists[0]->hide();
            menuLists[1]->hide();
        },
        [&] {
            light(0, false, false);
            light(1, false, false);
        },
        [&] {
            platform::program::menuOpenFlag = false;
            menuTimer->stop();
        });
}

// lit picks the header's raised or flat look; white picks the caption colour on its own.
void MenuBar::light(int menu, bool lit, bool white)
{
    controls::MenuHeader* head = header(menu);
    if (lit)
        head->lightUp();
    else
        head->putBack();
    head->setCaptionColour(white ? kWhite : kGrey);
}

// While a list is open the main window keeps the keyboard, so the header with the focus sees the keys.
void MenuBar::timerTick()
{
    // The timer stops itself once any other path has cleared the flag.
    if (!platform::program::menuOpenFlag) {
        menuTimer->stop();
        return;
    }
    window_->activateWindow();
}

void MenuBar::headerClicked(int menu)
{
    // Order matters: the header is lit and its items reset before toggleMenuList, and the window
    // takes the focus last.
    platform::runGuardedSteps(
        [&] {
            light(menu, true, true);
            light(1 - menu, false, false);
            // The header's own items start un-lit each time its list opens.
            for (int index : itemsOfMenu(menu))
                itemsByIndex.at(index)->setLitState(0);
        },
        [&] { menuKeyMode = false; }, [&] { toggleMenuList(menu); }, [&] { window_->setFocus(); });
}

// During keyboard navigation, pointer moves over a header are ignored. If the other list is open,
// resting on this header switches the open list over to this one.
void MenuBar::pointerInsideHeader(int menu)
{
    if (menuKeyMode)
        return;
    light(menu, true, true);
    light(1 - menu, false, false);
    if (isOpen(1 - menu)) {
        headerClicked(menu);
        header(menu)->setFocus();
    }
}

void MenuBar::pointerOutsideHeader(int menu)
{
    menuKeyMode = false;
    header(menu)->putBack();
    if (!isOpen(menu))
        header(menu)->setCaptionColour(kGrey);
    else
        header(menu)->lightUp();
}

void MenuBar::openByAccessKey(int menu)
{
    headerClicked(menu);
    light(menu, true, true);
    header(1 - menu)->setCaptionColour(kGrey);
    header(menu)->setFocus();
    // Sets the starting menuIndex that the Up and Down keys step from.
    platform::program::menuIndex = menu == 0 ? 6 : 12;
}

// The chosen item gets lit state -1 and every other item of that menu gets 0.
void MenuBar::lightOnly(int menu, int index)
{
    for (int other : itemsOfMenu(menu))
        if (other != index)
            itemsByIndex.at(other)->setLitState(0);
    itemsByIndex.at(index)->setLitState(-1);
}

void MenuBar::headerKeyRelayed(int menu)
{
    const int key = header(menu)->lastKeyCode().toInt();
    if (menu == 0)
        menuKeyMode = true;
    const int other = 1 - menu;
    switch (key) {
    case kEsc:
        menuLists[menu]->hide();
        break;
    // With only two menus, Left and Right both move to the other one. They open its list and make
    // its first item current.
    case kLeft:
    case kRight:
        toggleMenuList(other);
        menuKeyMode = true;
        light(menu, false, false);
        light(other, true, true);
        lightOnly(other, itemsOfMenu(other).front());
        header(other)->setFocus();
        platform::program::menuIndex = itemsOfMenu(other).front();
        break;
    case kDown:
    case kUp:
        // The next or previous item within this menu becomes current, as the menu's helpers
        // choose.
        platform::program::menuIndex = key == kDown ? nextMenuIndex(menu, platform::program::menuIndex)
                                                    : previousMenuIndex(menu, platform::program::menuIndex);
        // Every key first closes the lists; the list comes back so the user sees the item the arrow made
        // current.
        if (!isOpen(menu))
            toggleMenuList(menu);
        lightOnly(menu, platform::program::menuIndex);
        light(menu, true, true);
        break;
    case kEnter:
        // Runs the command the current index maps to; when there is none, Enter does nothing.
        if (const std::optional<int> command = commandForEnter(menu, platform::program::menuIndex))
            chosen_(*command);
        break;
    default:
        break;
    }
}

// The index is always recorded. When bit 1 of button is set, nothing is lit. Otherwise the item is
// lit only in an open menu that contains it.
void MenuBar::pointerOverItem(int index, int button)
{
    platform::program::menuIndex = index;
    if (button & 1)
        return;
    for (int menu = 0; menu < 2; ++menu) {
        if (!isOpen(menu) || !isItemOfMenu(menu, index))
            continue;
        lightOnly(menu, index);
        light(menu, true, true);
        light(1 - menu, false, false);
    }
}

} // namespace shell
