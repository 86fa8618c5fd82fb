/*
 * Builds and drives the borderless main window's own frame: the painted title bar, three caption
 * buttons with hover pictures and delayed tooltip pictures, moving by the title bar, resizing from
 * edge bands, the rounded-top mask and the minimum size. The constructor creates the pieces as
 * children of the window and the content frame, and installs itself as event filter on each of
 * them. MainWindow forwards its own mouse events to the window* methods and its painting to
 * paintTitleBar. Mouse points are turned into twips and handed to pressZone or pointerShapeAt,
 * which choose a zone or pointer shape for that kind of surface. A press in a zone, or a drag on
 * the title bar, starts systemMove_, and releases seen by the filter or the window end it; a timer
 * drives TooltipClock while the pointer rests on a caption button.
 */
#include "shell/main_frame.h"

#include "controls/plain_text.h"
#include "controls/round_region.h"
#include "platform/guarded_steps.h"
#include "platform/twips.h"
#include "shell/exit_program.h"
#include "shell/frame_pictures.h"
#include "shell/main_window.h"
#include "shell/twips_rect.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWindow>

namespace shell
{

namespace
{

// Hover codes kept in hoverButton: caption button index i has code kMinimise + i, so index 1 is
// 11. tooltipFor and buttonFor turn a code back into a tooltip or a button.
constexpr int kMinimise = 10, kMaximise = 11, kClose = 12;
// Buttons' places inside the right title piece (twips).
constexpr int kButtonLefts[3] = {480, 810, 1140};
// One top, in twips, for all three buttons, measured inside rightTitlePiece because the buttons
// are its children.
constexpr int kButtonTop = 150;
const QColor kEdgePieceColour(170, 170, 240);

// Multiplies a pixel point by the twips-per-pixel scale; with a scale of 15, the point (2, 4)
// becomes (30, 60) twips.
QPointF inTwips(const QPointF& pixels)
{
    const double scale = platform::twipsPerPixel();
    return pixels * scale;
}

// Turns a zone into the Qt edges handed to the system resize; each corner zone combines two edges,
// and None gives an empty set, which resizeFrom never passes on.
Qt::Edges edgesOf(FrameZone zone)
{
    switch (zone) {
    case FrameZone::Left:
        return Qt::LeftEdge;
    case FrameZone::Right:
        return Qt::RightEdge;
    case FrameZone::Top:
        return Qt::TopEdge;
    case FrameZone::Bottom:
        return Qt::BottomEdge;
    case FrameZone::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case FrameZone::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case FrameZone::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case FrameZone::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    case FrameZone::None:
        break;
    }
    return {};
}

// The NE-SW diagonal is Qt's SizeBDiagCursor and NW-SE its SizeFDiagCursor; any shape not listed
// falls back to the arrow. setPointerFrom filters out Unchanged before calling this.
Qt::CursorShape cursorOf(PointerShape shape)
{
    switch (shape) {
    case PointerShape::DiagonalNeSw:
        return Qt::SizeBDiagCursor;
    case PointerShape::NorthSouth:
        return Qt::SizeVerCursor;
    case PointerShape::DiagonalNwSe:
        return Qt::SizeFDiagCursor;
    case PointerShape::WestEast:
        return Qt::SizeHorCursor;
    default:
        break;
    }
    return Qt::ArrowCursor;
}

// A plain widget painted in one colour through its palette. Mouse tracking lets the filter see
// moves with no button held, which the pointer-shape updates depend on.
QWidget* filledPiece(QWidget* parent, const QColor& colour)
{
    auto* piece = new QWidget(parent);
    piece->setAutoFillBackground(true);
    piece->setPalette(QPalette(colour));
    piece->setMouseTracking(true);
    return piece;
}

// The label takes the picture's size and tracks the mouse, so hover and pointer handling work
// without a held button.
QLabel* pictureLabel(QWidget* parent, const QImage& picture)
{
    auto* label = controls::plainLabel(parent);
    label->setPixmap(QPixmap::fromImage(picture));
    label->resize(picture.size());
    label->setMouseTracking(true);
    return label;
}

} // namespace

// rightTitlePiece must exist before the buttons and tooltips are built, because they are its
// children and their places are measured inside it.
MainFrame::MainFrame(MainWindow& window, QWidget* content)
    : QObject(&window), window_(window), content_(content),
      middlePiece_(titlePiecePicture(TitlePiece::Middle))
{
    window_.setMouseTracking(true);
    content_->setMouseTracking(true);

    // The left title picture is painted directly by paintTitleBar. The label is shown only while a
    // press or drag on the window is under way, and it is hidden again on release.
    leftTitlePiece = pictureLabel(&window_, titlePiecePicture(TitlePiece::Left));
    leftTitlePiece->hide();
    rightTitlePiece = pictureLabel(&window_, titlePiecePicture(TitlePiece::Right));
    const CaptionButton looks[3] = {CaptionButton::Minimise, CaptionButton::Maximise, CaptionButton::Close};
    // Each button gets a fixed 20 by 18 pixel box with its picture centred. The filter recognises
    // a button by its pointer and sends the button's events to captionButtonEvent with the
    // button's index.
    for (int i = 0; i < 3; ++i) {
        captionButtons[i] = pictureLabel(rightTitlePiece, captionButtonLook(looks[i], false));
        captionButtons[i]->setFixedSize(20, 18); // room for the wider hover look
        captionButtons[i]->setAlignment(Qt::AlignCenter);
        captionButtons[i]->move(platform::twipsToPixels(kButtonLefts[i]) - 4,
                                platform::twipsToPixels(kButtonTop));
        captionButtons[i]->installEventFilter(this);
    }
    // Each timeout runs tooltipTick, where clock_ decides whether the hovered button's tooltip
    // shows, stays parked or parks and stops.
    tooltipTimer = new QTimer(this);
    tooltipTimer->setInterval(TooltipClock::kIntervalMs);
    connect(tooltipTimer, &QTimer::timeout, this, [this] { tooltipTick(); });
    // The tooltip pictures are children of rightTitlePiece as well, and parkTooltips puts all
    // three out of sight before anything hovers.
    minimiseTip = pictureLabel(rightTitlePiece, tooltipPicture(QStringLiteral("最小化"), 41));
    maximiseTip = pictureLabel(rightTitlePiece, tooltipPicture(QStringLiteral("最大化"), 41));
    closeTip = pictureLabel(rightTitlePiece, tooltipPicture(QStringLiteral("关闭"), 30));
    parkTooltips();

    // The bottom strip and grip get their geometry in shapeWindow. darker(115) divides the
    // colour's brightness by 1.15. Only the corner piece has a fixed place, given here in twips.
    bottomStrip = filledPiece(content_, kEdgePieceColour);
    grip = filledPiece(content_, kEdgePieceColour.darker(115));
    cornerPiece = filledPiece(content_, kEdgePieceColour);
    cornerPiece->setGeometry(twipsToPixels(QRect(-30, 4920, 360, 645)));
    // The caption buttons already have the filter. Any watched widget that eventFilter does not
    // match earlier is treated as the content frame, the bottom strip or the grip.
    for (QWidget* surface : {static_cast<QWidget*>(content_), bottomStrip, grip, rightTitlePiece, cornerPiece,
                             static_cast<QWidget*>(leftTitlePiece)})
        surface->installEventFilter(this);
}

bool MainFrame::maximised() const
{
    return window_.isMaximized();
}

// Runs three steps in order: the rounded-top mask for the current size, the minimum size one pixel
// above the twips minimum, then the layout of the frame's pieces.
void MainFrame::shapeWindow()
{
    platform::runGuardedSteps(
        [&] { window_.setMask(controls::roundTopRegion(window_.width(), window_.height())); },
        [&] {
            // The window manager's own sizing loop keeps to the minimum as well.
            window_.setMinimumSize(platform::twipsToPixels(kMinimumWidthTwips) + 1,
                                   platform::twipsToPixels(kMinimumHeightTwips) + 1);
        },
        [&] {
            // The client size goes to twips so placeFrame works in design units; each rectangle it
            // returns goes back to pixels.
            const QSize client(platform::pixelsToTwips(window_.width()),
                               platform::pixelsToTwips(window_.height()));
            const FramePlacement placement = placeFrame(client);
            content_->setGeometry(twipsToPixels(placement.contentFrame));
            grip->setGeometry(twipsToPixels(placement.grip));
            bottomStrip->setGeometry(twipsToPixels(placement.bottomStrip));
            // Raising the grip keeps it above its siblings inside the content frame, so presses on
            // it reach the grip's own zones.
            grip->raise();
            // Pins the right title piece one pixel in from the window's right edge, 60 twips above
            // the top, so its upper part is cut off.
            rightTitlePiece->move(window_.width() - rightTitlePiece->width() - 1,
                                  platform::twipsToPixels(-60));
        });
}

// Stretches the middle picture across the whole width, writes the caption in bold white, then
// draws the left picture over the middle's left end. The left label is moved to the same place, so
// it lines up with the painted picture when a drag shows it.
void MainFrame::paintTitleBar(QPainter& painter)
{
    const int top = platform::twipsToPixels(-60);
    painter.drawImage(QRect(0, top, window_.width(), middlePiece_.height()), middlePiece_);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts 100 twips right of the left piece and a sixth of that piece's height down,
    // and ends where the right piece begins.
    const int x = leftTitlePiece->width() + platform::twipsToPixels(100);
    const int y = leftTitlePiece->height() / 6;
    painter.drawText(
        QRect(x, y, window_.width() - x - rightTitlePiece->width(), painter.fontMetrics().height()),
        Qt::AlignLeft | Qt::AlignTop, window_.titleCaption);
    painter.drawPixmap(0, top, leftTitlePiece->pixmap());
    leftTitlePiece->move(0, top);
}

// The zones of one surface: a press in an edge band hands the window to the system's sizing loop.
bool MainFrame::surfacePressed(QWidget* surface, FrameSurface kind, QMouseEvent* event)
{
    // Returns true only when a resize has started; the callers then treat the press as used up.
    const QPointF at = inTwips(event->position());
    const double w = platform::pixelsToTwips(surface->width());
    const double h = platform::pixelsToTwips(surface->height());
    return resizeFrom(pressZone(kind, at.x(), at.y(), w, h, window_.resizeMargin));
}

// Returns false when there is no zone, or when the window has no native handle yet; otherwise the
// system's resize loop takes over from the given edges.
bool MainFrame::resizeFrom(FrameZone zone)
{
    if (zone == FrameZone::None || !window_.windowHandle())
        return false;
    systemMove_.start(window_.windowHandle(), edgesOf(zone));
    return true;
}

// Unchanged leaves the cursor as it is, so a shape set on an earlier move stays until someone
// unsets it.
void MainFrame::setPointerFrom(QWidget* surface, FrameSurface kind, const QPointF& position)
{
    const QPointF at = inTwips(position);
    const PointerShape shape =
        pointerShapeAt(kind, at.x(), at.y(), platform::pixelsToTwips(surface->width()),
                       platform::pixelsToTwips(surface->height()), window_.resizeMargin);
    if (shape != PointerShape::Unchanged)
        window_.setCursor(cursorOf(shape));
}

// Only a left press arms the title-bar drag. If the press lands in an edge band and starts a
// resize, the flag is cleared so that a later move does not also start a move. When the window is
// maximised the press neither resizes nor moves it.
void MainFrame::windowPressed(QMouseEvent* event)
{
    window_.hidePopup();
    leftTitlePiece->show();
    dragOrigin_ = event->position();
    window_.closeMenus();
    leftPressedOnSurface_ = event->button() == Qt::LeftButton;
    if (maximised())
        return;
    if (surfacePressed(&window_, FrameSurface::Window, event))
        leftPressedOnSurface_ = false;
}

// The drag needs exactly the left button held and a movement of at least 2 pixels in Manhattan
// length: (1, 1) starts it, (1, 0) does not. Clearing the flag makes the move start only once per
// press.
void MainFrame::windowMoved(QMouseEvent* event)
{
    if (maximised())
        return;
    // The move starts at the first drag step, not at the press, so a double-click still reaches the window.
    if (leftPressedOnSurface_ && event->buttons() == Qt::LeftButton && window_.windowHandle() &&
        (event->position() - dragOrigin_).manhattanLength() >= 2) {
        leftPressedOnSurface_ = false;
        leftTitlePiece->show();
        systemMove_.start(window_.windowHandle());
    }
    setPointerFrom(&window_, FrameSurface::Window, event->position());
}

// Ends any system move and disarms the drag. If the window is not maximised it reshapes to the
// size the resize may have left, resets the cursor and hides the left title label.
void MainFrame::windowReleased(QMouseEvent*)
{
    systemMove_.released();
    leftPressedOnSurface_ = false;
    window_.show();
    if (maximised())
        return;
    shapeWindow();
    window_.unsetCursor();
    leftTitlePiece->hide();
}

// Only the work-area fit toggles here; while the system has the window maximised, a double-click
// does nothing.
void MainFrame::windowDoubleClicked(QMouseEvent*)
{
    if (maximised())
        return;
    window_.toggleWorkAreaMax();
    shapeWindow();
}

// Caption buttons come first and get every event type, not only mouse events. Other surfaces pass
// through every event that is not one of the four mouse event types.
bool MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < 3; ++i)
        if (watched == captionButtons[i])
            return captionButtonEvent(i, event);

    auto* surface = qobject_cast<QWidget*>(watched);
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return false;
    // The type check above means every event still here is a mouse event.
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A release ends the system's move or resize that a press on the frame started, however late it is read.
    if (type == QEvent::MouseButtonRelease)
        systemMove_.released();

    // The left title label never uses up an event: a release hides it and a move resets the
    // cursor.
    if (watched == leftTitlePiece) {
        if (type == QEvent::MouseButtonRelease)
            leftTitlePiece->hide();
        if (type == QEvent::MouseMove)
            window_.unsetCursor();
        return false;
    }
    // Over the corner piece, only moves more than 30 twips from its left edge reset the cursor.
    if (watched == cornerPiece) {
        if (type == QEvent::MouseMove && inTwips(mouse->position()).x() > 30)
            window_.unsetCursor();
        return false;
    }
    // Over the right title piece: a move sets the pointer shape and a double-click toggles the
    // work-area fit. A press in an edge zone resizes, and any other left press starts a window
    // move. Presses are always used up.
    if (watched == rightTitlePiece) {
        if (type == QEvent::MouseMove)
            setPointerFrom(rightTitlePiece, FrameSurface::RightTitlePiece, mouse->position());
        if (type == QEvent::MouseButtonDblClick && !maximised()) {
            window_.toggleWorkAreaMax();
            shapeWindow();
            return true;
        }
        if (type == QEvent::MouseButtonPress) {
            if (surfacePressed(rightTitlePiece, FrameSurface::RightTitlePiece, mouse))
                return true;
            window_.unsetCursor();
            if (mouse->button() == Qt::LeftButton)
                systemMove_.start(window_.windowHandle());
            return true;
        }
        return false;
    }

    // Maximised windows are not resized. A release reshapes the window, except on the bottom
    // strip.
    const FrameSurface kind = watched == content_      ? FrameSurface::ContentFrame
                              : watched == bottomStrip ? FrameSurface::BottomStrip
                                                       : FrameSurface::Grip;
    if (maximised())
        return false;
    if (type == QEvent::MouseMove)
        setPointerFrom(surface, kind, mouse->position());
    else if (type == QEvent::MouseButtonPress)
        return surfacePressed(surface, kind, mouse);
    else if (type == QEvent::MouseButtonRelease && kind != FrameSurface::BottomStrip)
        shapeWindow();
    return false;
}

