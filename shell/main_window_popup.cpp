// The reader popup menu and the find box as the main window opens them.

#include "shell/main_window.h"

#include "controls/picture_button.h"
#include "platform/program_state.h"
#include "reader/book_tree.h"
#include "reader/find_box.h"
#include "reader/find_box_place.h"
#include "reader/reader_view.h"
#include "reader/text_loader.h"
#include "shell/popup_logic.h"
#include "shell/reader_popup_menu.h"
#include "shell/voice_link.h"

#include "platform/twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace shell
{

void MainWindow::buildPopupMenu()
{
    PopupActions actions;
    actions.reRender = [this] { textLoader->reRenderButton.press(); };
    actions.stopVoice = shell::stopVoice;
    actions.pauseVoice = shell::pauseVoice;
    actions.resumeVoice = shell::resumeVoice;
    actions.showFindBox = [this] {
        reader::FindBox& box = findBox();
        if (!box.isVisible())
            placeFindBox();
        box.show();
        box.findTextBox->setText(platform::program::lookupText);
        box.countLabel->clear();
    };
    popup_ = new ReaderPopupMenu(*readerView, std::move(actions), this);
    // The book tree's outside-dictionary item turns pick-up and read-aloud off; the popup's captions follow.
    bookTree->captureAndReadingSwitchedOff = [this] {
        if (ReaderPopupMenu* popup = popupMenu()) {
            popup->captureItem->setCaption(QStringLiteral("不取词 "));
            popup->readAloudItem->setCaption(QStringLiteral("不朗读 "));
        }
        shell::stopVoice();
    };
}

// Beside the window, level with the page, where the screen has room; else over the page's top right
// corner, clear of the title bar and the menus. Inside the work area either way.
void MainWindow::placeFindBox()
{
    QWidget& box = findBox();
    const QRect page(readerView->mapToGlobal(QPoint(0, 0)), readerView->size());
    const QRect area = screen() ? screen()->availableGeometry() : page;
    box.move(
        reader::firstFindBoxPlace(box.size(), frameGeometry(), page, area, platform::twipsToPixels(150)));
}

reader::FindBox& MainWindow::findBox()
{
    if (!findBox_)
        findBox_ = new reader::FindBox(*textLoader, *readerView, this);
    return *static_cast<reader::FindBox*>(findBox_.data());
}

ReaderPopupMenu* MainWindow::popupMenu() const
{
    return static_cast<ReaderPopupMenu*>(popup_.data());
}

void MainWindow::hidePopup()
{
    if (popup_)
        popup_->hide();
}

void MainWindow::openPopupAt(const QString& point)
{
    rightClickButton.call(point);
}

// The popup opens at page points; a point outside the page (the lookup bar is above it) maps back to the same
// place on the screen.
void MainWindow::openPopupAtScreenPoint(const QPoint& globalPosition)
{
    const QPoint pagePoint = readerView->mapFromGlobal(globalPosition);
    openPopupAt(QStringLiteral("%1/%2").arg(pagePoint.x()).arg(pagePoint.y()));
}

// The page reported a right-button press; its point, "x/y" in pixels, is the argument.
void MainWindow::openPopupAtReportedPoint()
{
    const std::optional<QPoint> point = shell::parsePagePoint(rightClickButton.argument());
    if (!point || !popup_)
        return;
    popupMenu()->openAtPagePoint(*point);
    rightClickButton.setArgument({});
}

} // namespace shell
