// The speed slider's arithmetic in its designed layout: the derived lengths, the percent and rate a thumb
// position gives, and how the arrows, a drag and a press on the strip move the thumb and the fill bar.

#include "speech/speed_slider_model.h"

#include <gtest/gtest.h>
#include <vector>

using speech::SpeedSliderLayout;
using speech::SpeedSliderModel;

namespace
{

SpeedSliderLayout withThumbAt(int thumbLeft, int fillWidth = 645)
{
    SpeedSliderLayout layout;
    layout.thumbLeft = thumbLeft;
    layout.fillWidth = fillWidth;
    return layout;
}

// A model that records every finished move's percent.
struct Recorded {
    explicit Recorded(SpeedSliderLayout layout = {})
        : model([this](int percent) { finished.push_back(percent); }, layout)
    {
    }
    std::vector<int> finished;
    SpeedSliderModel model;
};

} // namespace

TEST(SpeedSliderModel, DesignedLayoutGivesTheDesignedLengths)
{
    Recorded r;
    EXPECT_EQ(r.model.layout().trackLength(), 1565);
    EXPECT_EQ(r.model.layout().step(), 16);
    EXPECT_EQ(r.model.layout().upperEnd(), 1815);
    EXPECT_EQ(r.model.layout().dragLowerEnd(), 250);
    EXPECT_EQ(r.model.layout().arrowLowerEnd(), 270);
    EXPECT_EQ(r.model.layout().percent(), 42); // shown at start, before any move
    EXPECT_TRUE(r.finished.empty());
}

TEST(SpeedSliderModel, StepRoundsHalvesToTheEvenNeighbour)
{
    struct Case {
        int track;
        int step;
    };
    for (const Case c :
         {Case{1549, 15}, Case{1550, 16}, Case{1565, 16}, Case{1650, 16}, Case{1651, 17}, Case{1750, 18}}) {
        SpeedSliderLayout layout;
        layout.rightArrowLeft = c.track + layout.thumbWidth + 250;
        Recorded r(layout);
        ASSERT_EQ(r.model.layout().trackLength(), c.track);
        EXPECT_EQ(r.model.layout().step(), c.step) << "track " << c.track;
    }
}

TEST(SpeedSliderModel, PercentOfThumbPosition)
{
    struct Case {
        int thumbLeft;
        int percent;
    };
    for (const Case c : {Case{0, 0}, Case{250, 0}, Case{260, 1}, Case{270, 2}, Case{313, 5}, Case{836, 38},
                         Case{900, 42}, Case{1799, 99}, Case{1800, 100}, Case{1815, 100}, Case{1900, 100}}) {
        Recorded r(withThumbAt(c.thumbLeft));
        EXPECT_EQ(r.model.layout().percent(), c.percent) << "thumb at " << c.thumbLeft;
    }
}

TEST(SpeedSliderModel, RateAndTipTextOfPercent)
{
    struct Case {
        int percent;
        int rate;
        const char* tip;
    };
    for (const Case c :
         {Case{0, -10, "混读音速：-10"}, Case{4, -10, "混读音速：-10"}, Case{5, -9, "混读音速：-9"},
          Case{38, -3, "混读音速：-3"}, Case{42, -2, "混读音速：-2"}, Case{50, 0, "混读音速：0"},
          Case{99, 9, "混读音速：9"}, Case{100, 10, "混读音速：10"}}) {
        EXPECT_EQ(speech::speechRateForPercent(c.percent), c.rate) << "percent " << c.percent;
        EXPECT_EQ(speech::speedTipText(c.rate), QString::fromUtf8(c.tip));
    }
}

TEST(SpeedSliderModel, LeftArrow)
{
    struct Case {
        int from;
        int fill;
        bool moves;
        int to;
        int fillAfter;
        int percent;
    };
    for (const Case c : {
             Case{900, 645, true, 836, 566, 38}, // the first click of the designed layout
             Case{836, 566, true, 772, 502, 34},
             Case{300, 30, true, 270, 5, 2}, // stops at the arrow's end with a 5-twip fill
             Case{265, 0, true, 270, 5, 2},  // from between 260 and 270 it moves up to the end
             Case{260, 0, true, 270, 5, 2},
             Case{259, 7, false, 259, 7, 0}, // dragged lower: the arrow does nothing
             Case{250, 7, false, 250, 7, 0},
         }) {
        Recorded r(withThumbAt(c.from, c.fill));
        EXPECT_EQ(r.model.clickLeftArrow(), c.moves) << "from " << c.from;
        EXPECT_EQ(r.model.layout().thumbLeft, c.to) << "from " << c.from;
        EXPECT_EQ(r.model.layout().fillWidth, c.fillAfter) << "from " << c.from;
        EXPECT_EQ(r.finished, c.moves ? std::vector<int>{c.percent} : std::vector<int>{})
            << "from " << c.from;
    }
}

