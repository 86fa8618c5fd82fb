/*
 * Builds the top-most message box that never takes focus. The frame strip's Label1 shows the title
 * and cmdB01 is hidden, while cmdB03's Click and the frame's unload request both re-emit
 * unloadRequested. Three mybianButon answer buttons send their fixed word to myMsgMod::answer, and
 * only the middle one is shown at first. A 20 ms timer re-shows and raises the box until
 * hideForGood stops it. Commandup sizes the box in twips to its text, moves the button row down by
 * any extra height, and centres the middle button and the box.
 */
#include "controls/myMsgBox1.h"

#include "controls/ToolWindowFrame.h"
#include "controls/mybianButon.h"
#include "controls/myMsgMod.h"
#include "controls/plain_text.h"
#include "platform/twips.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace controls {

using platform::pixelsToTwips;
using platform::twipsToPixels;

// Twips throughout. The label is inset by kTextLeft on both sides, so Commandup's width is 2 *
// kTextLeft plus the text width.
static constexpr int kTextLeft = 210;
static constexpr int kTextTop = 720;
static constexpr int kTextDesignHeight = 900;
static constexpr int kButtonTop = 1680;
static constexpr int kDesignWidth = 4515;
static constexpr int kDesignHeight = 2415;

myMsgBox1::myMsgBox1(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // The box must never take the keyboard from the window the user is typing in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The designed size is the minimum; Commandup never shrinks below it.
    resize(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
    setAutoFillBackground(true);

    frame_ = new ToolWindowFrame(this, ToolWindowFrame::messageBoxVariant());
    frame_->Label1()->setText(QStringLiteral("系统提示"));
    frame_->Label1()->adjustSize();
    frame_->cmdB01()->hide();
    // The close button and the frame's unload request share one signal, so the owner has a single
    // place to unload the box.
    connect(frame_->cmdB03(), &mybianButon::Click, this, &myMsgBox1::unloadRequested);
    connect(frame_, &ToolWindowFrame::unloadRequested, this, &myMsgBox1::unloadRequested);

    text_ = plainLabel(this, QStringLiteral("提示内容"));
    QFont textFont(QStringLiteral("宋体"));
    textFont.setPointSizeF(10.5);
    text_->setFont(textFont);
    text_->setGeometry(twipsToPixels(kTextLeft), twipsToPixels(kTextTop), twipsToPixels(4095),
                       twipsToPixels(kTextDesignHeight));
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Left edges 180, 1620 and 3060 twips with width 1290 keep all three buttons inside the
    // 4515-twip design width.
    yes_ = answerButton(QStringLiteral("是 "), 180);
    ok_ = answerButton(QStringLiteral("确 定 "), 1620);
    no_ = answerButton(QStringLiteral("否  "), 3060);
    yes_->hide();
    no_->hide();
    // The box stores no answer; myMsgMod::answer takes the button's word.
    connect(yes_, &mybianButon::Click, this, [this] { myMsgMod::answer(QStringLiteral("YES")); });
    connect(ok_, &mybianButon::Click, this, [this] { myMsgMod::answer(QStringLiteral("OK")); });
    connect(no_, &mybianButon::Click, this, [this] { myMsgMod::answer(QStringLiteral("NO")); });

    // Each tick calls showOnTop; nothing but hideForGood stops the timer.
    stayOnTop_ = new QTimer(this);
    stayOnTop_->setInterval(20);
    connect(stayOnTop_, &QTimer::timeout, this, &myMsgBox1::showOnTop);
    stayOnTop_->start();
}

mybianButon* myMsgBox1::answerButton(const QString& caption, int leftTwips)
{
    auto* button = new mybianButon(this);
    button->setGeometry(twipsToPixels(leftTwips), twipsToPixels(kButtonTop), twipsToPixels(1290),
                        twipsToPixels(345));
    QFont font(QStringLiteral("宋体"));
    button->setFont(font);
    button->setFontSize(9.75f);
    button->setForeColor(QColor(64, 64, 64));
    button->setCaption(caption);
    return button;
}

void myMsgBox1::showOnTop()
{
    // When the box is already visible, a tick only raises it.
    if (!isVisible())
        show();
    raise();
}

void myMsgBox1::hideForGood()
{
    // Stopped before hide, or the next tick would show the box again.
    stayOnTop_->stop();
    hide();
}

void myMsgBox1::Commandup()
{
    showOnTop();
    // Natural label size for the current text, measured below in twips.
    text_->adjustSize();
    // Never narrower than the design, whose width the answer buttons' fixed places need.
    const int width = std::max(2 * kTextLeft + pixelsToTwips(text_->width()), kDesignWidth);
    // A text taller than its designed box pushes the buttons down and the box grows by as much.
    const int grown = std::max(0, pixelsToTwips(text_->height()) - kTextDesignHeight);
    // Example: a label 4500 twips wide and 600 tall gives width 2 * 210 + 4500 = 4920 and grown 0,
    // so the box is 4920 by 2415 twips.
    resize(twipsToPixels(width), twipsToPixels(kDesignHeight + grown));
    for (mybianButon* button : {yes_, ok_, no_})
        button->move(button->x(), twipsToPixels(kButtonTop + grown));
    // Only ok_ moves to the centre; yes_ and no_ keep their left edges.
    ok_->move((this->width() - ok_->width()) / 2, ok_->y());
    const QRect screen = this->screen()->geometry();
    // Centres on the screen the box is on, including that screen's origin.
    move(screen.x() + (screen.width() - this->width()) / 2, screen.y() + (screen.height() - height()) / 2);
}

} // namespace controls
