// The main window's parts working together on a real window: menus by mouse and keys, the command timer,
// the shortcut keys, the side bar, the splitter, the work-area fit and the reader popup.

#include "controls/menu_header.h"
#include "controls/menu_item.h"
#include "controls/picture_button.h"
#include "dictionary/painted_strip.h"
#include "dictionary/quick_lookup_bar.h"
#include "platform/program_state.h"
#include "shell/main_frame.h"
#include "shell/menu_bar.h"
#include "shell/pane_area.h"
#include "shell/program_windows.h"
#include "shell/reader_popup_menu.h"

#include "platform/font_substitutions.h"
#include "platform/qt_translations.h"
#include "platform/twips.h"
#include "reader/book_tree.h"
#include "reader/find_box.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"

#include "build_paths.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{

// True if any one character lies in the CJK Unified Ideographs block, U+4E00 to U+9FFF, so mixed
// text passes.
bool isChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// The folder each main window is built on; the help case also sets appFolder back to it.
const QString kFixtures = build_paths::fixtureFolder();
// The modifier argument handleKeyDown is given in the Alt cases.
constexpr int kAlt = 4;

// Polls every 20 ms while the event loop runs, so signals, timers and page callbacks are delivered
// in between; gives false once more than limitMs have passed (60 s by default).
bool waitFor(const std::function<bool()>& done, int limitMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QTest::qWait(20);
    }
    return true;
}

class MainWindowFrameTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Resets the shared state a previous case may have changed, so each case starts from the
        // same window states and menu index.
        platform::program::dictWindowState.clear();
        platform::program::recorderWindowState.clear();
        platform::program::menuIndex = 0;
        window = std::make_unique<shell::MainWindow>(kFixtures);
        window->show(); // as the splash does on its first wrap
        menus = window->menuBar();
    }
    void TearDown() override
    {
        // Unloads the shared program windows a case may have opened, then destroys the main
        // window.
        shell::windows::dictionary.unload();
        shell::windows::recorder.unload();
        shell::windows::wordList.unload();
        shell::windows::duplicateFilter.unload();
        window.reset();
        // Deferred deletions are flushed now, so no object from this case survives into the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A key typed into the header that has the focus, after the window's key handler, as the user types it.
    void typeIntoHeader(controls::MenuHeader* header, Qt::Key key)
    {
        QTest::keyClick(header->keyRelay(), key);
    }

    // Owned here so TearDown decides when it dies; menus points into it and is not valid after the
    // reset.
    std::unique_ptr<shell::MainWindow> window;
    shell::MenuBar* menus = nullptr;
};