TEST(SpeedSliderModel, RightArrow)
{
    struct Case {
        int from;
        bool moves;
        int to;
        int percent;
    };
    for (const Case c : {Case{900, true, 964, 46}, Case{1760, true, 1815, 100}, Case{1815, true, 1815, 100},
                         Case{1816, false, 1816, 0}, Case{250, true, 314, 5}}) {
        Recorded r(withThumbAt(c.from));
        EXPECT_EQ(r.model.clickRightArrow(), c.moves) << "from " << c.from;
        EXPECT_EQ(r.model.layout().thumbLeft, c.to) << "from " << c.from;
        if (c.moves) {
            EXPECT_EQ(r.model.layout().fillWidth, c.to - 270);
            EXPECT_EQ(r.finished, std::vector<int>{c.percent}) << "from " << c.from;
        } else {
            EXPECT_TRUE(r.finished.empty());
        }
    }
}

TEST(SpeedSliderModel, DragKeepsTheGrabbedPointUnderThePointerWithinTheEnds)
{
    struct Case {
        float grab;
        int buttons;
        float pointer;
        bool moves;
        int to;
        int percent;
    };
    for (const Case c : {
             Case{80, 1, 16, true, 836, 38},
             Case{82.5f, 1, 100, true, 918, 43},  // the grab point counts in whole twips, rounded down
             Case{80, 1, -1000, true, 250, 0},    // past the lower end: rate -10
             Case{80, 1, 2000, true, 1815, 100},  // past the upper end: rate 10
             Case{80, 1, 80 - 650, true, 250, 0}, // exactly at the lower end
             Case{80, 0, 16, false, 900, 0},      // no button held: a mere hover
             Case{80, 2, 16, false, 900, 0},      // the right button does not drag
         }) {
        Recorded r;
        r.model.grabThumb(c.grab);
        EXPECT_EQ(r.model.grabPointText(), QString::number(c.grab));
        EXPECT_EQ(r.model.dragThumb(c.buttons, c.pointer), c.moves);
        EXPECT_EQ(r.model.layout().thumbLeft, c.to) << "pointer " << c.pointer;
        if (c.moves) {
            // Left of the fill bar's start the bar keeps the width it had.
            EXPECT_EQ(r.model.layout().fillWidth, c.to > 270 ? c.to - 270 : 645);
            EXPECT_EQ(r.finished, std::vector<int>{c.percent}) << "pointer " << c.pointer;
        }
    }
}

TEST(SpeedSliderModel, DragWithinOneBandOfFivePercentKeepsTheRate)
{
    Recorded r;
    r.model.grabThumb(0);
    for (int pointer : {10, 10, -40})
        r.model.dragThumb(1, float(pointer));
    ASSERT_EQ(r.finished.size(), 3u);
    for (int percent : r.finished)
        EXPECT_EQ(speech::speechRateForPercent(percent), -2) << "percent " << percent;
}

TEST(SpeedSliderModel, DragBeforeAnyGrabCountsFromTheThumbsLeftEdge)
{
    Recorded r;
    EXPECT_TRUE(r.model.dragThumb(1, 30));
    EXPECT_EQ(r.model.layout().thumbLeft, 930);
}

TEST(SpeedSliderModel, PressOnTheStrip)
{
    struct Case {
        int thumbFrom;
        float x;
        int to;
        int fill;
    };
    for (const Case c : {
             Case{900, 1000, 835, 565}, // the thumb's right edge goes to the pointer
             Case{900, 541, 376, 106}, Case{900, 1979, 1751, 1481}, // near the upper end: 4 steps below it
             Case{900, 540, 900, 630},  // on the left arrow's end: only the arrows' round trip
             Case{900, 1980, 900, 630}, // on the right arrow
             Case{250, 100, 270, 5},    // a thumb dragged to the lower end comes back to the arrow's end
         }) {
        Recorded r(withThumbAt(c.thumbFrom));
        r.model.pressStrip(c.x);
        EXPECT_EQ(r.model.layout().thumbLeft, c.to) << "x " << c.x;
        EXPECT_EQ(r.model.layout().fillWidth, c.fill) << "x " << c.x;
        ASSERT_EQ(r.finished.size(), 2u) << "x " << c.x; // right arrow, then left arrow
        EXPECT_EQ(r.finished.back(), r.model.layout().percent());
    }
}
