/*
 * Checks that ShortcutKeys turns one key-down into the list of actions the window should run, and
 * that Alt followed by F4 both stops the voice and asks to close. A key-down is given as a key
 * code plus a mask of Ctrl, Shift and Alt, and the case names say which key each code stands for.
 * The last three tests feed keys in order to show how the record of keys toward Alt+F4 grows, is
 * broken by a stray key and is emptied by forgetKeys().
 */
#include "shell/shortcut_keys.h"

#include <gtest/gtest.h>

namespace
{

using shell::KeyAction;
using shell::ShortcutKeys;
using Actions = std::vector<KeyAction>;

// The masks are combined with |, and the Ctrl+Shift+X case shows that an extra modifier turns Exit
// into no action.
constexpr int Ctrl = shell::CtrlKey, Shift = shell::ShiftKey, Alt = shell::AltKey;

struct KeyCase {
    const char* name;
    int key;
    int modifiers;
    Actions expected;
};

TEST(ShortcutKeys, EachKeyRunsItsCommand)
{
    const KeyCase cases[] = {
        {"Ctrl+F", 70, Ctrl, {KeyAction::FocusLookupBox}},
        {"Ctrl+P", 80, Ctrl, {KeyAction::PrintPreview}},
        {"Ctrl+X", 88, Ctrl, {KeyAction::Exit}},
        {"Ctrl+Shift+X needs Ctrl alone", 88, Ctrl | Shift, {}},
        {"X alone", 88, 0, {}},
        {"Ctrl with the input-method code quits nothing", 229, Ctrl, {}},
        {"F1", 112, 0, {KeyAction::GrammarHelp}},
        {"F2 with Shift", 113, Shift, {KeyAction::MixedReading}},
        {"F3 with Ctrl", 114, Ctrl, {KeyAction::ShowBigFileViewer}},
        {"F4 alone stops the voice only", 115, 0, {KeyAction::StopReading}},
        {"F9", 120, 0, {KeyAction::ShowPacer}},
        {"F11", 122, Alt, {KeyAction::ShowDuplicateFilter}},
        {"F12", 123, 0, {KeyAction::ShowRecorder}},
        {"a key with no shortcut", 65, 0, {}},
    };
    for (const KeyCase& c : cases) {
        // A fresh object for each case, because keyDown remembers keys toward Alt+F4 and an
        // earlier case would otherwise leak into the next one.
        ShortcutKeys keys;
        EXPECT_EQ(keys.keyDown(c.key, c.modifiers), c.expected) << c.name;
    }
}

TEST(ShortcutKeys, AltThenF4StopsTheVoiceAndQuits)
{
    ShortcutKeys keys;
    EXPECT_TRUE(keys.keyDown(18, Alt).empty());
    // The record is the decimal key codes joined with no separator, so 18 then 115 reads "18115".
    EXPECT_EQ(keys.altF4KeysSoFar(), "18");
    // Alt need not be held: key releases are not watched.
    EXPECT_EQ(keys.keyDown(115, 0), (Actions{KeyAction::StopReading, KeyAction::ClickCloseButton}));
    EXPECT_EQ(keys.altF4KeysSoFar(), "18115");
}

TEST(ShortcutKeys, AKeyBetweenAltAndF4QuitsNothing)
{
    ShortcutKeys keys;
    keys.keyDown(18, Alt);
    keys.keyDown(88, Alt);
    EXPECT_EQ(keys.keyDown(115, 0), Actions{KeyAction::StopReading});
    // The X broke the record, so it holds only the F4 code and lacks the leading 18 that a quit
    // needs.
    EXPECT_EQ(keys.altF4KeysSoFar(), "115");
    // F4 again after that is still no quit.
    EXPECT_EQ(keys.keyDown(115, 0), Actions{KeyAction::StopReading});
}

TEST(ShortcutKeys, AltForgottenWhenTheWindowLosesActivation)
{
    ShortcutKeys keys;
    keys.keyDown(18, Alt); // Alt+Tab away: the Tab goes to the window manager
    keys.forgetKeys();
    EXPECT_EQ(keys.keyDown(115, 0), Actions{KeyAction::StopReading});
}

} // namespace