TEST_F(MainWindowFrameTest, HeaderClicksOpenCloseAndSwitchTheLists)
{
    // The click opens list 0, sets the shared open flag, starts the menu timer and places the list
    // right under its header, in global coordinates.
    QTest::mouseClick(menus->operationsHeader, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_TRUE(menus->isOpen(0));
    EXPECT_TRUE(platform::program::menuOpenFlag);
    EXPECT_TRUE(menus->menuTimer->isActive());
    EXPECT_EQ(menus->menuLists[0]->pos(),
              menus->operationsHeader->mapToGlobal(QPoint(0, menus->operationsHeader->height())));

    // A click on the other header switches lists: 0 closes and 1 opens.
    QTest::mouseClick(menus->optionsHeader, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_FALSE(menus->isOpen(0));
    EXPECT_TRUE(menus->isOpen(1));

    // Clicking the header of the open list closes it; with no list open the flag clears and the
    // timer stops.
    QTest::mouseClick(menus->optionsHeader, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_FALSE(menus->isOpen(1));
    EXPECT_FALSE(platform::program::menuOpenFlag);
    EXPECT_FALSE(menus->menuTimer->isActive());
}

TEST_F(MainWindowFrameTest, AnyKeyClosesAnOpenList)
{
    window->activateWindow();
    menus->toggleMenuList(1);
    ASSERT_TRUE(menus->isOpen(1));
    // This unmodified key runs no command, so handleKeyDown returns false, but the open list still
    // closes.
    EXPECT_FALSE(window->handleKeyDown(65, 0));
    EXPECT_FALSE(menus->isOpen(1));
    EXPECT_FALSE(platform::program::menuOpenFlag);
}

TEST_F(MainWindowFrameTest, AltTThenArrowsMoveOverMenuZero)
{
    // The Alt shortcut opens menu 0 with index 6 current, which is outside its items; Down wraps
    // to 0 and Up from 0 wraps to 5.
    EXPECT_TRUE(window->handleKeyDown(84, kAlt));
    EXPECT_TRUE(menus->isOpen(0));
    EXPECT_EQ(platform::program::menuIndex, 6);

    // The window's key handler closes the list first; the header then moves the current item.
    typeIntoHeader(menus->operationsHeader, Qt::Key_Down);
    EXPECT_EQ(platform::program::menuIndex, 0);
    EXPECT_TRUE(menus->isOpen(0)) << "the list shows the item the arrow made current";
    EXPECT_TRUE(menus->itemsByIndex.at(0)->isLit());

    typeIntoHeader(menus->operationsHeader, Qt::Key_Up);
    // Only one item is lit at a time.
    EXPECT_EQ(platform::program::menuIndex, 5);
    EXPECT_TRUE(menus->itemsByIndex.at(5)->isLit());
    EXPECT_FALSE(menus->itemsByIndex.at(0)->isLit());

    // Right opens the other menu with its first item current.
    typeIntoHeader(menus->operationsHeader, Qt::Key_Right);
    // Index 6 is menu 1's first item, the same number Alt+T left current in menu 0.
    EXPECT_TRUE(menus->isOpen(1));
    EXPECT_EQ(platform::program::menuIndex, 6);
}

TEST_F(MainWindowFrameTest, EnterRightAfterAltTRunsNoCommandOfTheOtherMenu)
{
    // Enter here finds index 6 current while menu 0 is open; after the 200 ms wait, no dictionary
    // window may be loaded.
    window->handleKeyDown(84, kAlt);
    typeIntoHeader(menus->operationsHeader, Qt::Key_Return);
    QTest::qWait(200);
    EXPECT_EQ(shell::windows::dictionary.loaded(), nullptr) << "command 6 must not run from menu 0";

    // The other Alt shortcut opens menu 1 at index 12; Down goes to 6, and Enter there loads and
    // shows the dictionary window.
    window->handleKeyDown(80, kAlt);
    EXPECT_EQ(platform::program::menuIndex, 12);
    typeIntoHeader(menus->optionsHeader, Qt::Key_Down);
    EXPECT_EQ(platform::program::menuIndex, 6);
    typeIntoHeader(menus->optionsHeader, Qt::Key_Return);
    EXPECT_TRUE(waitFor([] {
        return shell::windows::dictionary.loaded() && shell::windows::dictionary.loaded()->isVisible();
    }));
}

TEST_F(MainWindowFrameTest, TwoChoicesWithinOneTickRunOnlyTheSecond)
{
    menus->toggleMenuList(1);
    // menuClickButton.call is how an item click reaches the window, with the command number as
    // text. Both calls land before the command timer ticks, so the first choice, 7, never runs.
    window->menuClickButton.call(QStringLiteral("7"));
    EXPECT_FALSE(menus->isOpen(1)) << "the item click closes the lists at once";
    window->menuClickButton.call(QStringLiteral("10"));
    EXPECT_EQ(shell::windows::duplicateFilter.loaded(), nullptr) << "nothing runs before the tick";
    ASSERT_TRUE(waitFor([] { return shell::windows::duplicateFilter.loaded() != nullptr; }));
    // The extra 100 ms gives a dropped first command time to show up before the check.
    QTest::qWait(100);
    EXPECT_EQ(shell::windows::wordList.loaded(), nullptr);
    EXPECT_TRUE(shell::windows::duplicateFilter.loaded()->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MainWindowFrameTest, ShortcutKeysReachTheirWindows)
{
    window->handleKeyDown(123, 0); // F12
    ASSERT_NE(shell::windows::recorder.loaded(), nullptr);
    EXPECT_TRUE(shell::windows::recorder.loaded()->isVisible());

    // get() loads the window, which is then minimised, so F11 can be seen leaving that state
    // alone.
    shell::windows::duplicateFilter.get().showMinimized();
    window->handleKeyDown(122, 0); // F11 leaves the window state alone
    EXPECT_TRUE(shell::windows::duplicateFilter.loaded()->isVisible());
    EXPECT_TRUE(shell::windows::duplicateFilter.loaded()->windowState() & Qt::WindowMinimized);

    // Alt, X, F4 quits nothing; F4 stops the reading.
    platform::program::stopReadingFlag = false;
    // After Alt, X and F4 the record holds only the F4 code, so the keys never count as Alt+F4 and
    // the window stays open.
    window->handleKeyDown(18, kAlt);
    window->handleKeyDown(88, kAlt);
    window->handleKeyDown(115, 0);
    EXPECT_EQ(window->altF4KeysSoFar(), "115");
    EXPECT_TRUE(platform::program::stopReadingFlag);
    EXPECT_EQ(shell::windows::mainWindow.loaded(), nullptr) << "the test's window is not the program's";
    EXPECT_TRUE(window->isVisible());

    // Alt, then the window loses the keyboard (Alt+Tab): a later F4 only stops the reading.
    window->handleKeyDown(18, kAlt);
    EXPECT_EQ(window->altF4KeysSoFar(), "18");
    // An activation change stands for losing the keyboard; after it, the earlier Alt is gone and
    // the record shows only the F4.
    QEvent deactivated(QEvent::ActivationChange);
    QApplication::sendEvent(window.get(), &deactivated);
    window->handleKeyDown(115, 0);
    EXPECT_EQ(window->altF4KeysSoFar(), "115");
}

TEST_F(MainWindowFrameTest, PrintCommandShowsThePreviewOfThePageWithoutItsTitle)
{
    bool previewShown = false;
    // The timer keeps firing while command 3 is running and rejects the preview once it finds it,
    // so the command can return and the test goes on.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            previewShown = true;
            preview->reject();
        }
    });
    // Printing needs the fixture page, so its title is awaited first.
    ASSERT_TRUE(waitFor([&] { return window->readerView->title() == QLatin1String("Orvanne"); }))
        << "the page is there";
    closer.start(100);
    window->doMenuCommand(3);
    closer.stop();
    EXPECT_TRUE(previewShown);
    // The sentinel tells an answered script from one still pending; afterwards the page's title
    // reads empty.
    QString title = QStringLiteral("unread");
    window->readerView->page()->runJavaScript(QStringLiteral("document.title"),
                                              [&](const QVariant& value) { title = value.toString(); });
    EXPECT_TRUE(waitFor([&] { return title != QLatin1String("unread"); }));
    EXPECT_EQ(title, "");
}

// Qt's own dialogs and menus speak the interface's language; Ctrl+X still quits from the lookup box, whose
// menu then offers no Ctrl+X of its own.
TEST_F(MainWindowFrameTest, QtsOwnTextsAreChineseAndCtrlXQuitsFromTheLookupBox)
{
    // Three translation catalogues are installed; after that, the preview title and every action
    // tooltip must contain Chinese.
    EXPECT_EQ(platform::installQtTranslations(), 3);
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    EXPECT_NE(preview.windowTitle(), "Print Preview");
    EXPECT_TRUE(isChinese(preview.windowTitle())) << preview.windowTitle().toStdString();
    for (const QAction* action : preview.findChildren<QAction*>()) {
        if (!action->toolTip().isEmpty() && !action->isSeparator()) {
            EXPECT_TRUE(isChinese(action->toolTip())) << action->toolTip().toStdString();
        }
    }

    window->searchBox->setText(QStringLiteral("good"));
    // The unique_ptr deletes the menu, which searchBoxMenu hands over to the caller.
    std::unique_ptr<QMenu> menu(window->lookupBar->searchBoxMenu());
    ASSERT_TRUE(menu);
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        EXPECT_TRUE(isChinese(action->text())) << action->text().toStdString();
        EXPECT_FALSE(action->text().contains(QStringLiteral("Ctrl+X"))) << action->text().toStdString();
    }

    window->searchBox->setFocus();
    window->searchBox->selectAll();
    platform::program::stopReadingFlag = false;
    // One key event as the window system delivers it, with its own time stamp.
    QKeyEvent ctrlX(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18"));
    ctrlX.setTimestamp(QDateTime::currentMSecsSinceEpoch());
    QApplication::sendEvent(window->searchBox, &ctrlX);
    EXPECT_TRUE(platform::program::stopReadingFlag) << "the orderly exit ran";
}

// "全文查找 " opens the find box beside the reader, inside the work area, clear of the title bar and the
// menus.
TEST_F(MainWindowFrameTest, TheFindBoxOpensBesideTheReaderInsideTheWorkArea)
{
    window->show();
    // Waiting for exposure lets mapToGlobal and the screen's work area give real positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->popupMenu()->openFindBox();
    QWidget& box = window->findBox();
    ASSERT_TRUE(box.isVisible());
    const QRect area = window->screen()->availableGeometry();
    // The reader's rectangle in global coordinates, used for the position checks below.
    const QRect reader(window->readerView->mapToGlobal(QPoint(0, 0)), window->readerView->size());
    EXPECT_TRUE(area.contains(box.frameGeometry())) << "inside the work area";
    EXPECT_GE(box.y(), reader.top()) << "below the title bar and the menus";
    EXPECT_TRUE(reader.intersects(box.geometry())) << "beside the reader, over its edge";
}

// F1 and "语法   F1   " open the grammar help shipped in the program folder in the side web-view window.
TEST_F(MainWindowFrameTest, GrammarHelpOpensInTheSideWindow)
{
    // The help must exist in the build's program folder; appFolder points there so F1 can find it.
    const QString helpPage = build_paths::programFolder() + QStringLiteral("/grammar/index.html");
    ASSERT_TRUE(QFileInfo::exists(helpPage));
    platform::program::appFolder = build_paths::programFolder();
    window->handleKeyDown(112, 0); // F1
    reader::SideWindow* side = window->bookTree->sideWindow();
    ASSERT_TRUE(side);
    EXPECT_TRUE(side->isVisible());
    EXPECT_EQ(side->titleLabel()->text(), QStringLiteral("语法帮助"));
    // The help is served by the side window's own scheme, its style sheet and linked pages with it.
    EXPECT_TRUE(waitFor([&] { return side->browser->title() == QStringLiteral("英语语法入门"); }));
    // The path ends in /help/, served by the side window, not /grammar/ as on disk.
    EXPECT_TRUE(side->browser->url().path().endsWith(QStringLiteral("/help/index.html")));
    // A relative link must load the linked page through the same scheme, which changes the title.
    side->browser->page()->runJavaScript(
        QStringLiteral("document.querySelector('a[href=\"tenses.html\"]').click()"));
    EXPECT_TRUE(
        waitFor([&] { return side->browser->url().path().endsWith(QStringLiteral("/help/tenses.html")); }));
    EXPECT_TRUE(waitFor([&] {
        return !side->browser->title().isEmpty() && side->browser->title() != QStringLiteral("英语语法入门");
    }));
    side->hide();
    // Command 11 reaches the same help and shows the hidden side window again.
    window->doMenuCommand(11);
    EXPECT_TRUE(side->isVisible());

    // F1 where the side window has the keyboard: in its page, showing another page.
    side->unitConversionButton.press();
    ASSERT_EQ(side->titleLabel()->text(), QStringLiteral("单位换算"));
    // Keys go to a web view's focus proxy when it has one, so F1 is sent there.
    QWidget* page = side->browser->focusProxy() ? side->browser->focusProxy() : side->browser;
    QTest::keyClick(page, Qt::Key_F1);
    EXPECT_EQ(side->titleLabel()->text(), QStringLiteral("语法帮助"));
    EXPECT_TRUE(
        waitFor([&] { return side->browser->url().path().endsWith(QStringLiteral("/help/index.html")); }));
    platform::program::appFolder = kFixtures;
}

TEST_F(MainWindowFrameTest, MaximiseButtonThenTheDoubleClickRestoresTheSavedGeometry)
{
    const QRect before = window->geometry();
    // Caption button 1 maximises and marks the window fitted; a second press restores it, and
    // toggleWorkAreaMax then returns the geometry saved before the first press.
    window->frame()->captionButtonClicked(1);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_TRUE(window->workAreaMaximized());
    window->frame()->captionButtonClicked(1);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_TRUE(window->workAreaMaximized()) << "the restore button leaves the fitted flag";
    window->toggleWorkAreaMax();
    EXPECT_EQ(window->geometry(), before);
    EXPECT_FALSE(window->workAreaMaximized());
}

// A caption button released where it was pressed acts, though the window system reports the release where the
// pointer went right after it (Qt hands that over as a move there with the button held, then the release); a
// press dragged off the button and released there does nothing.
TEST_F(MainWindowFrameTest, ACaptionButtonActsOnAReleaseOnItReportedWhereThePointerWentNext)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Caption button 0 minimises the window; the press lands on its centre, in window coordinates.
    QLabel* minimise = window->frame()->captionButtons[0];
    const QPoint on = minimise->mapTo(window.get(), minimise->rect().center());
    const QPoint away = on + QPoint(-200, 150);

    // Press, move away, release away: the press was dragged off the button, so nothing happens.
    QTest::mouseMove(window->windowHandle(), on);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, on);
    QTest::mouseMove(window->windowHandle(), away);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, away);
    EXPECT_FALSE(window->isMinimized()) << "released off the button";

    // No move after the press this time, so the release reported away still counts as on the
    // button.
    QTest::mouseMove(window->windowHandle(), on);
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, on);
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, away);
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(MainWindowFrameTest, SideBarSwitchesPanesAndTogglesTheDictionary)
{
    shell::PaneArea* panes = window->panes();
    // The window starts in mode B, with the first pane box and the splitter hidden.
    EXPECT_EQ(window->paneMode(), "B");
    EXPECT_FALSE(panes->paneBoxes[0]->isVisible());
    EXPECT_FALSE(panes->splitter->isVisible());

    panes->showTreeAndReader();
    EXPECT_EQ(window->paneMode(), "AB");
    EXPECT_TRUE(panes->paneBoxes[0]->isVisible());
    EXPECT_TRUE(panes->splitter->isVisible());
    // The first pane ends left of where the second begins.
    EXPECT_LT(panes->paneBoxes[0]->geometry().right(), panes->paneBoxes[1]->x());
    // The web view overhangs the reader pane by 30 twips on every side.
    EXPECT_EQ(window->readerView->x(), platform::twipsToPixels(-30));
    // 60 twips is the 30-twip overhang on each side.
    EXPECT_EQ(window->readerView->width(), panes->paneBoxes[1]->width() + platform::twipsToPixels(60));

    panes->toggleDictionary();
    ASSERT_NE(shell::windows::dictionary.loaded(), nullptr);
    EXPECT_TRUE(shell::windows::dictionary.loaded()->isVisible());
    // Each toggle records "show" or "mini" in the shared state.
    EXPECT_EQ(platform::program::dictWindowState, "show");
    panes->toggleDictionary();
    EXPECT_FALSE(shell::windows::dictionary.loaded()->isVisible());
    EXPECT_EQ(platform::program::dictWindowState, "mini");

    // Closed by its own button while the state still says "show": the next press shows it again.
    panes->toggleDictionary();
    shell::windows::dictionary.loaded()->hide();
    panes->toggleDictionary();
    EXPECT_TRUE(shell::windows::dictionary.loaded()->isVisible());
    EXPECT_EQ(platform::program::dictWindowState, "show");
}

