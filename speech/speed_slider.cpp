/*
 * Builds the speed slider as a widget over SpeedSliderModel: the two arrows, the thumb and a strip
 * press pass their events to the model, and showParts then places the thumb and the fill bar from
 * the model's layout. Each move ends in moveFinished, which sets the program's speechRate and
 * writes the tip text, and the tip's textChanged runs applyRate. Every position is kept in twips
 * and turned into pixels only when a widget is placed.
 */
#include "speech/speed_slider.h"

#include "controls/picture_button.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "speech/speed_slider_pictures.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace speech
{

namespace
{

using controls::PictureSlot;
using platform::pixelsToTwips;
using platform::twipsToPixels;

constexpr int kWidthTwips = 2250;
constexpr int kHeightTwips = 300;
constexpr int kRightArrowHeightTwips = 270;
constexpr int kThumbHeightTwips = 255;
// The fill bar's top and height sit inside the groove that sliderStripPicture paints, 105 to 160
// twips down.
constexpr int kFillTopTwips = 120;
constexpr int kFillHeightTwips = 25;
constexpr int kTipGapTwips = 20;

// Asks the picture function once for each of the four slots, so one painter function serves every
// state of a button.
controls::PictureButton* pictureButton(QWidget* parent, const std::function<QImage(PictureSlot)>& picture)
{
    auto* button = new controls::PictureButton(parent);
    button->setNormalPicture(picture(PictureSlot::Normal));
    button->setHoverPicture(picture(PictureSlot::Hover));
    button->setPressedPicture(picture(PictureSlot::Pressed));
    button->setFocusPicture(picture(PictureSlot::Focus));
    button->setCaption(QString());
    // The strip's colour shows through the pictures' rounded corners.
    button->setBgColor(QColor(226, 234, 226));
    return button;
}

// Converts each of the four twip values on its own.
QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace

// The model's callback calls moveFinished, which uses thumb and m_tip; only events connected
// further down move the model, and by then thumb exists.
SpeedSlider::SpeedSlider(QWidget* parent, QLineEdit* tip, std::function<void()> applyRate)
    : QWidget(parent), m_model([this](int percent) { moveFinished(percent); }), m_tip(tip),
      m_background(sliderStripPicture())
{
    resize(twipsToPixels(kWidthTwips), twipsToPixels(kHeightTwips));
    setCursor(Qt::ArrowCursor);

    // The fill bar lies under the buttons.
    fillBar = new QWidget(this);
    fillBar->setAutoFillBackground(true);
    QPalette fill = fillBar->palette();
    fill.setColor(QPalette::Window, QColor(192, 255, 192));
    fillBar->setPalette(fill);

    leftArrowButton = pictureButton(this, [](PictureSlot slot) { return sliderArrowPicture(true, slot); });
    rightArrowButton = pictureButton(this, [](PictureSlot slot) { return sliderArrowPicture(false, slot); });
    thumb = pictureButton(this, sliderThumbPicture);
    const SpeedSliderModel::Layout& l = m_model.layout();
    // With the default layout the right arrow runs from 1980 to the container's right edge, 270
    // twips wide and 270 high.
    leftArrowButton->setGeometry(twipsRect(l.leftArrowLeft, 0, l.leftArrowWidth, kHeightTwips));
    rightArrowButton->setGeometry(
        twipsRect(l.rightArrowLeft, 0, kWidthTwips - l.rightArrowLeft, kRightArrowHeightTwips));
    // The arrows are placed only here because the model never moves them; later moves call
    // showParts for the thumb and the fill bar.
    showParts();

    connect(leftArrowButton, &controls::PictureButton::clicked, this, [this] {
        // The tip is shown only when the click moved the thumb; its text is already set by
        // moveFinished.
        if (m_model.clickLeftArrow()) {
            showParts();
            m_tip->show();
        }
    });
    connect(rightArrowButton, &controls::PictureButton::clicked, this, [this] {
        if (m_model.clickRightArrow()) {
            showParts();
            m_tip->show();
        }
    });
    connect(thumb, &controls::PictureButton::pressedAt, this, [this](int, int, float x, float) {
        m_model.grabThumb(x);
        // The left arrow's hostText gets a copy of the grab point's text from the model.
        leftArrowButton->hostText = m_model.grabPointText();
    });
    // A drag leaves the tip to the thumb's own pointerMovedInside and pointerMovedOutside.
    connect(thumb, &controls::PictureButton::pointerMoved, this, [this](int buttons, int, float x, float) {
        // dragThumb returns false unless only the left button is held, so a move without it
        // changes nothing.
        if (m_model.dragThumb(buttons, x))
            showParts();
    });
    // Hovering over any of the three buttons places the tip above the strip; leaving one hides the
    // tip.
    for (controls::PictureButton* button : {leftArrowButton, thumb, rightArrowButton}) {
        connect(button, &controls::PictureButton::pointerMovedInside, this, &SpeedSlider::placeAndShowTip);
        connect(button, &controls::PictureButton::pointerMovedOutside, m_tip, &QWidget::hide);
    }

    styleSpeedTip(*m_tip);
    connect(m_tip, &QLineEdit::textChanged, this, [applyRate = std::move(applyRate)] { applyRate(); });
}

// Runs after each move: percent 40 gives rate 40 / 5 - 10 = -2, which goes into speechRate and
// then into the tip's text, and that text change runs applyRate.
void SpeedSlider::moveFinished(int percent)
{
    thumb->hostText = QString::number(percent);
    platform::program::speechRate = speechRateForPercent(percent);
    m_tip->setText(speedTipText(platform::program::speechRate));
}

void SpeedSlider::showParts()
{
    const SpeedSliderModel::Layout& l = m_model.layout();
    thumb->setGeometry(twipsRect(l.thumbLeft, 0, l.thumbWidth, kThumbHeightTwips));
    fillBar->setGeometry(twipsRect(l.fillLeft, kFillTopTwips, l.fillWidth, kFillHeightTwips));
}

void SpeedSlider::placeAndShowTip()
{
    QWidget* tipParent = m_tip->parentWidget();
    // The tip may have a different parent, so the strip's top-left is mapped through global
    // coordinates into the tip parent's coordinates.
    const QPoint stripTopLeft = tipParent ? tipParent->mapFromGlobal(mapToGlobal(QPoint())) : pos();
    // Puts the tip's left edge at the strip's left and its bottom kTipGapTwips above the strip's
    // top.
    m_tip->move(stripTopLeft.x(), stripTopLeft.y() - m_tip->height() - twipsToPixels(kTipGapTwips));
    m_tip->raise();
    m_tip->show();
}

void SpeedSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(rect(), m_background);
}

void SpeedSlider::mousePressEvent(QMouseEvent* event)
{
    // The model works in twips, so the pointer's pixel x is rounded and converted first;
    // pressStrip ends in the arrow clicks, which call moveFinished.
    m_model.pressStrip(float(pixelsToTwips(qRound(event->position().x()))));
    showParts();
    placeAndShowTip();
}

void styleSpeedTip(QLineEdit& tip)
{
    // The size is given in twips and converted to pixels for the current screen.
    tip.resize(twipsToPixels(1395), twipsToPixels(240));
    tip.setFrame(false);
    tip.setReadOnly(true);
    tip.setFocusPolicy(Qt::NoFocus);
    QPalette colours = tip.palette();
    colours.setColor(QPalette::Base, QColor(224, 224, 224));
    colours.setColor(QPalette::Text, QColor(255, 128, 0));
    tip.setPalette(colours);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    tip.setFont(font);
    tip.setText(QStringLiteral("0"));
    tip.hide();
}

} // namespace speech
