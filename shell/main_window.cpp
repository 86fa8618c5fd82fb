/*
 * Builds the borderless main window and routes its events. buildControls creates the content
 * frame, the header strip with the quick-lookup bar, the pane area holding the reader and book
 * tree, the speaker and word capture, the frame, menu bar and command timer, the speed slider, and
 * the hidden call buttons, and it wires their callbacks to this window's methods. A resize runs a
 * fixed series of guarded layout steps. The frame is shaped first, because later steps read the
 * right title piece's new place. The window's own mouse events and its painting go straight to
 * MainFrame. An application-wide filter sees key presses first and also serves the header strip
 * and the maker link.
 */
#include "shell/main_window.h"

#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "dictionary/dict_speech.h"
#include "dictionary/quick_lookup_bar.h"
#include "dictionary/word_capture.h"
#include "platform/guarded_steps.h"
#include "platform/key_codes.h"
#include "platform/twips.h"
#include "reader/book_tree.h"
#include "reader/reader_view.h"
#include "reader/side_window.h"
#include "reader/text_loader.h"
#include "shell/exit_program.h"
#include "shell/frame_pictures.h"
#include "shell/main_frame.h"
#include "shell/maker_site.h"
#include "shell/menu_bar.h"
#include "shell/menu_command_timer.h"
#include "shell/pane_area.h"
#include "shell/pane_layout.h"
#include "shell/program_windows.h"
#include "shell/reader_popup_menu.h"
#include "shell/twips_rect.h"
#include "shell/voice_link.h"
#include "shell/voice_word_speaker.h"
#include "shell/window_showing.h"
#include "speech/read_aloud_command.h"
#include "speech/speaker_picture.h"
#include "speech/speed_slider.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace shell
{

namespace
{

// The design size in twips; buildControls turns it into the window's starting size in pixels.
constexpr int kDesignWidthTwips = 11775;
constexpr int kDesignHeightTwips = 8670;
constexpr int kHeaderStripHeightTwips = 705;
const QColor kContentFrameColour(224, 224, 224);
const QColor kHeaderStripColour(192, 192, 255);
constexpr int kLookupBarLeftTwips = 400;

QWidget* colouredPanel(QWidget* parent, const QColor& colour)
{
    auto* panel = new QWidget(parent);
    panel->setAutoFillBackground(true);
    panel->setPalette(QPalette(colour));
    return panel;
}

// ORs one bit for each held modifier: Ctrl+Shift gives ShiftKey | CtrlKey, and any other modifier
// is ignored.
int modifierMask(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? ShiftKey : 0) | (modifiers & Qt::ControlModifier ? CtrlKey : 0) |
           (modifiers & Qt::AltModifier ? AltKey : 0);
}

} // namespace

// The window has no system frame, so MainFrame paints the title bar and handles moving and sizing.
// The controls are built before load runs.
MainWindow::MainWindow(QString programFolder)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_programFolder(std::move(programFolder))
{
    setWindowTitle(QStringLiteral("Zendrel 2010"));
    buildControls();
    load();
}

