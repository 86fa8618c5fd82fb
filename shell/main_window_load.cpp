// The main window's load, the program's start-up sequence. Each step is guarded on its own: a step that fails
// is skipped and the start-up goes on.

#include "shell/main_window.h"

#include "controls/picture_button.h"
#include "controls/widget_look.h"
#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "reader/book_tree.h"
#include "reader/find_box.h"
#include "reader/reader_view.h"
#include "reader/text_loader.h"
#include "shell/main_frame.h"
#include "shell/menu_bar.h"
#include "shell/pane_area.h"
#include "shell/program_windows.h"
#include "shell/reader_popup_menu.h"
#include "shell/word_list_links.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>

namespace shell
{

namespace
{
const QColor kWindowColour(159, 183, 216);
const QColor kLookupBackground(221, 242, 232);
constexpr int kResizeMarginPixels = 6;

} // namespace

void MainWindow::load()
{
    using namespace platform::program;
    // The lookup bar starts empty and needs no clearing here.
    platform::runGuardedSteps(
        [&] { frame_->leftTitlePiece->move(platform::twipsToPixels(-60), frame_->leftTitlePiece->y()); },
        [&] { readerView->setUrl(QUrl(QStringLiteral("about:blank"))); },
        [&] {
            if (wordCaptureSwitch.isEmpty())
                wordCaptureSwitch = QStringLiteral("yes");
            if (readAloudSwitch.isEmpty())
                readAloudSwitch = QStringLiteral("yes");
            pageFontSize = 11;
            pageTextColor = QStringLiteral("black");
            pageFontFace = QStringLiteral("宋体");
        },
        // The voice windows load out of sight: each moves off the screen and hides while it loads.
        [&] { windows::voice.get(); }, [&] { windows::englishReader.get(); }, [] { linkWordListWindow(); },
        [] { linkDrillWindow(); },
        [&] {
            realVoiceSwitch = true;
            stopReadingFlag = true;
        },
        [&] {
            readerView->pageBodyTag(m_programFolder);
            readerView->writePage(QStringLiteral(" "));
        },
        // The popup menu and the find box load now and stay hidden until asked for. They are built, never
        // shown and hidden again: the load runs behind the splash, where even a window shown for a moment is
        // seen.
        [&] { buildPopupMenu(); }, [&] { findBox(); },
        [&] {
            // The main window's text boxes, the lookup box among them, take its background too.
            controls::setBackground(this, kWindowColour, {QPalette::Base});
            controls::setBackground(topBand, kLookupBackground, {QPalette::Base});
            controls::setBackground(searchBox, kLookupBackground, {QPalette::Base});
        },
        [&] { centreOnScreen(); }, [&] { frame_->shapeWindow(); },
        [&] { resizeMargin = platform::pixelsToTwips(kResizeMarginPixels); },
        [&] { menuBar_->layoutMenuBoxes(); }, [&] { unsetCursor(); },
        [&] {
            panes_->paneMode = QStringLiteral("B");
            panes_->readerOnlyButton->setLitState(-1);
            panes_->placeSideBarLines();
            panes_->layoutPanes(panes_->paneMode);
            panes_->showReaderOnly();
        },
        [&] {
            // The tree and the loader share the open document; the loader judges navigations only
            // once the tree is filled.
            if (!bookTree || !textLoader)
                return;
            bookTree->useLoader(*textLoader);
            textLoader->setStartupDoneQuery([this] { return startupDone; });
            bookTree->buildTreeButton.press();
        },
        [&] { startupDone = true; }, [&] { loadPhoneticFont(); }, [&] { ignoreCaseLookup = true; },
        [&] { appFolder = m_programFolder; },
        // Last but one: the splash must not go before everything above is done.
        [&] { splashReadyFlags[0] = true; },
        // One pass of the resize handling lays the whole window out with the final state.
        [&] {
            resize(width() + 1, height());
            resize(width() - 1, height());
        });
}

void MainWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

QString MainWindow::phoneticFontPath() const
{
    return platform::phoneticFontFile(m_programFolder);
}

// The window holds the font for as long as it is loaded; the lookup bar gives it to its labels. A missing
// font file adds nothing, and the labels then show their text in a substituted face.
void MainWindow::loadPhoneticFont()
{
    platform::runGuarded(
        [&] { m_phoneticFontAdded = !platform::addPrivateFont(phoneticFontPath()).isEmpty(); });
}

} // namespace shell
