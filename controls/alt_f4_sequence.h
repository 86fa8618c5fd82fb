#pragma once
// Alt followed by F4 closes a tool window: F4 counts only as the first key after Alt, whether Alt is still
// held or was let go; F4 alone, or Alt then another key then F4, does nothing.

#include <QString>

namespace controls
{

class AltF4Sequence
{
  public:
    /// A key-down reaching the window (a Windows virtual-key number); true when the window should close.
    bool keyDown(int virtualKey);
    /// The sequence so far: "18" after Alt, "18115" when F4 followed, else the last key's code.
    const QString& keysSoFar() const { return keysSoFar_; }

  private:
    QString keysSoFar_;
};

} // namespace controls