TEST_F(MainWindowFrameTest, DraggingTheSplitterMovesTheGhostThenThePanes)
{
    shell::PaneArea* panes = window->panes();
    panes->showTreeAndReader();
    QWidget* splitter = panes->splitter;
    // A point on the bar; the press shows the ghost, which follows the drag until the release.
    const QPoint grip(2, 20);
    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    EXPECT_TRUE(panes->splitterGhost->isVisible());
    // A held-button move 2000 pixels to the left, far past any allowed spot, sent straight to the
    // splitter.
    QMouseEvent farLeft(QEvent::MouseMove, QPointF(grip.x() - 2000, grip.y()),
                        splitter->mapToGlobal(QPointF(0, 0)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(splitter, &farLeft);
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(grip.x() - 2000, grip.y()));
    EXPECT_FALSE(panes->splitterGhost->isVisible());
    // The bar stops at 1180 twips, and the splitter itself moves only on the release.
    EXPECT_EQ(panes->layout().splitterBarLeft(), 1180);
    EXPECT_EQ(splitter->x(), platform::twipsToPixels(1180));
}

TEST_F(MainWindowFrameTest, FitToTheWorkAreaAndBack)
{
    // The first toggle fits the window to the screen's available geometry; the second returns the
    // geometry it had before.
    const QRect before = window->geometry();
    window->toggleWorkAreaMax();
    EXPECT_TRUE(window->workAreaMaximized());
    EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());
    window->toggleWorkAreaMax();
    EXPECT_FALSE(window->workAreaMaximized());
    EXPECT_EQ(window->geometry(), before);
}

