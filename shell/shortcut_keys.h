#pragma once
// The main window's shortcut keys: which key-down runs which command, and the Alt-then-F4 sequence that
// quits. Pure logic over Windows virtual-key numbers, so the table is tested without a window.

#include <QString>
#include <vector>

namespace shell
{

enum class KeyAction {
    FocusLookupBox,      // Ctrl+F
    PrintPreview,        // Ctrl+P, as menu command 3
    Exit,                // Ctrl+X
    GrammarHelp,         // F1, as menu command 11
    MixedReading,        // F2, as menu command 2
    StopReading,         // F4
    ShowBigFileViewer,   // F3, its window state left alone
    ShowPacer,           // F9
    ShowDuplicateFilter, // F11
    ShowRecorder,        // F12, restored when minimised
    ClickCloseButton,    // Alt, then F4 with no key between
};

/// Modifier mask of a key-down: 1 Shift, 2 Ctrl, 4 Alt.
enum KeyModifier { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

class ShortcutKeys
{
  public:
    /// The actions of one key-down (auto-repeats included), in the order they run. Ctrl with a letter counts
    /// only with Ctrl as the sole modifier; the function keys count with any modifiers.
    std::vector<KeyAction> keyDown(int virtualKey, int modifiers);

    /// The window lost activation: an Alt pressed before it (Alt+Tab) no longer starts the quit sequence.
    void forgetKeys() { keysSoFar_.clear(); }

    /// The sequence so far ("18" after Alt, "18115" after Alt then F4, else the last key's code).
    const QString& altF4KeysSoFar() const { return keysSoFar_; }

  private:
    QString keysSoFar_;
};

} // namespace shell
