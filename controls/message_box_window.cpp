/*
 * Builds the top-most message box that never takes focus, with a frame strip, a text label and
 * three answer buttons. Only the middle answer button is visible at first. The frame's close
 * button and the frame's own unload request both end in unloadRequested, and each answer button
 * passes its fixed word to message_box::answer. A 20 ms timer keeps showing and raising the box
 * until hideForGood stops it. fitToMessage sizes the box in twips to the label's natural size,
 * moves the button row down by any extra text height, and centres both the middle button and the
 * box.
 */
#include "controls/message_box_window.h"

#include "controls/message_box.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "platform/twips.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace controls
{

using platform::pixelsToTwips;
using platform::twipsToPixels;

// Layout in twips. The text sits kTextLeft in from each side, which is why fitToMessage adds 2 *
// kTextLeft to the text width.
static constexpr int kTextLeft = 210;
static constexpr int kTextTop = 720;
static constexpr int kTextDesignHeight = 900;
static constexpr int kButtonTop = 1680;
static constexpr int kDesignWidth = 4515;
static constexpr int kDesignHeight = 2415;

MessageBoxWindow::MessageBoxWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The box must never take the keyboard from the window the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Starts at the designed 4515 by 2415 twips; fitToMessage only ever keeps or grows these.
    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    setAutoFillBackground(true);

    frame_ = new ToolWindowFrame(this, ToolWindowFrame::messageBoxVariant());
    frame_->titleLabel()->setText(QStringLiteral("系统提示"));
    frame_->titleLabel()->adjustSize();
    frame_->minimiseButton()->hide();
    // Both ways of closing end in the same signal, so the owner unloads the box in one place.
    connect(frame_->closeButton(), &PictureButton::clicked, this, &MessageBoxWindow::unloadRequested);
    connect(frame_, &ToolWindowFrame::unloadRequested, this, &MessageBoxWindow::unloadRequested);

    text_ = plainLabel(this, QStringLiteral("提示内容"));
    QFont textFont(QStringLiteral("宋体"));
    textFont.setPointSizeF(10.5);
    text_->setFont(textFont);
    text_->setGeometry(twipsToPixels(kTextLeft), twipsToPixels(kTextTop), twipsToPixels(4095),
                       twipsToPixels(kTextDesignHeight));
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Left edges are 180, 1620 and 3060 twips and each button is 1290 wide, so they end at 1470,
    // 2910 and 4350, all inside the 4515 design width.
    yes_ = answerButton(QStringLiteral("是 "), 180);
    ok_ = answerButton(QStringLiteral("确 定 "), 1620);
    no_ = answerButton(QStringLiteral("否  "), 3060);
    yes_->hide();
    no_->hide();
    // The box keeps no answer of its own; message_box::answer receives the word.
    connect(yes_, &PictureButton::clicked, this, [this] { message_box::answer(QStringLiteral("YES")); });
    connect(ok_, &PictureButton::clicked, this, [this] { message_box::answer(QStringLiteral("OK")); });
    connect(no_, &PictureButton::clicked, this, [this] { message_box::answer(QStringLiteral("NO")); });

    // Each tick calls showOnTop, so a box hidden or covered by something else comes back within 20
    // ms; only hideForGood stops this.
    stayOnTop_ = new QTimer(this);
    stayOnTop_->setInterval(20);
    connect(stayOnTop_, &QTimer::timeout, this, &MessageBoxWindow::showOnTop);
    stayOnTop_->start();
}

// Every answer button shares the row at kButtonTop and a size of 1290 by 345 twips; the caller
// decides which ones stay visible.
PictureButton* MessageBoxWindow::answerButton(const QString& caption, int leftTwips)
{
    auto* button = new PictureButton(this);
    button->setGeometry(twipsToPixels(leftTwips), twipsToPixels(kButtonTop), twipsToPixels(1290),
                        twipsToPixels(345));
    QFont font(QStringLiteral("宋体"));
    button->setCaptionFont(font);
    button->setCaptionPointSize(9.75f);
    button->setCaptionColour(QColor(64, 64, 64));
    button->setCaption(caption);
    return button;
}

void MessageBoxWindow::showOnTop()
{
    // When the box is already visible, a timer tick only raises it.
    if (!isVisible())
        show();
    raise();
}

void MessageBoxWindow::hideForGood()
{
    // The timer must stop first, or its next tick would show the box again right after hide.
    stayOnTop_->stop();
    hide();
}

void MessageBoxWindow::fitToMessage()
{
    showOnTop();
    // Gives the label its natural size for the new text; the width and height below are measured
    // from it.
    text_->adjustSize();
    // Never narrower than the design, whose width the answer buttons' fixed places need.
    const int width = std::max(2 * kTextLeft + pixelsToTwips(text_->width()), kDesignWidth);
    // A text taller than its designed box pushes the buttons down and the box grows by as much.
    const int grown = std::max(0, pixelsToTwips(text_->height()) - kTextDesignHeight);
    // Example: a label 1200 twips tall gives grown = 300, so the box becomes 2715 twips tall and
    // the buttons move to 1980.
    resize(twipsToPixels(width), twipsToPixels(kDesignHeight + grown));
    for (PictureButton* button : {yes_, ok_, no_})
        button->move(button->x(), twipsToPixels(kButtonTop + grown));
    // Only the middle button is re-centred; yes and no keep their left edges when the box widens.
    ok_->move((this->width() - ok_->width()) / 2, ok_->y());
    const QRect screen = this->screen()->geometry();
    // Adds the screen's origin, so the box centres on its own screen even when that screen is not
    // at 0,0.
    move(screen.x() + (screen.width() - this->width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

} // namespace controls