// The middle button shows the Restore look while maximised. Moves and presses are recorded in
// captionReleasePlaces_, and the release point is taken from there. A click counts only when that
// point lies inside the button, so dragging off the button before releasing cancels it.
bool MainFrame::captionButtonEvent(int index, QEvent* event)
{
    const int hover = kMinimise + index;
    QLabel* button = captionButtons[index];
    const bool restoreLook = index == 1 && maximised();
    const CaptionButton look = index == 0    ? CaptionButton::Minimise
                               : index == 2  ? CaptionButton::Close
                               : restoreLook ? CaptionButton::Restore
                                             : CaptionButton::Maximise;
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)
        captionReleasePlaces_[index].seen(*static_cast<QMouseEvent*>(event));
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        window_.unsetCursor();
        // The hover picture is set only when the hovered button changed or its "hover" property is
        // false, so repeated moves do not reload it.
        if (hoverButton != hover || button->property("hover").toBool() == false) {
            button->setPixmap(QPixmap::fromImage(captionButtonLook(look, true)));
            button->setProperty("hover", true);
        }
        hoverButton = hover;
        if (!tooltipTimer->isActive())
            tooltipTimer->start();
        return false;
    // Leaving parks this button's tooltip, resets the clock, stops the timer and brings back the
    // normal look.
    case QEvent::Leave:
        park(tooltipFor(hover), button);
        clock_.clear();
        tooltipTimer->stop();
        button->setPixmap(QPixmap::fromImage(captionButtonLook(look, false)));
        button->setProperty("hover", false);
        return false;
    // Presses and releases are used up here, so they do not go on to rightTitlePiece, where a
    // press would start a window move.
    case QEvent::MouseButtonRelease:
        if (button->rect().contains(
                captionReleasePlaces_[index].of(*static_cast<QMouseEvent*>(event)).toPoint()))
            captionButtonClicked(index);
        return true;
    case QEvent::MouseButtonPress:
        return true;
    default:
        return false;
    }
}

