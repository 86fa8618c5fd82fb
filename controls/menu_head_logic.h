#pragma once
// What the menu header does with the pointer and the keyboard: moves only report in and out (the host
// lights the header), a press shows the pressed picture, a release clicks and puts the header back, and
// every key-down in the key relay reaches the host as its key code.

#include "controls/picture_control_logic.h"

#include <QString>

namespace controls
{

class MenuHeadLogic : public PictureControlLogic
{
    Q_OBJECT
  public:
    explicit MenuHeadLogic(QObject* parent = nullptr);

    /// The key code of the last key pressed in the key relay, as decimal digits ("27" for Esc).
    const QString& lastKeyCode() const { return lastKeyCode_; }
    /// A key-down in the key relay, as a Windows virtual-key number.
    void relayKeyDown(int virtualKey);

  signals:
    void keyRelayed();

  protected:
    void onPress(const PointerArgs& args) override;
    void onMove(const PointerArgs& args) override;
    void onRelease(const PointerArgs& args) override;

  private:
    QString lastKeyCode_;
};

} // namespace controls