TEST_F(MainWindowFrameTest, TheTaskbarsMaximiseFitsAndALaterRestoreHasAPlaceToGo)
{
    const QRect before = window->geometry();
    // Setting the request text is how a taskbar maximise reaches the window; the window answers by
    // rewriting the text and fitting itself.
    window->taskbarRequest.setText(QStringLiteral("ZUIDA"));
    EXPECT_EQ(window->taskbarRequest.text(), "zuida2");
    EXPECT_TRUE(window->workAreaMaximized());
    EXPECT_EQ(window->geometry(), window->screen()->availableGeometry());
    // The later toggle has the geometry recorded when the request fitted the window.
    window->toggleWorkAreaMax();
    EXPECT_EQ(window->geometry(), before);
}

TEST_F(MainWindowFrameTest, PopupOpensAtThePagePointAndKeepsItsArgumentRules)
{
    shell::ReaderPopupMenu* popup = window->popupMenu();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());

    // An argument that is not a point opens nothing and stays in place.
    window->rightClickButton.call(QStringLiteral("no point"));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(window->rightClickButton.argument(), "no point");

    // Leaves a font choice half done, so the opening popup can be seen undoing it.
    popup->fontList->show();
    popup->fontItem->setCaption(QStringLiteral("确定使用此字体 "));
    // An x/y argument in page coordinates opens the popup at that point mapped to global, and the
    // argument is used up.
    window->rightClickButton.call(QStringLiteral("40/30"));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(window->rightClickButton.argument().isEmpty());
    EXPECT_EQ(popup->pos(), window->readerView->mapToGlobal(QPoint(40, 30)));
    EXPECT_TRUE(popup->fontList->isHidden()) << "a font list left open closes without taking its face";
    EXPECT_EQ(popup->fontItem->caption(), "设置字体 ");

    // A left press on the page (reported with its point as the title) hides it, and so does a press on the
    // window's own surface.
    window->pageReported(QStringLiteral("40/30"), QStringLiteral("qzZuoMouseDown"), QString());
    EXPECT_FALSE(popup->isVisible());
    window->rightClickButton.call(QStringLiteral("40/30"));
    // With menu 0 also open, one press near the top of the window's surface closes both.
    menus->toggleMenuList(0);
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(300, 8));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(300, 8));
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(menus->isOpen(0));
}