// Menus close first. Index 2 exits. Index 1 toggles maximise and refreshes the button's look and
// tooltip. Index 0 parks the tooltips and puts the minimise look back to normal before the window
// goes to the taskbar.
void MainFrame::captionButtonClicked(int index)
{
    window_.closeMenus();
    platform::runGuardedSteps([&] {
        switch (index) {
        case 2:
            exitProgram();
            break;
        case 1:
            if (!maximised()) {
                window_.maximiseByButton();
            } else {
                window_.restoreFromMaximised();
            }
            parkTooltips();
            showMaximiseLook();
            break;
        case 0:
            window_.hidePopup();
            parkTooltips();
            captionButtons[0]->setPixmap(
                QPixmap::fromImage(captionButtonLook(CaptionButton::Minimise, false)));
            window_.minimiseOperation();
            break;
        default:
            break;
        }
    });
}

// The hover state comes from the button's "hover" property, so the look keeps its hover picture
// when the pointer is still over the button.
void MainFrame::showMaximiseLook()
{
    const bool hover = captionButtons[1]->property("hover").toBool();
    captionButtons[1]->setPixmap(QPixmap::fromImage(
        captionButtonLook(maximised() ? CaptionButton::Restore : CaptionButton::Maximise, hover)));
    maximiseTip->setPixmap(QPixmap::fromImage(
        tooltipPicture(maximised() ? QStringLiteral("还原") : QStringLiteral("最大化"), 41)));
}

