/*
 * Puts the pane widgets inside the content frame at places PaneLayout computes in twips,
 * converting each rectangle to pixels. The constructor builds the side bar with its buttons, the
 * panes, the outline and three splitter bars. resize and placeSideBarLines pass the frame's size
 * to the layout and then move the widgets, and layoutPanes places the panes for the mode. The
 * event filter runs the splitter drag: a press shows the ghost bar, moves go through the layout's
 * drag rule, and the release commits the splitter and lays the panes out again.
 */
#include "shell/pane_area.h"

#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "platform/guarded_steps.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "shell/frame_pictures.h"
#include "shell/program_windows.h"
#include "shell/twips_rect.h"
#include "shell/window_showing.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace shell
{

namespace
{

const QColor kSideBarColour(192, 192, 255);
const QColor kGreen(0, 128, 0);
const QColor kOrange(255, 128, 0);
const QColor kSplitterColour(224, 224, 224);
const QColor kGhostColour(255, 224, 192);
const QColor kPaneColour(192, 255, 192);

// The content rectangle: an outline only, which the pointer passes through.
class Outline : public QWidget
{
  public:
    explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(kSideBarColour);
        // Shrinking the rectangle by one pixel on the right and bottom keeps the outline's last
        // row and column inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QWidget* colouredBox(QWidget* parent, const QColor& colour)
{
    auto* box = new QWidget(parent);
    box->setAutoFillBackground(true);
    box->setPalette(QPalette(colour));
    return box;
}

// A label in one colour at a fixed twip width, with the horizontal split pointer; scaled contents
// stretch any picture set on it to the bar's height.
QLabel* splitterBar(QWidget* parent, const QColor& colour, int widthTwips)
{
    auto* bar = controls::plainLabel(parent);
    bar->setAutoFillBackground(true);
    bar->setPalette(QPalette(colour));
    bar->setScaledContents(true);
    bar->setFixedWidth(platform::twipsToPixels(widthTwips));
    bar->setCursor(Qt::SplitHCursor);
    return bar;
}

// A null pointer counts as not shown, so a window that was never loaded is shown at the first
// press.
bool visibleAndNotMinimised(QWidget* window)
{
    return window && window->isVisible() && !window->isMinimized();
}

// "show" and "mini" are kept as the other windows read them; whether the press shows or hides the window
// goes by what the user sees, so a window closed or minimised by its own buttons comes back at the first
// press.
template <class Window>
void toggleSideWindow(WindowInstance<Window>& instance, QString& state,
                      const std::function<void()>& closeMenus)
{
    // Showing also closes the menus; hiding leaves them as they are.
    if (!visibleAndNotMinimised(instance.loaded())) {
        showTopMost(instance.get(), WindowStateChange::Normal);
        state = QStringLiteral("show");
        closeMenus();
    } else {
        instance.get().hide();
        state = QStringLiteral("mini");
    }
}

} // namespace

PaneArea::PaneArea(QWidget* content, std::function<void()> closeMenus)
    : QObject(content), content_(content), closeMenus_(std::move(closeMenus))
{
    paneBoxes[0] = colouredBox(content, kPaneColour);
    paneBoxes[1] = colouredBox(content, kPaneColour);
    contentOutline = new Outline(content);

    sideBarPanel = controls::plainLabel(content);
    // The side bar's rectangle is in twips, 720 down from the frame's top; the button rectangles
    // below subtract the same 720 to turn frame coordinates into coordinates inside the bar.
    const QRect sideBar(PaneLayout::kSideBarLeft, 720, PaneLayout::kSideBarWidth, PaneLayout::kSideBarHeight);
    sideBarPanel->setGeometry(twipsToPixels(sideBar));
    static_cast<QLabel*>(sideBarPanel)
        ->setPixmap(QPixmap::fromImage(sideBarPicture(sideBarPanel->width(), sideBarPanel->height())));
    // Mouse tracking lets the event filter see moves made with no button pressed, which it needs
    // in order to reset the pointer.
    sideBarPanel->setMouseTracking(true);
    sideBarPanel->installEventFilter(this);
    treeAndReaderButton = sideButton(QStringLiteral("AB"), QRect(-30, 1110 - 720, 405, 765), kGreen, 9.75);
    readerOnlyButton = sideButton(QStringLiteral("-B-"), QRect(-60, 1890 - 720, 435, 765), kOrange, 9.75);
    dictionaryButton = sideButton(QStringLiteral("查"), QRect(-60, 2670 - 720, 435, 765), kGreen, 9.75);
    recorderButton = sideButton(QStringLiteral("录"), QRect(-60, 3450 - 720, 435, 765), kGreen, 9);
    connect(treeAndReaderButton, &controls::PictureButton::clicked, this, [this] { showTreeAndReader(); });
    connect(readerOnlyButton, &controls::PictureButton::clicked, this, [this] { showReaderOnly(); });
    connect(dictionaryButton, &controls::PictureButton::clicked, this, [this] { toggleDictionary(); });
    connect(recorderButton, &controls::PictureButton::clicked, this, [this] { toggleRecorder(); });

    // Only the draggable splitter gets the event filter; the ghost and the second bar are plain
    // and start hidden.
    auto* bar = splitterBar(content, kSplitterColour, PaneLayout::kSplitterWidth);
    bar->setPixmap(QPixmap::fromImage(splitterPicture()));
    splitter = bar;
    splitter->installEventFilter(this);
    splitterGhost = splitterBar(content, kGhostColour, PaneLayout::kGhostWidth);
    splitterGhost->hide();
    secondSplitter = splitterBar(content, kSplitterColour, PaneLayout::kSplitterWidth);
    secondSplitter->hide();
    rightEdgePiece = colouredBox(content, kSideBarColour);
    rightEdgePiece->resize(platform::twipsToPixels(360), platform::twipsToPixels(645));
}

controls::PictureButton* PaneArea::sideButton(const QString& caption, const QRect& twips,
                                              const QColor& colour, double points)
{
    auto* button = new controls::PictureButton(sideBarPanel);
    button->setGeometry(twipsToPixels(twips));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    button->setCaptionFont(font);
    // The bar shows a button only up to where the reader pane begins, a little inside the bar's right edge;
    // the caption, centred on the whole button, gets smaller until it lies inside the part that shows.
    const int shownRight = sideBarPanel->width() - platform::twipsToPixels(45) - button->x();
    // Take, for example, a 30-pixel bar, a 3-pixel inset, and a button at x = -4 that is 29 wide.
    // Then shownRight is 31, and with a 1-pixel margin halfWidthShown is 31 - 14 - 1 = 16, so the
    // caption may be at most 32 pixels wide.
    const int halfWidthShown = shownRight - button->width() / 2 - platform::twipsToPixels(20);
    // Steps down by a quarter point while the caption is too wide, and stops at 6 points even if
    // the caption still does not fit.
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > 2 * halfWidthShown)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    button->setCaptionPointSize(float(font.pointSizeF()));
    button->setCaptionColour(colour);
    button->setCaption(caption);
    // Entering a side-bar button puts back the pointer a frame edge may have left.
    connect(button, &controls::PictureButton::pointerMovedInside, this,
            [this] { content_->window()->unsetCursor(); });
    return button;
}

void PaneArea::placeSideBarLines()
{
    // The layout step comes first because the moves below read their positions from the layout
    // after it has been given the frame's size in twips.
    platform::runGuardedSteps(
        [&] {
            layout_.placeSideBarLines(platform::pixelsToTwips(content_->width()),
                                      platform::pixelsToTwips(content_->height()));
        },
        [&] {
            const int top = platform::twipsToPixels(layout_.barsTop());
            const int height = platform::twipsToPixels(layout_.barsHeight());
            sideBarPanel->move(sideBarPanel->x(), top);
            splitterGhost->setGeometry(platform::twipsToPixels(layout_.ghostLeft()), top,
                                       splitterGhost->width(), height);
            splitter->setGeometry(platform::twipsToPixels(layout_.splitterBarLeft()), top, splitter->width(),
                                  height);
            secondSplitter->setGeometry(platform::twipsToPixels(layout_.secondSplitterBarLeft()), top,
                                        secondSplitter->width(), height);
            contentOutline->setGeometry(twipsToPixels(layout_.contentOutline()));
        });
}

void PaneArea::resize()
{
    platform::runGuardedSteps(
        [&] {
            layout_.resize(platform::pixelsToTwips(content_->width()),
                           platform::pixelsToTwips(content_->height()));
        },
        [&] {
            // The rule may have moved the splitters away from where the side-bar lines put them.
            const int left = platform::twipsToPixels(layout_.splitterBarLeft());
            splitter->move(left, splitter->y());
            splitterGhost->move(platform::twipsToPixels(layout_.ghostLeft()), splitterGhost->y());
            secondSplitter->move(platform::twipsToPixels(layout_.secondSplitterBarLeft()),
                                 secondSplitter->y());
            contentOutline->setGeometry(twipsToPixels(layout_.contentOutline()));
            const int top = platform::twipsToPixels(layout_.barsTop());
            sideBarPanel->move(sideBarPanel->x(), top);
            for (QWidget* bar : {splitterGhost, splitter, secondSplitter})
                bar->setGeometry(bar->x(), top, bar->width(), platform::twipsToPixels(layout_.barsHeight()));
        },
        [&] { layoutPanes(paneMode); },
        [&] { rightEdgePiece->move(contentOutline->geometry().right() + 1, sideBarPanel->y()); });
}

void PaneArea::layoutPanes(const QString& mode)
{
    const PaneRects rects = layout_.layoutPanes(mode);
    // An invalid result, as for a mode other than AB or B, leaves every widget where it was.
    if (!rects.valid)
        return;
    platform::runGuardedSteps(
        [&] {
            // The tree box is moved only when it shows and is hidden otherwise, so in B mode it
            // keeps its old rectangle.
            if (rects.treeVisible)
                paneBoxes[0]->setGeometry(twipsToPixels(rects.tree));
            paneBoxes[0]->setVisible(rects.treeVisible);
        },
        [&] {
            paneBoxes[1]->setGeometry(twipsToPixels(rects.reader));
            paneBoxes[1]->show();
        },
        [&] {
            // readerView and treeView stay null until the window sets them; null ones are skipped.
            if (readerView)
                readerView->setGeometry(twipsToPixels(rects.webView));
        },
        [&] {
            if (treeView && rects.treeVisible)
                treeView->setGeometry(twipsToPixels(rects.bookTree));
        },
        [&] {
            // Raised last, so the side bar and the splitter bars stay above the pane boxes just
            // placed.
            sideBarPanel->raise();
            splitter->raise();
            splitterGhost->raise();
        });
}

void PaneArea::lightSideButtons(bool ab)
{
    // The button of the chosen mode gets -1 and the others get 0; the dictionary and recorder
    // buttons always get 0.
    recorderButton->setLitState(0);
    readerOnlyButton->setLitState(ab ? 0 : -1);
    dictionaryButton->setLitState(0);
    treeAndReaderButton->setLitState(ab ? -1 : 0);
}

void PaneArea::showTreeAndReader()
{
    // The mode is set before layoutPanes so that the panes follow it; the menus close last.
    platform::runGuardedSteps([&] { secondSplitter->hide(); }, [&] { splitter->show(); },
                              [&] { lightSideButtons(true); }, [&] { paneMode = QStringLiteral("AB"); },
                              [&] { layoutPanes(paneMode); }, [&] { closeMenus_(); });
}

void PaneArea::showReaderOnly()
{
    platform::runGuardedSteps(
        [&] {
            secondSplitter->hide();
            splitter->hide();
        },
        [&] { lightSideButtons(false); }, [&] { paneMode = QStringLiteral("B"); },
        [&] { layoutPanes(paneMode); }, [&] { closeMenus_(); });
}

void PaneArea::toggleDictionary()
{
    platform::runGuarded(
        [&] { toggleSideWindow(windows::dictionary, platform::program::dictWindowState, closeMenus_); });
}

void PaneArea::toggleRecorder()
{
    platform::runGuarded(
        [&] { toggleSideWindow(windows::recorder, platform::program::recorderWindowState, closeMenus_); });
}

bool PaneArea::eventFilter(QObject* watched, QEvent* event)
{
    // Mouse positions are in pixels; scale turns them into twips so they can be compared with the
    // layout's numbers.
    const double scale = platform::twipsPerPixel();
    if (watched == sideBarPanel) {
        // The strip along the left edge keeps the frame's resize pointer.
        if (event->type() == QEvent::MouseMove &&
            static_cast<QMouseEvent*>(event)->position().x() * scale > 30)
            content_->window()->unsetCursor();
        return false;
    }
    if (watched != splitter)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        dragging_ = true;
        // Remembers where in the bar the press landed, in twips, so the drag keeps that offset
        // instead of jumping the bar's left edge to the pointer.
        dragGripTwips_ = int(mouse->position().x() * scale);
        splitterGhost->show();
        splitterGhost->raise();
        // The press is consumed; moves and releases with no press before them pass on to the bar.
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Positions are relative to the splitter, which stays put during the drag: with the bar at
        // 3000 twips, a grip of 30 and the pointer at 150, the asked left is 3000 + 150 - 30 =
        // 3120.
        const int asked = layout_.splitterBarLeft() + int(mouse->position().x() * scale) - dragGripTwips_;
        // The layout decides where the ghost may go, and the ghost follows that answer rather than
        // the asked value.
        layout_.dragSplitterTo(asked);
        splitterGhost->move(platform::twipsToPixels(layout_.ghostLeft()), splitterGhost->y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        splitterGhost->hide();
        // The splitter moves only on release, to the left edge the layout settled on; then the
        // panes are laid out again.
        layout_.releaseSplitter();
        splitter->move(platform::twipsToPixels(layout_.splitterBarLeft()), splitter->y());
        layoutPanes(paneMode);
        return true;
    default:
        return false;
    }
}

} // namespace shell
