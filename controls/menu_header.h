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
    QString lastKeyCode() const { return headLogic().lastKeyCode(); }
    /// Lights the header.
    void lightUp() { setLitState(-1); }
    /// Puts the header back to normal.
    void putBack() { setLitState(0); }
    /// Underlines the printed caption (the measuring label is not underlined, so the centring stays).
    bool captionUnderlined() const { return boxUnderline(); }
    void setCaptionUnderlined(bool underline);
    /// The hidden text box that takes the focus from the header and relays its keys.
    QLineEdit* keyRelay() const { return keyRelay_; }

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

  signals:
    void clicked();
    void pointerMovedInside();
    void pointerMovedOutside();
    void keyRelayed();
    void characterTyped(int character);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MenuHeadLogic& headLogic() const { return static_cast<MenuHeadLogic&>(logic()); }

    QLineEdit* keyRelay_;
};

} // namespace controls