// 12 gives the close tip and 10 the minimise tip; any other value, 11 included, gives the maximise
// tip.
QLabel* MainFrame::tooltipFor(int hover) const
{
    return hover == kClose ? closeTip : hover == kMinimise ? minimiseTip : maximiseTip;
}

// Clamps the code minus 10 to the range 0 to 2: 10 gives 0, and 13 gives 2.
QLabel* MainFrame::buttonFor(int hover) const
{
    return captionButtons[qBound(0, hover - kMinimise, 2)];
}

// A parked tooltip lies six button heights below its button, below the visible part of the title piece.
void MainFrame::park(QLabel* tip, QLabel* under)
{
    // The tooltip's x is kept. With a button at y 10 that is 18 high, the tooltip goes to y 118.
    tip->move(tip->x(), under->y() + 6 * under->height());
}

// The timer stops first, so no tick can show a tooltip again after this.
void MainFrame::parkTooltips()
{
    tooltipTimer->stop();
    park(minimiseTip, captionButtons[0]);
    park(maximiseTip, captionButtons[1]);
    park(closeTip, captionButtons[2]);
}

// Every tick first parks all three tooltips level with the close tooltip. Only a valid hover code
// then lets the clock decide whether to show one.
void MainFrame::tooltipTick()
{
    park(closeTip, captionButtons[2]);
    maximiseTip->move(maximiseTip->x(), closeTip->y());
    minimiseTip->move(minimiseTip->x(), closeTip->y());
    if (hoverButton < kMinimise || hoverButton > kClose)
        return;
    QLabel* tip = tooltipFor(hoverButton);
    QLabel* button = buttonFor(hoverButton);
    switch (clock_.tick()) {
    case TooltipClock::Tick::Show:
        // The title piece is narrow; the tooltip stays inside it so it can be read whole.
        tip->move(
            qBound(0, int(button->x() - button->width() / 1.5), rightTitlePiece->width() - tip->width()),
            int(button->y() + 1.2 * button->height()));
        tip->raise();
        break;
    case TooltipClock::Tick::ParkAndStop:
        park(tip, button);
        tooltipTimer->stop();
        break;
    case TooltipClock::Tick::Park:
        break;
    }
}

} // namespace shell
