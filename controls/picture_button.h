#pragma once
// The program's own push button: one of four pictures stretched over it with the caption printed on top.
// It hovers, presses and releases by itself; a host lights it (ChangePic) to mark the chosen one of a group,
// which freezes hover and release until the host puts it back.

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
    bool ifgetFocouse() const { return logic().ifgetFocouse(); }
    /// The pointer was last seen in the middle of the button; the host may clear it.
    bool ToolTip() const { return logic().ToolTip(); }
    void setToolTipFlag(bool value) { logic().setToolTip(value); }

    QString toolTipTxt() const { return toolTipTxt_; }
    void setToolTipTxt(const QString& text);
    /// The inner box's back colour (under the pictures).
    QColor bgColor() const { return bgColor_; }
    void setBgColor(const QColor& color);
    QImage PictureCK() const { return holderPicture(PictureSlot::Pressed); }
    void setPictureCK(const QImage& picture);
    QImage PictureBL() const { return holderPicture(PictureSlot::Normal); }
    /// Replaces the normal picture and shows it at once.
    void setPictureBL(const QImage& picture);
    QImage PictureL() const { return holderPicture(PictureSlot::Hover); }
    void setPictureL(const QImage& picture);
    QImage PictureJiaodian() const { return holderPicture(PictureSlot::Focus); }
    void setPictureJiaodian(const QImage& picture);
    /// True sizes the button to its normal picture.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool value);
    /// Any text the host keeps with the button.
    QString Tag;

    /// Enabled is the widget's own: setEnabled(false) shows the pressed picture and stops all input,
    /// setEnabled(true) shows the hover picture.

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

  signals:
    void Click();
    void MouseIn();
    void MouseOut();
    void MouseDownA(int Button, int Shift, float X, float Y);
    void MouseMoveA(int Button, int Shift, float X, float Y);
    void MouseUpA(int Button, int Shift, float X, float Y);
    void LostFocus();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    ButtonLogic& logic() const { return static_cast<ButtonLogic&>(PictureControl::logic()); }
    void replaceHolder(PictureSlot slot, const QImage& picture, const char* name);

    QString toolTipTxt_;
    QColor bgColor_ = Qt::black;
    bool autoSize_ = false;
    bool loading_ = false;
};

} // namespace controls
