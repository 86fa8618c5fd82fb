#pragma once
// The program's own push button: one of four pictures stretched over it with the caption printed on top.
// It hovers, presses and releases by itself; a host lights it (setLitState) to mark the chosen one of a
// group, which freezes hover and release until the host puts it back.

#include "controls/button_logic.h"
#include "controls/picture_control.h"

namespace controls
{

class PropertyBag;

class PictureButton : public PictureControl
{
    Q_OBJECT
  public:
    explicit PictureButton(QWidget* parent = nullptr);

    /// The pointer is over the button.
    bool pointerOver() const { return logic().pointerOver(); }
    /// The pointer was last seen in the middle of the button; the host may clear it.
    bool pointerInMiddle() const { return logic().pointerInMiddle(); }
    void setPointerInMiddle(bool value) { logic().setPointerInMiddle(value); }

    QString toolTipText() const { return toolTipText_; }
    void setToolTipText(const QString& text);
    /// The inner box's back colour (under the pictures).
    QColor bgColor() const { return bgColor_; }
    void setBgColor(const QColor& color);
    QImage pressedPicture() const { return holderPicture(PictureSlot::Pressed); }
    void setPressedPicture(const QImage& picture);
    QImage normalPicture() const { return holderPicture(PictureSlot::Normal); }
    /// Replaces the normal picture and shows it at once.
    void setNormalPicture(const QImage& picture);
    QImage hoverPicture() const { return holderPicture(PictureSlot::Hover); }
    void setHoverPicture(const QImage& picture);
    QImage focusPicture() const { return holderPicture(PictureSlot::Focus); }
    void setFocusPicture(const QImage& picture);
    /// True sizes the button to its normal picture.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool value);
    /// Any text the host keeps with the button.
    QString hostText;

    /// Enabled is the widget's own: setEnabled(false) shows the pressed picture and stops all input,
    /// setEnabled(true) shows the hover picture.

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

  signals:
    void clicked();
    void pointerMovedInside();
    void pointerMovedOutside();
    void pressedAt(int buttons, int modifiers, float x, float y);
    void pointerMoved(int buttons, int modifiers, float x, float y);
    void releasedAt(int buttons, int modifiers, float x, float y);
    void focusLost();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    ButtonLogic& logic() const { return static_cast<ButtonLogic&>(PictureControl::logic()); }
    void replaceHolder(PictureSlot slot, const QImage& picture, const char* name);

    QString toolTipText_;
    QColor bgColor_ = Qt::black;
    bool autoSize_ = false;
    bool loading_ = false;
};

} // namespace controls
