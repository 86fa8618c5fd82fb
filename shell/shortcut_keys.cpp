/*
 * Maps one key-down to the commands it runs: Ctrl shortcuts first, then function keys, then the
 * Alt-then-F4 check. keysSoFar_ carries that sequence from call to call, so key-downs must arrive
 * in the order they happened, and forgetKeys resets it.
 */
#include "shell/shortcut_keys.h"

namespace shell
{

namespace
{
constexpr int kAlt = 18;
constexpr int kF = 70, kP = 80, kX = 88;
constexpr int kF1 = 112, kF2 = 113, kF3 = 114, kF4 = 115, kF9 = 120, kF11 = 122, kF12 = 123;
const QString kAltThenF4 = QStringLiteral("18115");
} // namespace

std::vector<KeyAction> ShortcutKeys::keyDown(int virtualKey, int modifiers)
{
    std::vector<KeyAction> actions;
    // Exactly Ctrl: Ctrl+Shift+F (mask 3) adds nothing, while the switch below takes function keys
    // whatever the mask.
    const bool ctrlOnly = modifiers == CtrlKey;
    if (ctrlOnly && virtualKey == kF)
        actions.push_back(KeyAction::FocusLookupBox);
    if (ctrlOnly && virtualKey == kP)
        actions.push_back(KeyAction::PrintPreview);
    // Ctrl with the code an input method reports is not a way to quit: typing Chinese would end the program.
    if (ctrlOnly && virtualKey == kX)
        actions.push_back(KeyAction::Exit);

    switch (virtualKey) {
    case kF1:
        actions.push_back(KeyAction::GrammarHelp);
        break;
    case kF2:
        actions.push_back(KeyAction::MixedReading);
        break;
    case kF4:
        actions.push_back(KeyAction::StopReading);
        break;
    case kF3:
        actions.push_back(KeyAction::ShowBigFileViewer);
        break;
    case kF9:
        actions.push_back(KeyAction::ShowPacer);
        break;
    case kF11:
        actions.push_back(KeyAction::ShowDuplicateFilter);
        break;
    case kF12:
        actions.push_back(KeyAction::ShowRecorder);
        break;
    default:
        break;
    }

    // Trace: Alt sets "18"; F4 then makes "18115", which the reset below leaves, so that F4 yields
    // StopReading then ClickCloseButton. A key between, say 65, leaves "65", F4 makes "65115",
    // reset to "115".
    if (virtualKey == kAlt)
        keysSoFar_ = QString::number(kAlt);
    if (virtualKey == kF4)
        keysSoFar_ += QString::number(kF4);
    if (virtualKey != kAlt && keysSoFar_ != kAltThenF4)
        keysSoFar_ = QString::number(virtualKey);
    if (keysSoFar_ == kAltThenF4)
        actions.push_back(KeyAction::ClickCloseButton);
    return actions;
}

} // namespace shell
