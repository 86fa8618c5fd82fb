/*
 * Maps Qt key codes to Windows virtual-key numbers: letters, digits and F1 to F12 by their offset
 * from the first key of each run, the rest through a fixed table, and 0 for anything else.
 */
#include "platform/key_codes.h"

#include <Qt>
#include <unordered_map>

namespace platform
{

int vkFromQtKey(int qtKey)
{
    // Qt::Key_C is Key_A plus 2, so it gives 'C', 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return '0' + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);

    // Built on the first call; Backtab and Enter share the numbers of Tab and Return, so each pair
    // compares equal.
    static const std::unordered_map<int, int> others = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},    {Qt::Key_Backtab, 9},  {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
        {Qt::Key_Escape, 27},   {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33},  {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},      {Qt::Key_Home, 36},  {Qt::Key_Left, 37},    {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},    {Qt::Key_Down, 40},  {Qt::Key_Delete, 46},
    };
    const auto found = others.find(qtKey);
    return found == others.end() ? 0 : found->second;
}

} // namespace platform
