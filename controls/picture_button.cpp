/*
 * Builds the program's picture button on PictureControl, with a ButtonLogic that handles hover,
 * press and release. The button re-emits that logic's pointer and click signals as its own. The
 * four holder pictures start as the built-in ones. Each property setter stores its value, updates
 * the inner box and emits propertyChanged under the stored property name. readProperties loads the
 * pictures, caption style, back colour, tooltip and enabled flag while loading_ holds back
 * enabled-change handling, then informs the logic once. writeProperties writes each value with a
 * default beside it, and writes pictures equal to the built-in ones as null images.
 */
#include "controls/picture_button.h"

#include "controls/builtin_pictures.h"
#include "controls/property_bag.h"

#include <QResizeEvent>

namespace controls
{

// Default for both ForeColor and bgColor in the property store.
static const QColor kDefaultColor = Qt::black;

// Pictures are stretched and the caption is shifted 60 twips right of centre. Default StyleReach
// lets every style change reach the inner box and reprint the caption.
PictureButton::PictureButton(QWidget* parent)
    : PictureControl(new ButtonLogic, PictureFit::Stretched, 60, StyleReach{}, parent)
{
    for (PictureSlot slot :
         {PictureSlot::Normal, PictureSlot::Hover, PictureSlot::Pressed, PictureSlot::Focus})
        setHolderPicture(slot, buttonPicture(slot));
    setFocusPolicy(Qt::ClickFocus);
    setBoxBackColor(QColor(221, 242, 232));
    // The button starts at the built-in normal picture's size.
    resize(holderPicture(PictureSlot::Normal).size());
    // Sets the rest of the state through the same path a loaded design takes.
    readProperties(PropertyBag());

    auto& events = logic();
    connect(&events, &ButtonLogic::clicked, this, &PictureButton::clicked);
    connect(&events, &ButtonLogic::pointerMovedInside, this, &PictureButton::pointerMovedInside);
    connect(&events, &ButtonLogic::pointerMovedOutside, this, &PictureButton::pointerMovedOutside);
    connect(&events, &ButtonLogic::pressedAt, this, &PictureButton::pressedAt);
    connect(&events, &ButtonLogic::pointerMoved, this, &PictureButton::pointerMoved);
    connect(&events, &ButtonLogic::releasedAt, this, &PictureButton::releasedAt);
}

void PictureButton::setToolTipText(const QString& text)
{
    toolTipText_ = text;
    setBoxToolTip(text);
    emit propertyChanged(QStringLiteral("toolTipTxt"));
}

void PictureButton::setBgColor(const QColor& color)
{
    bgColor_ = color;
    setBoxBackColor(color);
    emit propertyChanged(QStringLiteral("bgColor"));
}

void PictureButton::replaceHolder(PictureSlot slot, const QImage& picture, const char* name)
{
    setHolderPicture(slot, picture);
    emit propertyChanged(QString::fromLatin1(name));
}

void PictureButton::setPressedPicture(const QImage& picture)
{
    replaceHolder(PictureSlot::Pressed, picture, "PictureCK");
}

// Unlike the other three picture setters, this one also asks the logic to show the normal picture
// again.
void PictureButton::setNormalPicture(const QImage& picture)
{
    setHolderPicture(PictureSlot::Normal, picture);
    logic().showNormalPicture();
    emit propertyChanged(QStringLiteral("PictureBL"));
}

void PictureButton::setHoverPicture(const QImage& picture)
{
    replaceHolder(PictureSlot::Hover, picture, "PictureL");
}

void PictureButton::setFocusPicture(const QImage& picture)
{
    replaceHolder(PictureSlot::Focus, picture, "PictureJiaodian");
}

void PictureButton::setAutoSize(bool value)
{
    // Turning autoSize off keeps the current size; either way the caption is drawn again.
    autoSize_ = value;
    if (value)
        resize(holderPicture(PictureSlot::Normal).size());
    logic().drawCaption();
    emit propertyChanged(QStringLiteral("autoSize"));
}

void PictureButton::readProperties(const PropertyBag& bag)
{
    loading_ = true;
    // Each picture falls back to the one currently held, which is the built-in picture set by the
    // constructor.
    setHolderPicture(PictureSlot::Pressed, bag.read("PictureCK", pressedPicture()).value<QImage>());
    setHolderPicture(PictureSlot::Normal, bag.read("PictureBL", normalPicture()).value<QImage>());
    setHolderPicture(PictureSlot::Hover, bag.read("PictureL", hoverPicture()).value<QImage>());
    setHolderPicture(PictureSlot::Focus, bag.read("PictureJiaodian", focusPicture()).value<QImage>());
    // true gives the inner box the caption colour as well as the size.
    readLabelProperties(bag, true);
    bgColor_ = bag.read("bgColor", kDefaultColor).value<QColor>();
    toolTipText_ = bag.read("tooltipTxt", QString()).toString();
    const bool enabled = bag.read("Enabled", true).toBool();
    setBoxToolTip(toolTipText_);
    setBoxBackColor(bgColor_);
    // This triggers changeEvent, which loading_ makes skip; showLoaded below then tells the logic
    // the final state once.
    setEnabled(enabled);
    loading_ = false;
    logic().showLoaded(enabled);
}

void PictureButton::writeProperties(PropertyBag& bag) const
{
    // The designs keep no picture when a button uses the built-in ones.
    const auto picture = [](const QImage& shown, const QImage& builtIn) {
        // A shown picture equal to the built-in one for its slot is written as a null image.
        return shown == builtIn ? QImage() : shown;
    };
    bag.write("PictureCK", picture(pressedPicture(), buttonPicture(PictureSlot::Pressed)), QImage());
    bag.write("PictureBL", picture(normalPicture(), buttonPicture(PictureSlot::Normal)), QImage());
    bag.write("PictureL", picture(hoverPicture(), buttonPicture(PictureSlot::Hover)), QImage());
    bag.write("PictureJiaodian", picture(focusPicture(), buttonPicture(PictureSlot::Focus)), QImage());
    bag.write("Font", captionFont(), ambientFont());
    bag.write("ForeColor", captionColour(), kDefaultColor);
    bag.write("Caption", caption(), QStringLiteral("MyCommand"));
    bag.write("tooltipTxt", toolTipText_, QString());
    bag.write("FontSize", captionPointSize(), 12.0f);
    bag.write("FontBold", captionBold(), false);
    bag.write("bgColor", bgColor_, kDefaultColor);
    bag.write("Enabled", isEnabled(), true);
}

void PictureButton::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first; then the logic or the caption print follows.
    PictureControl::resizeEvent(event);
    // Qt sends the first size only when the button is shown; that is no resize of a button already in use.
    if (event->oldSize().isValid())
        logic().resized();
    else
        printCaption();
}

void PictureButton::changeEvent(QEvent* event)
{
    // Ignoring the change while loading_ keeps readProperties from reaching the logic or emitting
    // Enabled.
    if (event->type() == QEvent::EnabledChange && !loading_) {
        logic().setEnabled(isEnabled());
        emit propertyChanged(QStringLiteral("Enabled"));
    }
    PictureControl::changeEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event)
{
    // Base focus handling runs before the host hears focusLost.
    PictureControl::focusOutEvent(event);
    emit focusLost();
}

} // namespace controls
