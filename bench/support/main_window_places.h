#pragma once
// Places in the main window at its start-up size, in pixels from its top left corner, as the screen
// shows them with the book tree on: the side bar's button that shows the tree, the tree's column of names,
// the page (its scroll bar at its right edge), the quick-lookup bar's search box and the strip right of it
// where the answer is painted.

#include <QPoint>
#include <QRect>

namespace desktop::places
{

inline constexpr QPoint treeButton(12, 152);
inline constexpr QRect treeColumn(80, 100, 110, 400);
inline constexpr QRect page(212, 104, 530, 430);
inline constexpr int scrollBarX = 752;
inline constexpr QPoint searchBox(110, 78);
inline constexpr QRect lookupAnswer(200, 58, 540, 40);

} // namespace desktop::places
