// Where the find box stands: beside the main window where the screen has room, and out of the way of the
// match that find next selects.

#include "reader/find_box_place.h"

#include <gtest/gtest.h>

using namespace reader;

namespace
{

// A 1600 by 1000 work area and a 388 by 152 box, kept 10 pixels from the window and from the
// match.
const QRect kArea(0, 0, 1600, 1000);
const QSize kBox(388, 152);
constexpr int kMargin = 10;

TEST(FindBoxPlace, FirstBesideTheWindowWhereTheScreenHasRoom)
{
    // Right of the window: 407 + 785 + 10 = 1202. Left of it: 700 - 10 - 388 = 302. With no room
    // on either side, the box sits over the page's top right corner, 10 inside it.
    const struct {
        const char* what;
        QRect window;
        QRect page;
        QPoint place;
    } cases[] = {
        {"room on the right", QRect(407, 211, 785, 578), QRect(614, 311, 540, 430), QPoint(1202, 311)},
        {"room on the left only", QRect(700, 100, 800, 600), QRect(900, 180, 560, 480), QPoint(302, 180)},
        {"no room: over the page's top right corner", QRect(0, 0, 1600, 970), QRect(200, 80, 1380, 860),
         QPoint(1580 - 388 - 10, 90)},
        {"page above the work area: the box stays inside", QRect(407, -50, 785, 578),
         QRect(614, -20, 540, 430), QPoint(1202, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstFindBoxPlace(kBox, c.window, c.page, kArea, kMargin), c.place) << c.what;
}

TEST(FindBoxPlace, StepsAsideFromTheMatch)
{
    const QRect match(500, 300, 30, 18);
    const struct {
        const char* what;
        QRect box;
        QRect match;
        QPoint place;
    } cases[] = {
        {"clear of it already: unmoved", QRect(QPoint(900, 300), kBox), match, QPoint(900, 300)},
        {"over it: just below it", QRect(QPoint(400, 250), kBox), match, QPoint(400, 328)},
        {"within the margin: below it too", QRect(QPoint(400, 150), kBox), match, QPoint(400, 328)},
        {"no room below: just above it", QRect(QPoint(400, 820), kBox), QRect(500, 900, 30, 18),
         QPoint(400, 890 - 152)},
        {"neither below nor above: right of it", QRect(QPoint(400, 400), kBox), QRect(500, 80, 30, 860),
         QPoint(540, 400)},
        {"no room right either: left of it", QRect(QPoint(1200, 400), kBox), QRect(1400, 80, 30, 860),
         QPoint(1390 - 388, 400)},
        {"pushed along the screen's edge, still clear", QRect(QPoint(1300, 250), kBox),
         QRect(1400, 300, 30, 18), QPoint(1212, 328)},
        {"nowhere free: it stays", QRect(QPoint(0, 0), kBox), kArea, QPoint(0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findBoxPlaceClearOf(c.box, c.match, kArea, kMargin), c.place) << c.what;
}

} // namespace
