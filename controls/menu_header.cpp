/*
 * Builds the menu header on the shared picture-control base with a MenuHeadLogic, sizes it to its
 * Normal background, and forwards the logic's signals as its own. Focus that lands on the header
 * is handed at once to a hidden line edit placed below the visible area. An event filter turns
 * each key press there into a virtual-key code on the logic, which re-emits it as keyRelayed. A
 * key press that reaches the header itself emits characterTyped when its first character is below
 * 256. Properties are read from and written to a PropertyBag against fixed defaults.
 */
#include "controls/menu_header.h"

#include "controls/builtin_pictures.h"
#include "controls/property_bag.h"
#include "platform/key_codes.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace controls
{

MenuHeader::MenuHeader(QWidget* parent)
    : PictureControl(new MenuHeadLogic, PictureFit::Unscaled, 20, StyleReach{}, parent)
{
    for (PictureSlot slot : {PictureSlot::Normal, PictureSlot::Hover, PictureSlot::Pressed})
        setHolderPicture(slot, menuHeadBackground(slot));
    setBoxBackColor(QColor(255, 128, 128));
    // The fixed size comes from the Normal picture, and the relay is placed at exactly this
    // height, just outside the widget.
    const QSize size = holderPicture(PictureSlot::Normal).size();
    setFixedSize(size);
    setFocusPolicy(Qt::ClickFocus);

    // Below the visible area: never seen, yet able to hold the focus.
    keyRelay_ = new QLineEdit(QStringLiteral("Text1"), this);
    keyRelay_->setGeometry(0, size.height(), platform::twipsToPixels(1335), platform::twipsToPixels(315));
    keyRelay_->installEventFilter(this);
    // Reading an empty bag applies the defaults, including no underline, and then draws the
    // caption.
    readProperties(PropertyBag());

    auto& events = headLogic();
    connect(&events, &MenuHeadLogic::clicked, this, &MenuHeader::clicked);
    connect(&events, &MenuHeadLogic::pointerMovedInside, this, &MenuHeader::pointerMovedInside);
    connect(&events, &MenuHeadLogic::pointerMovedOutside, this, &MenuHeader::pointerMovedOutside);
    connect(&events, &MenuHeadLogic::keyRelayed, this, &MenuHeader::keyRelayed);
}

void MenuHeader::setCaptionUnderlined(bool underline)
{
    setBoxUnderline(underline);
    logic().drawCaption();
    emit propertyChanged(QStringLiteral("FontUnderline"));
}

void MenuHeader::readProperties(const PropertyBag& bag)
{
    readLabelProperties(bag, true);
    setBoxUnderline(bag.read("FontUnderline", false).toBool());
    logic().drawCaption();
}

void MenuHeader::writeProperties(PropertyBag& bag) const
{
    bag.write("Font", captionFont(), ambientFont());
    bag.write("ForeColor", captionColour(), QColor(Qt::black));
    bag.write("Caption", caption(), QStringLiteral("MyCommand"));
    bag.write("FontSize", captionPointSize(), 12.0f);
    bag.write("FontBold", captionBold(), false);
    bag.write("FontUnderline", captionUnderlined(), false);
}

void MenuHeader::focusInEvent(QFocusEvent* event)
{
    PictureControl::focusInEvent(event);
    // Passes the focus on, so typed keys land in the relay, where eventFilter reports them.
    keyRelay_->setFocus(Qt::OtherFocusReason);
}

void MenuHeader::keyPressEvent(QKeyEvent* event)
{
    // Only a first character below 256 is reported; every other key goes to the base handler.
    if (!event->text().isEmpty() && event->text().at(0).unicode() < 256)
        emit characterTyped(event->text().at(0).unicode());
    else
        PictureControl::keyPressEvent(event);
}

bool MenuHeader::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == keyRelay_ && event->type() == QEvent::KeyPress) {
        // What is typed stays in the relay and is never read; only the key code matters.
        headLogic().relayKeyDown(platform::vkFromQtKey(static_cast<QKeyEvent*>(event)->key()));
    }
    return PictureControl::eventFilter(watched, event);
}

} // namespace controls
