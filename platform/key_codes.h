#pragma once
// The key handlers compare Windows virtual-key numbers; this is the one table from Qt keys to them.

namespace platform
{

/// The virtual-key number of a Qt::Key: letters 65..90, digits 48..57, F1..F12 112..123,
/// Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17, Alt 18, Escape 27, Space 32, Page Up 33,
/// Page Down 34, End 35, Home 36, arrows 37..40 (left, up, right, down), Delete 46.
/// 0 for a key the windows never compare.
int vkFromQtKey(int qtKey);

} // namespace platform