// The lookup bar lies above the page, so its point is outside the page; the popup still opens right there.
TEST_F(MainWindowFrameTest, ARightClickOnTheLookupResultOpensThePopupAtThePointer)
{
    shell::ReaderPopupMenu* popup = window->popupMenu();
    ASSERT_NE(popup, nullptr);
    popup->fontList->show();
    popup->fontItem->setCaption(QStringLiteral("确定使用此字体 "));

    // The popup's top-left must land on this global point.
    const QPoint pointer = window->lookupBar->resultStrip->mapToGlobal(QPoint(12, 8));
    QTest::mousePress(window->lookupBar->resultStrip, Qt::RightButton, {}, QPoint(12, 8));
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->pos(), pointer);
    EXPECT_TRUE(popup->fontList->isHidden());
    EXPECT_EQ(popup->fontItem->caption(), "设置字体 ");
    EXPECT_TRUE(window->rightClickButton.argument().isEmpty());
    // The click ends, so that no later case starts with the button held.
    QTest::mouseRelease(window->lookupBar->resultStrip, Qt::RightButton, {}, QPoint(12, 8));
}

TEST_F(MainWindowFrameTest, CopyTakesTheFirst200CharactersOfTheSelection)
{
    bool loaded = false;
    QObject::connect(window->readerView, &QWebEngineView::loadFinished, [&](bool) { loaded = true; });
    // 250 letters, more than the 200 a copy keeps.
    window->readerView->writePage(QString(250, QLatin1Char('a')));
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    bool selected = false;
    // Selects the whole body; the trailing 1 makes the script's result a plain number.
    window->readerView->page()->runJavaScript(
        QStringLiteral("window.getSelection().selectAllChildren(document.body); 1"),
        [&](const QVariant&) { selected = true; });
    ASSERT_TRUE(waitFor([&] { return selected; }));
    // A known value, so the change can be awaited.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    window->popupMenu()->copySelection();
    ASSERT_TRUE(waitFor([] { return QGuiApplication::clipboard()->text() != QLatin1String("old"); }));
    // Exactly 200 characters are copied and the rest of the selection is dropped.
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QString(200, QLatin1Char('a')).trimmed());
    EXPECT_EQ(QGuiApplication::clipboard()->text().size(), 200);
}

