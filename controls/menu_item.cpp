/*
 * Builds a menu item on the picture-control base with a MenuItemLogic, Normal and Hover
 * backgrounds, and a fixed size taken from the Normal picture. Two thin gray child widgets act as
 * separator lines at the top and bottom edges. They stay hidden until needLine or endLine is set,
 * and they are transparent to the mouse so the item still gets the pointer events. printDecoration
 * draws the icon, when there is one, at the item's left. Reading properties also syncs the lines'
 * visibility and redraws the caption.
 */
#include "controls/menu_item.h"

#include "controls/builtin_pictures.h"
#include "controls/property_bag.h"
#include "platform/twips.h"

#include <QPainter>

namespace controls
{

namespace
{

// Positions are given in twips and converted to pixels; the height is 15 twips but at least one
// pixel, so the line never rounds away to nothing.
QWidget* separatorLine(QWidget* item, int leftTwips, int topTwips, int widthTwips)
{
    auto* line = new QWidget(item);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    line->setPalette(palette);
    line->setGeometry(platform::twipsToPixels(leftTwips), platform::twipsToPixels(topTwips),
                      platform::twipsToPixels(widthTwips), qMax(1, platform::twipsToPixels(15)));
    line->hide();
    return line;
}

} // namespace

MenuItem::MenuItem(QWidget* parent)
    // The caption is centred and then moved right by the icon's left edge, clear of the icon.
    : PictureControl(new MenuItemLogic, PictureFit::Unscaled, 120, StyleReach{false, false}, parent)
{
    setHolderPicture(PictureSlot::Normal, menuItemBackground(PictureSlot::Normal));
    setHolderPicture(PictureSlot::Hover, menuItemBackground(PictureSlot::Hover));
    setBoxBackColor(QColor(255, 128, 128));
    const QSize size = holderPicture(PictureSlot::Normal).size();
    setFixedSize(size);
    // Starts at 390 twips, past the icon's right edge at 80 + 240 = 320 twips.
    topLine_ = separatorLine(this, 390, 0, 2175);
    // Along the bottom edge, where the menu lists want the line under their last items.
    bottomLine_ = separatorLine(this, 0, platform::pixelsToTwips(size.height()) - 15, 2535);
    readProperties(PropertyBag());

    auto& events = static_cast<MenuItemLogic&>(logic());
    connect(&events, &MenuItemLogic::clicked, this, &MenuItem::clicked);
    connect(&events, &MenuItemLogic::pointerMoved, this, &MenuItem::pointerMoved);
    connect(&events, &MenuItemLogic::pointerMovedInside, this, &MenuItem::pointerMovedInside);
    connect(&events, &MenuItemLogic::pointerMovedOutside, this, &MenuItem::pointerMovedOutside);
}

void MenuItem::setNeedLine(bool value)
{
    needLine_ = value;
    topLine_->setVisible(value);
    emit propertyChanged(QStringLiteral("needLine"));
}

void MenuItem::setEndLine(bool value)
{
    endLine_ = value;
    bottomLine_->setVisible(value);
    emit propertyChanged(QStringLiteral("endLine"));
}

void MenuItem::setIcon(const QImage& icon)
{
    icon_ = icon;
    emit propertyChanged(QStringLiteral("Picture"));
}

void MenuItem::printDecoration(QPainter& painter)
{
    if (icon_.isNull())
        return;
    // The icon sits 80 twips in and 60 down, in a 240-twip square, which is 16 pixels at 15 twips
    // per pixel.
    painter.drawImage(QRect(platform::twipsToPixels(80), platform::twipsToPixels(60),
                            platform::twipsToPixels(240), platform::twipsToPixels(240)),
                      icon_);
}

void MenuItem::readProperties(const PropertyBag& bag)
{
    readLabelProperties(bag, false);
    needLine_ = bag.read("needLine", false).toBool();
    endLine_ = bag.read("endLine", false).toBool();
    // Visibility is set directly here rather than through the setters, so loading emits no
    // propertyChanged.
    topLine_->setVisible(needLine_);
    bottomLine_->setVisible(endLine_);
    icon_ = bag.read("Picture", QImage()).value<QImage>();
    logic().drawCaption();
}

void MenuItem::writeProperties(PropertyBag& bag) const
{
    bag.write("Font", captionFont(), ambientFont());
    bag.write("ForeColor", captionColour(), QColor(Qt::black));
    bag.write("Caption", caption(), QStringLiteral("MyCommand"));
    bag.write("FontSize", captionPointSize(), 12.0f);
    bag.write("FontBold", captionBold(), false);
    bag.write("needLine", needLine_, false);
    bag.write("endLine", endLine_, false);
    bag.write("Picture", icon_, QImage());
}

} // namespace controls