// frame_ is built after contentFrame and the panes, because it takes contentFrame as its content.
// The application filter is installed last, once every control it checks exists.
void MainWindow::buildControls()
{
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));
    setAutoFillBackground(true);

    topBand = new QWidget(this);
    topBand->setAutoFillBackground(true);
    contentFrame = colouredPanel(this, kContentFrameColour);
    headerStrip = colouredPanel(contentFrame, kHeaderStripColour);
    QPalette headerSkin = headerStrip->palette();
    headerSkin.setBrush(QPalette::Window, QBrush(headerTilePicture())); // a brush picture tiles
    headerStrip->setPalette(headerSkin);
    headerStrip->setMouseTracking(true);
    headerStrip->installEventFilter(this);

    lookupBar = new dictionary::QuickLookupBar(m_programFolder, headerStrip);
    // Results are painted over the strip's own tile, so the bar looks of a piece with the strip.
    lookupBar->setBackgroundPicture(QPixmap::fromImage(headerTilePicture()));
    // Plain aliases of the bar's own controls, so other windows can reach them through this
    // window.
    searchBox = lookupBar->searchBox;
    resultLabel = lookupBar->resultLabel;
    phoneticLabel = lookupBar->phoneticLabel;
    phoneticPanel = lookupBar->phoneticPanel;
    connect(lookupBar, &dictionary::QuickLookupBar::popupRequested, this,
            &MainWindow::openPopupAtScreenPoint);
    speedTip = new QLineEdit(this);
    speedTip->hide();

    // The reader goes into the pane area's second box, and the book tree into its first.
    panes_ = new PaneArea(contentFrame, [this] { closeMenus(); });
    readerView = new reader::ReaderView(panes_->paneBoxes[1]);
    panes_->readerView = readerView;
    speaker_ = std::make_unique<VoiceWindowsSpeaker>();
    // The dictionary window speaks with the same voices, and loads the English word speaker when it is gone.
    dictionary::dictionaryVoices = {speaker_.get(), [] { windows::englishReader.get(); }};
    capture_ = std::make_unique<dictionary::WordCapture>(*lookupBar, *this, *speaker_);
    connect(readerView, &reader::ReaderView::pageReport, this, &MainWindow::pageReported);
    capture_->setButtonHeldQuery([this] { return readerView->mouseButtonHeld(); });
    connect(readerView, &reader::ReaderView::mouseReleased, this,
            [this] { capture_->onPageMouseReleased(); });
    textLoader = std::make_unique<reader::TextLoader>(*readerView);
    // Large files open in the separate viewer, which is first shown topmost in the normal state.
    textLoader->openInBigFileViewer = [](const QString& path, const QString& folder) {
        reader::BigFileViewer& viewer = windows::bigFileViewerWindow();
        showTopMost(viewer, WindowStateChange::Normal);
        viewer.openFile(path, folder);
    };
    bookTree = new reader::BookTree(*readerView, panes_->paneBoxes[0]);
    // The book tree presses the same hidden button that other windows press, so one handler opens
    // the page.
    bookTree->openMakerPage = [this] { makerPageButton.press(); };
    // The outside dictionary takes over capture and reading: the popup shows both switched off.
    bookTree->captureAndReadingSwitchedOff = [this] {
        if (ReaderPopupMenu* popup = popupMenu()) {
            popup->captureItem->setCaption(QStringLiteral("不取词 "));
            popup->readAloudItem->setCaption(QStringLiteral("不朗读 "));
        }
        shell::stopVoice();
    };
    panes_->treeView = bookTree;

    // The frame, menu bar and command timer are children of this window, so they go when it does.
    // A menu item's command runs through the timer.
    frame_ = new MainFrame(*this, contentFrame);
    menuBar_ = new MenuBar(this, [this](int index) { menuItemClicked(index); });
    commandTimer_ = new MenuCommandTimer([this](int index) { doMenuCommand(index); }, this);

    // The slider and the speaker picture stay hidden until the first resize places them and shows
    // them.
    speedSlider = new speech::SpeedSlider(this, speedTip, [] { applyVoiceRate(); });
    speakerPicture = new speech::SpeakerPicture(this);
    speedSlider->hide();
    speakerPicture->hide();

    makerLink = controls::plainLabel(this);
    makerLink->setGeometry(twipsToPixels(QRect(120, 150, 555, 465)));
    makerLink->setCursor(Qt::PointingHandCursor);
    makerLink->installEventFilter(this);
    makerLink->setToolTip(controls::plainToolTip(makerTooltip()));

    menuClickButton.setHandler([this] { menuItemClicked(menuClickButton.argument().toInt()); });
    rightClickButton.setHandler([this] { openPopupAtReportedPoint(); });
    makerPageButton.setHandler([this] { openMakerPage(QStringLiteral("TwoLook.asp")); });
    readSelectionButton.setHandler([this] { readSelectionAloud(readerView->selectedText(), popupMenu()); });
    taskbarRequest.setChangeHandler([this] { relayTaskbarRequest(); });
    // Filters events for the whole application, which eventFilter needs to see every key press
    // before the focused control does.
    qApp->installEventFilter(this);
}

const QString& MainWindow::paneMode() const
{
    return panes_->paneMode;
}

void MainWindow::pageReported(const QString& title, const QString& status, const QString& selection)
{
    capture_->onPageReport(title, status, selection);
}

