/*
 * Builds and runs the borderless frame. The constructor makes an outline under everything, a
 * painted title strip with a bold title label and four picture caption buttons, then filters
 * events on the window and the strip. A resize runs the content layout, then layoutFrame, then the
 * round mask. Strip presses start either a system move or a cursor-tracking drag held in dragGrip_
 * and dragging_. Alt then F4 and the window manager's close both end in unloadRequested.
 */
#include "controls/tool_window_frame.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/round_region.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace controls
{

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace
{

// The strip's height in twips. layoutFrame keeps this height at every window size and puts the
// strip 10 twips below the window's top.
constexpr int kStripHeight = 375;
const QColor kOutlineColor(125, 166, 255);

/// The window's outline: a 2-pixel rectangle under every other control.
class FrameOutline : public QWidget
{
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(kOutlineColor, 2));
        // The rectangle is inset one pixel so the 2-pixel pen, centred on its path, stays inside
        // the widget on all four sides.
        p.drawRect(QRectF(1, 1, width() - 2, height() - 2));
    }
};

/// The title strip: its background picture stretched 60 twips past its right end.
class TitleStrip : public QWidget
{
  public:
    explicit TitleStrip(QWidget* parent) : QWidget(parent), background_(titleStripPicture()) {}

  protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 255));
        // The image keeps its own height. Its width is scaled to the strip's width plus 60 twips,
        // and the extra is clipped at the right. The solid fill shows wherever the image does not
        // reach.
        p.drawImage(QRect(0, 0, width() + twipsToPixels(60), background_.height()), background_);
    }

  private:
    QImage background_;
};

// Each caption button gets its glyph's four state pictures, no caption text and a 300 by 285 twip
// size. layoutFrame spaces all four buttons by the close button's width.
PictureButton* captionButton(QWidget* strip, CaptionGlyph glyph)
{
    auto* button = new PictureButton(strip);
    button->setNormalPicture(captionButtonPicture(glyph, PictureSlot::Normal));
    button->setHoverPicture(captionButtonPicture(glyph, PictureSlot::Hover));
    button->setPressedPicture(captionButtonPicture(glyph, PictureSlot::Pressed));
    button->setFocusPicture(captionButtonPicture(glyph, PictureSlot::Focus));
    button->setCaption(QString());
    button->setCaptionPointSize(9.75f);
    button->setCaptionColour(QColor(192, 192, 255));
    button->resize(twipsToPixels(300), twipsToPixels(285));
    return button;
}

int twipsWidth(const QWidget* widget)
{
    return pixelsToTwips(widget->width());
}

} // namespace

ToolWindowFrame::ToolWindowFrame(QWidget* window, FrameVariant variant)
    : QObject(window), window_(window), variant_(variant)
{
    // The outline is lowered beneath the strip made next, and it lets mouse events through, so it
    // never takes clicks meant for other controls.
    window_->setWindowFlag(Qt::FramelessWindowHint, true);
    outline_ = new FrameOutline(window_);
    outline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    outline_->lower();

    strip_ = new TitleStrip(window_);
    title_ = plainLabel(strip_);
    QFont titleFont(QStringLiteral("宋体"));
    titleFont.setPointSizeF(10.5);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setStyleSheet(QStringLiteral("color: rgb(224, 224, 224); background: transparent;"));
    title_->move(twipsToPixels(variant_.titleLeftTwips), twipsToPixels(90));
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // This order fixes buttons_ as 0 minimise, 1 maximise, 2 close and 3 restore, the indexes the
    // accessors read.
    const CaptionGlyph glyphs[4] = {CaptionGlyph::Minimise, CaptionGlyph::Maximise, CaptionGlyph::Close,
                                    CaptionGlyph::Restore};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = captionButton(strip_, glyphs[i]);
        // Only each button's top is set here. layoutFrame sets every x and reuses this y.
        buttons_[i]->move(0, twipsToPixels(variant_.buttonTopTwips));
    }
    // Restore starts hidden and shares the maximise slot. maximise and restore swap which of the
    // two is shown.
    restoreButton()->hide();
    if (!variant_.maximiseButtons)
        maximiseButton()->hide();
    if (!variant_.stripCaptionButtons) {
        minimiseButton()->hide();
        closeButton()->hide();
    }
    connect(maximiseButton(), &PictureButton::clicked, this, &ToolWindowFrame::maximise);
    connect(restoreButton(), &PictureButton::clicked, this, &ToolWindowFrame::restore);

    window_->installEventFilter(this);
    strip_->installEventFilter(this);
    layoutFrame();
}

