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

namespace shell {

namespace {

const QColor kSideBarColour(192, 192, 255);
const QColor kGreen(0, 128, 0);
const QColor kOrange(255, 128, 0);
const QColor kSplitterColour(224, 224, 224);
const QColor kGhostColour(255, 224, 192);
const QColor kPaneColour(192, 255, 192);

// The content rectangle: an outline only, which the pointer passes through.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(kSideBarColour);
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

bool visibleAndNotMinimised(QWidget* window)
{
    return window && window->isVisible() && !window->isMinimized();
}

// "show" and "mini" are kept as the other windows read them; whether the press shows or hides the window
// goes by what the user sees, so a window closed or minimised by its own buttons comes back at the first press.
template <class Window>
void toggleSideWindow(WindowInstance<Window>& instance, QString& state, const std::function<void()>& closeMenus)
{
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
    : QObject(content)
    , content_(content)
    , closeMenus_(std::move(closeMenus))
{
    PicMainBox[0] = colouredBox(content, kPaneColour);
    PicMainBox[1] = colouredBox(content, kPaneColour);
    Shape1 = new Outline(content);

    Picboxbian = controls::plainLabel(content);
    const QRect sideBar(PaneLayout::kSideBarLeft, 720, PaneLayout::kSideBarWidth, PaneLayout::kSideBarHeight);
    Picboxbian->setGeometry(twipsToPixels(sideBar));
    static_cast<QLabel*>(Picboxbian)
        ->setPixmap(QPixmap::fromImage(sideBarPicture(Picboxbian->width(), Picboxbian->height())));
    Picboxbian->setMouseTracking(true);
    Picboxbian->installEventFilter(this);
    treeAndReaderButton = sideButton(QStringLiteral("AB"), QRect(-30, 1110 - 720, 405, 765), kGreen, 9.75);
    readerOnlyButton = sideButton(QStringLiteral("-B-"), QRect(-60, 1890 - 720, 435, 765), kOrange, 9.75);
    dictionaryButton = sideButton(QStringLiteral("查"), QRect(-60, 2670 - 720, 435, 765), kGreen, 9.75);
    recorderButton = sideButton(QStringLiteral("录"), QRect(-60, 3450 - 720, 435, 765), kGreen, 9);
    connect(treeAndReaderButton, &controls::PictureButton::Click, this, [this] { showTreeAndReader(); });
    connect(readerOnlyButton, &controls::PictureButton::Click, this, [this] { showReaderOnly(); });
    connect(dictionaryButton, &controls::PictureButton::Click, this, [this] { toggleDictionary(); });
    connect(recorderButton, &controls::PictureButton::Click, this, [this] { toggleRecorder(); });

    auto* splitter = splitterBar(content, kSplitterColour, PaneLayout::kSplitterWidth);
    splitter->setPixmap(QPixmap::fromImage(splitterPicture()));
    PicGeLine11 = splitter;
    PicGeLine11->installEventFilter(this);
    PicGeLine1 = splitterBar(content, kGhostColour, PaneLayout::kGhostWidth);
    PicGeLine1->hide();
    PicGeLine22 = splitterBar(content, kSplitterColour, PaneLayout::kSplitterWidth);
    PicGeLine22->hide();
    Picright2 = colouredBox(content, kSideBarColour);
    Picright2->resize(platform::twipsToPixels(360), platform::twipsToPixels(645));
}

controls::PictureButton* PaneArea::sideButton(const QString& caption, const QRect& twips,
                                              const QColor& colour, double points)
{
    auto* button = new controls::PictureButton(Picboxbian);
    button->setGeometry(twipsToPixels(twips));
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(points);
    button->setFont(font);
    // The bar shows a button only up to where the reader pane begins, a little inside the bar's right edge; the
    // caption, centred on the whole button, gets smaller until it lies inside the part that shows.
    const int shownRight = Picboxbian->width() - platform::twipsToPixels(45) - button->x();
    const int halfWidthShown = shownRight - button->width() / 2 - platform::twipsToPixels(20);
    while (font.pointSizeF() > 6 && QFontMetrics(font).horizontalAdvance(caption) > 2 * halfWidthShown)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    button->setFontSize(float(font.pointSizeF()));
    button->setForeColor(colour);
    button->setCaption(caption);
    // Entering a side-bar button puts back the pointer a frame edge may have left.
    connect(button, &controls::PictureButton::MouseIn, this, [this] { content_->window()->unsetCursor(); });
    return button;
}

void PaneArea::placeSideBarLines()
{
    platform::runGuardedSteps(
        [&] {
            layout_.placeSideBarLines(platform::pixelsToTwips(content_->width()),
                                      platform::pixelsToTwips(content_->height()));
        },
        [&] {
            const int top = platform::twipsToPixels(layout_.barsTop());
            const int height = platform::twipsToPixels(layout_.barsHeight());
            Picboxbian->move(Picboxbian->x(), top);
            PicGeLine1->setGeometry(platform::twipsToPixels(layout_.PicGeLine1Left()), top, PicGeLine1->width(),
                                    height);
            PicGeLine11->setGeometry(platform::twipsToPixels(layout_.PicGeLine11Left()), top,
                                     PicGeLine11->width(), height);
            PicGeLine22->setGeometry(platform::twipsToPixels(layout_.PicGeLine22Left()), top,
                                     PicGeLine22->width(), height);
            Shape1->setGeometry(twipsToPixels(layout_.Shape1()));
        });
}

void PaneArea::resize()
{
    platform::runGuardedSteps(
        [&] {
            layout_.resize(platform::pixelsToTwips(content_->width()), platform::pixelsToTwips(content_->height()));
        },
        [&] {
            // The rule may have moved the splitters away from where the side-bar lines put them.
            const int left = platform::twipsToPixels(layout_.PicGeLine11Left());
            PicGeLine11->move(left, PicGeLine11->y());
            PicGeLine1->move(platform::twipsToPixels(layout_.PicGeLine1Left()), PicGeLine1->y());
            PicGeLine22->move(platform::twipsToPixels(layout_.PicGeLine22Left()), PicGeLine22->y());
            Shape1->setGeometry(twipsToPixels(layout_.Shape1()));
            const int top = platform::twipsToPixels(layout_.barsTop());
            Picboxbian->move(Picboxbian->x(), top);
            for (QWidget* bar : {PicGeLine1, PicGeLine11, PicGeLine22})
                bar->setGeometry(bar->x(), top, bar->width(), platform::twipsToPixels(layout_.barsHeight()));
        },
        [&] { layoutPanes(paneMode); },
        [&] { Picright2->move(Shape1->geometry().right() + 1, Picboxbian->y()); });
}

void PaneArea::layoutPanes(const QString& mode)
{
    const PaneRects rects = layout_.layoutPanes(mode);
    if (!rects.valid)
        return;
    platform::runGuardedSteps(
        [&] {
            if (rects.treeVisible)
                PicMainBox[0]->setGeometry(twipsToPixels(rects.tree));
            PicMainBox[0]->setVisible(rects.treeVisible);
        },
        [&] {
            PicMainBox[1]->setGeometry(twipsToPixels(rects.reader));
            PicMainBox[1]->show();
        },
        [&] {
            if (readerView)
                readerView->setGeometry(twipsToPixels(rects.webView));
        },
        [&] {
            if (treeView && rects.treeVisible)
                treeView->setGeometry(twipsToPixels(rects.bookTree));
        },
        [&] {
            Picboxbian->raise();
            PicGeLine11->raise();
            PicGeLine1->raise();
        });
}

void PaneArea::lightSideButtons(bool ab)
{
    recorderButton->setChangePic(0);
    readerOnlyButton->setChangePic(ab ? 0 : -1);
    dictionaryButton->setChangePic(0);
    treeAndReaderButton->setChangePic(ab ? -1 : 0);
}

void PaneArea::showTreeAndReader()
{
    platform::runGuardedSteps([&] { PicGeLine22->hide(); }, [&] { PicGeLine11->show(); },
                              [&] { lightSideButtons(true); }, [&] { paneMode = QStringLiteral("AB"); },
                              [&] { layoutPanes(paneMode); }, [&] { closeMenus_(); });
}

void PaneArea::showReaderOnly()
{
    platform::runGuardedSteps(
        [&] {
            PicGeLine22->hide();
            PicGeLine11->hide();
        },
        [&] { lightSideButtons(false); }, [&] { paneMode = QStringLiteral("B"); },
        [&] { layoutPanes(paneMode); }, [&] { closeMenus_(); });
}

void PaneArea::toggleDictionary()
{
    platform::runGuarded([&] { toggleSideWindow(windows::dictionary, program::dictWindowState, closeMenus_); });
}

void PaneArea::toggleRecorder()
{
    platform::runGuarded([&] { toggleSideWindow(windows::recorder, program::recorderWindowState, closeMenus_); });
}

bool PaneArea::eventFilter(QObject* watched, QEvent* event)
{
    const double scale = platform::twipsPerPixel();
    if (watched == Picboxbian) {
        // The strip along the left edge keeps the frame's resize pointer.
        if (event->type() == QEvent::MouseMove && static_cast<QMouseEvent*>(event)->position().x() * scale > 30)
            content_->window()->unsetCursor();
        return false;
    }
    if (watched != PicGeLine11)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        dragging_ = true;
        dragGripTwips_ = int(mouse->position().x() * scale);
        PicGeLine1->show();
        PicGeLine1->raise();
        return true;
    }
    case QEvent::MouseMove: {
        if (!dragging_)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int asked = layout_.PicGeLine11Left() + int(mouse->position().x() * scale) - dragGripTwips_;
        layout_.dragSplitterTo(asked);
        PicGeLine1->move(platform::twipsToPixels(layout_.PicGeLine1Left()), PicGeLine1->y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!dragging_)
            return false;
        dragging_ = false;
        PicGeLine1->hide();
        layout_.releaseSplitter();
        PicGeLine11->move(platform::twipsToPixels(layout_.PicGeLine11Left()), PicGeLine11->y());
        layoutPanes(paneMode);
        return true;
    default: return false;
    }
}

} // namespace shell