TEST_F(MainWindowFrameTest, PopupItemsChangeTheSwitchesAndThePageLook)
{
    shell::ReaderPopupMenu* popup = window->popupMenu();
    // Known starting values, so the colour step and the size steps have fixed results.
    platform::program::pageTextColor = QStringLiteral("black");
    platform::program::pageFontSize = 11;

    popup->toggleCapture();
    EXPECT_EQ(popup->captureItem->caption(), "不取词 ");
    EXPECT_EQ(platform::program::wordCaptureSwitch, "no");
    popup->toggleIgnoreCase();
    EXPECT_EQ(popup->ignoreCaseItem->caption(), "区别大小写 ");
    EXPECT_FALSE(platform::program::ignoreCaseLookup);

    // The look changes once the page's scroll offset has been read.
    popup->nextColour();
    // In the colour cycle, black is followed by #3A4273.
    ASSERT_TRUE(waitFor([] { return platform::program::pageTextColor == QLatin1String("#3A4273"); }));
    // Each enlarge adds 3: 11 + 3 + 3 + 3 = 20.
    for (int i = 0; i < 3; ++i) {
        const int before = platform::program::pageFontSize;
        popup->enlargeFont();
        ASSERT_TRUE(waitFor([before] { return platform::program::pageFontSize == before + 3; }));
    }
    EXPECT_EQ(platform::program::pageFontSize, 20);

    platform::program::pageTextColor = QStringLiteral("red");
    popup->nextColour();
    // With nothing to wait for, half a second gives any change time to land.
    QTest::qWait(500);
    EXPECT_EQ(platform::program::pageTextColor, "red") << "a colour outside the cycle stays";

    popup->restoreDefaults();
    EXPECT_EQ(platform::program::pageFontSize, 11);
    EXPECT_EQ(platform::program::pageTextColor, "black");
    EXPECT_EQ(platform::program::pageFontFace, "宋体");
    EXPECT_EQ(popup->captureItem->caption(), "可取词 ");
    EXPECT_EQ(platform::program::wordCaptureSwitch, "yes");
    EXPECT_EQ(popup->ignoreCaseItem->caption(), "区别大小写 ") << "defaults leave the case switch alone";

    // A face missing from the list leaves the last row current; the second chooseFont applies that
    // row's family and hides the list.
    platform::program::pageFontFace = QStringLiteral("No Such Face");
    popup->chooseFont();
    EXPECT_FALSE(popup->fontList->isHidden());
    EXPECT_EQ(popup->fontItem->caption(), "确定使用此字体 ");
    ASSERT_GT(popup->fontList->count(), 0);
    EXPECT_EQ(popup->fontList->currentRow(), popup->fontList->count() - 1);
    const QString last = popup->fontList->currentItem()->text();
    popup->chooseFont();
    ASSERT_TRUE(waitFor([&] { return platform::program::pageFontFace == last; }));
    EXPECT_TRUE(popup->fontList->isHidden());
}

} // namespace