// The pane area's callback exists before menuBar_ is built, so a call in that window finds it
// null.
void MainWindow::closeMenus()
{
    if (menuBar_)
        menuBar_->closeMenus();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The exit command unloads this window itself, after the voices have stopped.
    event->ignore();
    exitProgram();
}

// Only the title bar is painted here; everything else is a child widget.
void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    frame_->paintTitleBar(painter);
}

// The resize handling: the frame, the side bar and panes, the speed slider, the band under the title bar.
void MainWindow::resizeEvent(QResizeEvent*)
{
    // The steps run in this order: hide the speed tip, shape the frame, resize the panes, place
    // the slider, then the top band, then the header strip and lookup bar.
    platform::runGuardedSteps(
        [&] { speedTip->hide(); }, [&] { frame_->shapeWindow(); }, [&] { panes_->resize(); },
        [&] {
            const SliderPlacement slider =
                placeSpeedSlider(platform::pixelsToTwips(width()), platform::pixelsToTwips(height()));
            speedSlider->setGeometry(twipsToPixels(slider.speedSlider));
            speakerPicture->setGeometry(twipsToPixels(slider.speakerPicture));
            speedSlider->show();
            speakerPicture->show();
        },
        [&] {
            // The top band starts 20 twips above the right title piece's bottom and 25 twips from
            // the left. It is 80 twips high and 70 twips narrower than the window.
            const int top = frame_->rightTitlePiece->y() + frame_->rightTitlePiece->height() -
                            platform::twipsToPixels(20);
            topBand->setGeometry(platform::twipsToPixels(25), top, width() - platform::twipsToPixels(70),
                                 platform::twipsToPixels(80));
        },
        [&] {
            headerStrip->setGeometry(0, 0, contentFrame->width(),
                                     platform::twipsToPixels(kHeaderStripHeightTwips));
            // The bar keeps clear of the picture at the content area's right edge.
            const int barLeft = platform::twipsToPixels(kLookupBarLeftTwips);
            // The lookup bar runs from 400 twips to the right edge piece and is as tall as the
            // header strip.
            lookupBar->setGeometry(barLeft, 0,
                                   headerStrip->width() - barLeft - panes_->rightEdgePiece->width(),
                                   headerStrip->height());
            // Raising keeps the right title piece above the window's other children. update
            // repaints the title bar at the new width.
            frame_->rightTitlePiece->raise();
            update();
        });
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    frame_->windowPressed(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    frame_->windowMoved(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    frame_->windowReleased(event);
}

void MainWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    frame_->windowDoubleClicked(event);
}

// Key preview: every key pressed while this window is active reaches the key handler first. The
// application-wide filter sees a key once per widget it passes through; only its first delivery counts.
// F1 opens the help from the side window too, where the help shows.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // Only keys meant for this window or for the side window are handled; all others pass
        // through.
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool inSideWindow = widget && bookTree && widget->window() == bookTree->sideWindow();
        if (!widget || (widget->window() != this && !inSideWindow))
            return false;
        // One key event passes through the filter once for each widget it reaches on its way up.
        // The same event with the same timestamp is therefore a later delivery and is skipped.
        static const QEvent* lastKey = nullptr;
        static quint64 lastStamp = 0;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == lastKey && key->timestamp() == lastStamp)
            return false;
        lastKey = key;
        lastStamp = key->timestamp();
        // In the side window only F1 is acted on, and the key is never used up there.
        if (inSideWindow) {
            if (key->key() == Qt::Key_F1)
                platform::runGuarded([this] { openGrammarHelp(); });
            return false;
        }
        // The key is used up when handleKeyDown reports that it used it.
        return handleKeyDown(platform::vkFromQtKey(key->key()), modifierMask(key->modifiers()));
    }
    // The header strip never uses up an event: moves reset a pointer shape the frame may have
    // left, and releases close the menus.
    if (watched == headerStrip) {
        if (event->type() == QEvent::MouseMove)
            unsetCursor();
        if (event->type() == QEvent::MouseButtonRelease)
            closeMenus();
        return false;
    }
    if (watched == makerLink) {
        if (event->type() == QEvent::MouseMove)
            unsetCursor();
        // A release on the maker link opens its index page and is used up.
        if (event->type() == QEvent::MouseButtonRelease) {
            openMakerPage(QStringLiteral("index.asp"));
            return true;
        }
    }
    return false;
}

} // namespace shell