void ToolWindowFrame::placeAtLoad()
{
    const QRect screen = window_->screen()->geometry();
    // The window is laid out while parked 600 twips past the screen's right edge, then centred
    // from its laid-out size. For example, a 1920 by 1080 screen and an 800 by 600 window give
    // (560, 240).
    window_->move(screen.width() + twipsToPixels(600), window_->y());
    layoutFrame();
    window_->move((screen.width() - window_->width()) / 2, (screen.height() - window_->height()) / 2);
    // The flag is set only when it is missing, because changing flags hides a visible window,
    // which must then be shown again.
    if (!(window_->windowFlags() & Qt::WindowStaysOnTopHint)) {
        const bool shown = window_->isVisible();
        window_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (shown)
            window_->show(); // changing the flags hid it
    }
    setRoundRegion();
}

void ToolWindowFrame::layoutFrame()
{
    // For a 6000 by 4000 twip window with inset 15, the outline spans 15 to 6000 both ways. The
    // strip sits at (20, 10) and is 5970 wide, so it ends 10 twips short of the right edge.
    const int width = twipsWidth(window_);
    const int height = pixelsToTwips(window_->height());
    const int inset = variant_.outlineInsetTwips;
    outline_->setGeometry(twipsToPixels(inset), twipsToPixels(inset), twipsToPixels(width - inset),
                          twipsToPixels(height - inset));
    strip_->setGeometry(twipsToPixels(20), twipsToPixels(10), twipsToPixels(width - 30),
                        twipsToPixels(kStripHeight));

    // Close sits closeMarginTwips from the strip's right end, and each further button goes 60
    // twips plus one button width to the left. For example, with a 5970-twip strip and 300-twip
    // buttons, close is at 5590, maximise and restore at 5230, and minimise at 4870. Without
    // maximise buttons, minimise takes 5230.
    const int buttonWidth = twipsWidth(closeButton());
    const int closeLeft = twipsWidth(strip_) - buttonWidth - variant_.closeMarginTwips;
    const int nextLeft = closeLeft - 60 - buttonWidth;
    const int buttonTop = closeButton()->y();
    closeButton()->move(twipsToPixels(closeLeft), buttonTop);
    if (variant_.maximiseButtons) {
        maximiseButton()->move(twipsToPixels(nextLeft), buttonTop);
        restoreButton()->move(twipsToPixels(nextLeft), buttonTop);
        minimiseButton()->move(twipsToPixels(nextLeft - 60 - buttonWidth), buttonTop);
    } else {
        minimiseButton()->move(twipsToPixels(nextLeft), buttonTop);
    }
    // The title takes the strip up to the caption buttons, its text centred on the strip's height: the
    // substitute face has taller lines than the designed one and would lose its lower part at the designed
    // top.
    const int titleHeight = std::min(QFontMetrics(title_->font()).height(), strip_->height());
    title_->setGeometry(twipsToPixels(variant_.titleLeftTwips), (strip_->height() - titleHeight) / 2,
                        std::max(0, minimiseButton()->x() - twipsToPixels(variant_.titleLeftTwips)),
                        titleHeight);
    strip_->update();
}

void ToolWindowFrame::setRoundRegion()
{
    window_->setMask(roundTopRegion(window_->width(), window_->height()));
}