// Every switch of the popup goes both ways, and "暂停朗读 " really holds the voice until "继续朗读 ".
TEST_F(MainWindowFrameTest, PopupSwitchesTurnOffAndOnAgainAndPauseHoldsTheVoice)
{
    shell::ReaderPopupMenu* popup = window->popupMenu();
    // Each row pairs a popup item with its toggle, the switch it changes and its two captions; two
    // calls take the switch from yes to no and back.
    const struct {
        controls::PictureButton* item;
        void (shell::ReaderPopupMenu::*click)();
        const QString* switchValue;
        const char* offCaption;
        const char* onCaption;
    } switches[] = {
        {popup->captureItem, &shell::ReaderPopupMenu::toggleCapture, &platform::program::wordCaptureSwitch,
         "不取词 ", "可取词 "},
        {popup->readAloudItem, &shell::ReaderPopupMenu::toggleReadAloud, &platform::program::readAloudSwitch,
         "不朗读 ", "可朗读 "},
    };
    for (const auto& s : switches) {
        SCOPED_TRACE(s.onCaption);
        (popup->*s.click)();
        EXPECT_EQ(s.item->caption(), QString::fromUtf8(s.offCaption));
        EXPECT_EQ(*s.switchValue, "no");
        (popup->*s.click)();
        EXPECT_EQ(s.item->caption(), QString::fromUtf8(s.onCaption)) << "switched on again";
        EXPECT_EQ(*s.switchValue, "yes");
    }

    // get() gives the shared voice service, whose voice the pause item holds and releases.
    speech::VoiceService& voice = shell::windows::voice.get();
    popup->pauseOrResumeReading();
    EXPECT_EQ(popup->pauseReadingItem->caption(), "继续朗读 ");
    EXPECT_TRUE(voice.voice().isPaused()) << "the reading is held";
    popup->pauseOrResumeReading();
    EXPECT_EQ(popup->pauseReadingItem->caption(), "暂停朗读 ");
    EXPECT_FALSE(voice.voice().isPaused()) << "and goes on";
}

