#pragma once
// One item of the program's own drop-down menus: a background that lights while the pointer is over it, a
// small icon at its left, the caption, and optional separator lines along its top or bottom edge.

#include "controls/menu_item_logic.h"
#include "controls/picture_control.h"

namespace controls
{

class PropertyBag;

class MenuItem : public PictureControl
{
    Q_OBJECT
  public:
    explicit MenuItem(QWidget* parent = nullptr);

    /// Shows a light line along the item's top.
    bool needLine() const { return needLine_; }
    void setNeedLine(bool value);
    /// Shows a light line along the item's bottom.
    bool endLine() const { return endLine_; }
    void setEndLine(bool value);
    /// The icon, drawn 16 by 16 pixels at the item's left when the item is next printed.
    QImage icon() const { return icon_; }
    void setIcon(const QImage& icon);

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

  signals:
    void clicked();
    void pointerMoved(int buttons, int modifiers, float x, float y);
    void pointerMovedInside();
    void pointerMovedOutside();

  protected:
    void printDecoration(QPainter& painter) override;

  private:
    QWidget* topLine_;
    QWidget* bottomLine_;
    QImage icon_;
    bool needLine_ = false;
    bool endLine_ = false;
};

} // namespace controls
