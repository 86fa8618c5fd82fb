/*
 * Checks vkFromQtKey against a table of Qt keys and Windows virtual-key numbers. Letters map to
 * their uppercase ASCII codes, digits to theirs, and F1 to F12 to 112 through 123. Return and
 * Enter both give 13, and Tab and Backtab both give 9. Keys with no mapping, such as F13, comma,
 * Key_unknown and 0, give 0.
 */
#include "platform/key_codes.h"

#include <Qt>
#include <gtest/gtest.h>

using platform::vkFromQtKey;

TEST(KeyCodes, QtKeysToVirtualKeyNumbers)
{
    struct Case {
        int qtKey;
        int vk;
    };
    const Case cases[] = {
        {Qt::Key_A, 65},
        {Qt::Key_X, 88},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_9, 57},
        {Qt::Key_F1, 112},
        {Qt::Key_F4, 115},
        {Qt::Key_F12, 123},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Alt, 18},
        {Qt::Key_Control, 17},
        {Qt::Key_Shift, 16},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Delete, 46},
        {Qt::Key_Home, 36},
        {Qt::Key_End, 35},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_F13, 0},
        {Qt::Key_unknown, 0},
        {Qt::Key_Comma, 0},
        {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vkFromQtKey(c.qtKey), c.vk) << std::hex << c.qtKey;
}
