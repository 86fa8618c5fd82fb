#pragma once
// A header of the program's own menu bar: a background the host lights and puts back, the caption printed
// on it, pointer in and out reports, and a hidden text box that relays every key typed while the header
// has the focus to the host as a key code.

#include "controls/menu_head_logic.h"
#include "controls/picture_control.h"

class QLineEdit;

namespace controls
{

class PropertyBag;

class MenuHeader : public PictureControl
{
    Q_OBJECT
  public:
    explicit MenuHeader(QWidget* parent = nullptr);

    /// The key code of the last key pressed in the key relay, as decimal digits ("27" for Esc).
    QString myKeyPress() const { return headLogic().myKeyPress(); }
    /// Lights the header.
    void Qliang() { setChangePic(-1); }
    /// Puts the header back to normal.
    void Qbuliang() { setChangePic(0); }
    /// Underlines the printed caption (the measuring label is not underlined, so the centring stays).
    bool FontUnderline() const { return boxUnderline(); }
    void setFontUnderline(bool underline);
    /// The hidden text box that takes the focus from the header and relays its keys.
    QLineEdit* MeNuText() const { return keyRelay_; }

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

  signals:
    void Click();
    void MouseIn();
    void MouseOut();
    void Change();
    void KeyPress(int KeyAscii);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MenuHeadLogic& headLogic() const { return static_cast<MenuHeadLogic&>(logic()); }

    QLineEdit* keyRelay_;
};

} // namespace controls