// The font list offers the families the page can use and starts on the one the page shows now, so that
// opening the list and confirming it leaves the page as it was.
TEST_F(MainWindowFrameTest, FontListOffersPageFamiliesAndStartsOnThePagesFont)
{
    platform::installFontSubstitutions(); // as the program does at start
    shell::ReaderPopupMenu* popup = window->popupMenu();
    // With 宋体 set, the list must start on the family the page shows for it through the
    // substitutions installed above.
    platform::program::pageFontFace = QStringLiteral("宋体");
    popup->chooseFont();
    ASSERT_GT(popup->fontList->count(), 0);
    QStringList offered;
    for (int row = 0; row < popup->fontList->count(); ++row)
        offered << popup->fontList->item(row)->text();
    // A name ending in ] is no family the page can use.
    for (const QString& family : offered)
        EXPECT_FALSE(family.endsWith(QLatin1Char(']')))
            << family.toStdString() << " is no family the page knows";
    // removeDuplicates returns how many it removed, so 0 means each family appears once.
    EXPECT_EQ(offered.removeDuplicates(), 0);
    ASSERT_TRUE(popup->fontList->currentItem());
    EXPECT_EQ(popup->fontList->currentItem()->text(), "Noto Serif CJK SC") << "the family 宋体 is shown in";
    // Confirming at once applies the current row's family.
    popup->chooseFont();
    ASSERT_TRUE(
        waitFor([] { return platform::program::pageFontFace == QLatin1String("Noto Serif CJK SC"); }));
}
