// The main window's commands: a chosen menu item travels to the command timer and runs as doMenuCommand;
// the key handler maps shortcut keys to the same commands.

#include "shell/main_window.h"

#include "platform/guarded_steps.h"
#include "platform/program_state.h"
#include "reader/book_tree.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"
#include "shell/exit_program.h"
#include "shell/main_frame.h"
#include "shell/maker_site.h"
#include "shell/menu_bar.h"
#include "shell/menu_command_timer.h"
#include "shell/program_windows.h"
#include "shell/voice_link.h"
#include "shell/window_showing.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace shell
{

namespace
{
/// The grammar help's first page, under the program folder.
// The grammar help: its folder in the program folder and its first page.
const QString kGrammarHelpFolder = QStringLiteral("grammar");
const QString kGrammarHelpFirstPage = QStringLiteral("index.html");
constexpr int kKeyT = 84, kKeyP = 80;
constexpr int kPrintWaitMs = 60000;
} // namespace

void MainWindow::menuItemClicked(int index)
{
    commandTimer_->schedule(index);
    closeMenus();
}

void MainWindow::doMenuCommand(int index)
{
    platform::runGuarded([&] {
        switch (index) {
        case 0:
            showTopMost(windows::bigFileViewerWindow(), WindowStateChange::Normal);
            break;
        case 1:
            showTopMost(windows::recorder.get(), WindowStateChange::Normal);
            break;
        case 2:
            readSelectionButton.press();
            break;
        case 3:
            printPreview();
            break;
        case 5:
            exitProgram();
            return;
        case 6:
            showTopMost(windows::dictionary.get(), WindowStateChange::RestoreIfMinimised);
            break;
        case 7:
            showTopMost(windows::wordList.get(), WindowStateChange::Normal);
            break;
        case 8: {
            drill::DrillWindow& drill = windows::drill.get();
            showTopMost(drill, WindowStateChange::Normal);
            if (const QScreen* screen = QGuiApplication::primaryScreen()) {
                const QRect area = screen->geometry();
                drill.move(area.x() + (area.width() - drill.width()) / 2,
                           area.y() + (area.height() - drill.height()) / 2);
            }
            break;
        }
        case 9:
            showTopMost(windows::pacerWindow(), WindowStateChange::Normal);
            break;
        case 10:
            showTopMost(windows::duplicateFilter.get(), WindowStateChange::Normal);
            break;
        case 11:
            openGrammarHelp();
            break;
        default:
            break;
        }
    });
    if (index != 5)
        closeMenus();
}

bool MainWindow::handleKeyDown(int virtualKey, int modifiers)
{
    closeMenus();
    for (KeyAction action : shortcutKeys_.keyDown(virtualKey, modifiers)) {
        platform::runGuarded([&] {
            switch (action) {
            case KeyAction::FocusLookupBox:
                searchBox->setFocus();
                break;
            case KeyAction::PrintPreview:
                printPreview();
                break;
            case KeyAction::Exit:
                exitProgram();
                break;
            case KeyAction::GrammarHelp:
                openGrammarHelp();
                break;
            case KeyAction::MixedReading:
                readSelectionButton.press();
                break;
            case KeyAction::StopReading:
                stopReading();
                readerView->setFocus();
                break;
            case KeyAction::ShowDuplicateFilter:
                showTopMost(windows::duplicateFilter.get(), WindowStateChange::Keep);
                break;
            case KeyAction::ShowRecorder:
                showTopMost(windows::recorder.get(), WindowStateChange::RestoreIfMinimised);
                break;
            case KeyAction::ClickCloseButton:
                frame_->captionButtonClicked(2);
                break;
            case KeyAction::ShowBigFileViewer:
                showTopMost(windows::bigFileViewerWindow(), WindowStateChange::Keep);
                break;
            case KeyAction::ShowPacer:
                showTopMost(windows::pacerWindow(), WindowStateChange::Keep);
                break;
            }
        });
    }
    // The menus' access keys.
    if (modifiers == AltKey && (virtualKey == kKeyT || virtualKey == kKeyP)) {
        menuBar_->openByAccessKey(virtualKey == kKeyT ? 0 : 1);
        return true;
    }
    return false;
}

// The page's title would head every printed sheet, so it is emptied first.
void MainWindow::printPreview()
{
    readerView->page()->runJavaScript(QStringLiteral("document.title = '';"));
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, this);
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) {
        // The preview paints synchronously; the web view prints asynchronously and says when it is done.
        QEventLoop printing;
        connect(readerView, &QWebEngineView::printFinished, &printing, &QEventLoop::quit);
        // A view that never answers must not leave the preview waiting for ever.
        QTimer::singleShot(kPrintWaitMs, &printing, &QEventLoop::quit);
        readerView->printWholePage(target);
        printing.exec();
    });
    preview.exec();
}

// The help pages show in the side web-view window; a missing help file does nothing.
void MainWindow::openGrammarHelp()
{
    const QString folder = platform::program::appFolder + u'/' + kGrammarHelpFolder;
    if (!bookTree || !QFileInfo::exists(folder + u'/' + kGrammarHelpFirstPage))
        return;
    bookTree->showSideWindow().showHelp(folder, kGrammarHelpFirstPage, QStringLiteral("语法帮助"));
}

void MainWindow::openMakerPage(const QString& path)
{
    QDesktopServices::openUrl(makerPage(path));
}

} // namespace shell