void ToolWindowFrame::maximise()
{
    // Restore takes the maximise button's current spot, so the swap shows in the same slot.
    restoreButton()->move(maximiseButton()->pos());
    maximiseButton()->hide();
    restoreButton()->show();
    window_->showMaximized();
}

void ToolWindowFrame::restore()
{
    maximiseButton()->show();
    restoreButton()->hide();
    window_->showNormal();
}

void ToolWindowFrame::toggleMaximised()
{
    // Minimised and full-screen count as not normal too, so a double-click in those states
    // restores instead of maximising.
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        restore();
    else
        maximise();
}

void ToolWindowFrame::windowResized()
{
    // While the window is minimised its size is ignored, so the layout and mask keep the last
    // normal size.
    if (window_->isMinimized())
        return;
    if (contentLayout_)
        contentLayout_();
    layoutFrame();
    setRoundRegion();
}

bool ToolWindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Strip events are never consumed, because stripEvent returns false in every case.
    if (watched == strip_)
        return stripEvent(event);
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Resize:
            windowResized();
            break;
        case QEvent::Show:
            // Keys reach the window's QWindow before any of its controls: the frame sees every key first.
            if (QWindow* handle = window_->windowHandle())
                handle->installEventFilter(this);
            break;
        case QEvent::Close:
            // The window manager's close takes the same way as Alt then F4.
            event->ignore();
            emit unloadRequested();
            return true;
        default:
            break;
        }
        return false;
    }
    // This branch sees only the native window's events, which are filtered from the first Show. A
    // key that completes the sequence is consumed, and every other key goes on to the controls.
    if (event->type() == QEvent::KeyPress && variant_.altF4Closes && watched == window_->windowHandle()) {
        if (altF4_.keyDown(platform::vkFromQtKey(static_cast<QKeyEvent*>(event)->key()))) {
            emit unloadRequested();
            return true;
        }
    }
    return false;
}

bool ToolWindowFrame::stripEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        strip_->unsetCursor();
        if (variant_.cursorTrackingDrag) {
            if (!dragging_) {
                // The grip is the press point in strip twips. Only the press that starts a drag
                // sets it, so a second press during the drag keeps the first grip.
                const QPointF at = mouse->position() * platform::twipsPerPixel();
                dragGrip_ = at.toPoint();
                dragging_ = true;
            }
        } else if (mouse->button() == Qt::LeftButton) {
            // In other variants a left press hands the move to the platform, which then drags the
            // window itself.
            systemMove_.start(window_->windowHandle());
        }
        return false;
    }
    case QEvent::MouseMove: {
        if (!variant_.cursorTrackingDrag || !dragging_)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Any button state other than the left button alone ends the drag, which also covers a
        // release the strip never received.
        if (mouse->buttons() != Qt::LeftButton) {
            dragging_ = false;
            return false;
        }
        // The grip was taken in the strip but is used as a point of the window, as the box always did. The
        // cursor's place is the one this move reports, not where the pointer has gone since.
        const QPoint cursor = (mouse->globalPosition() * platform::twipsPerPixel()).toPoint();
        // The window's top-left goes to the cursor minus the grip. For example, a grip of (300,
        // 100) with the cursor at (5000, 2000) twips moves the window to (4700, 1900).
        window_->move(twipsToPixels(cursor.x() - dragGrip_.x()), twipsToPixels(cursor.y() - dragGrip_.y()));
        return false;
    }
    case QEvent::MouseButtonRelease:
        // A release ends the drag, however late it is read.
        dragging_ = false;
        // A release closes both drag modes, whichever one started.
        systemMove_.released();
        return false;
    case QEvent::MouseButtonDblClick:
        // A double-click toggles maximise and restore only in variants that have those buttons.
        if (variant_.maximiseButtons)
            toggleMaximised();
        return false;
    default:
        return false;
    }
}

} // namespace controls
