// The main window's speed slider as the user meets it: clicks and drags on its buttons, presses on its strip,
// the tip above it, and the rate it hands to a real voice service through the tip's change.

#include "controls/picture_button.h"
#include "platform/program_state.h"
#include "platform/twips.h"
#include "speech/speed_slider.h"
#include "speech/voice_service.h"
#include "virtual_clock_sink.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::twipsToPixels;

namespace
{

// Host owns the tip and the slider as its children. The voice service writes to a virtual-clock
// sink, so its output plays only when a test advances the clock.
class SpeedSliderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // speechRate is shared program state that the slider writes and the voice reads, so each
        // test resets it to 0.
        platform::program::speechRate = 0;
        host.resize(800, 600);
        slider->move(400, 500);
    }

    int thumbLeftTwips() const { return slider->model().layout().thumbLeft; }

    QWidget host;
    QLineEdit* tip = new QLineEdit(&host);
    speech::VoiceService voice{nullptr, std::make_unique<VirtualClockSink>()};
    int rateApplied = 0;
    // The slider is created after voice because this callback presses voice's applyRateButton,
    // which takes speechRate into the voice. rateApplied counts how many times a new rate was
    // handed over.
    speech::SpeedSlider* slider = new speech::SpeedSlider(&host, tip, [this] {
        ++rateApplied;
        voice.applyRateButton.press();
    });
};

} // namespace

TEST_F(SpeedSliderTest, StartsAtTheDesignedPlaceWithTheTipHidden)
{
    // Geometry is laid out in twips and compared after conversion to pixels: a 165-wide thumb at
    // 900, and a fill bar from 270 that is 645 wide.
    EXPECT_EQ(slider->size(), QSize(twipsToPixels(2250), twipsToPixels(300)));
    EXPECT_EQ(slider->leftArrowButton->geometry(), QRect(0, 0, twipsToPixels(270), twipsToPixels(300)));
    EXPECT_EQ(slider->rightArrowButton->geometry(),
              QRect(twipsToPixels(1980), 0, twipsToPixels(270), twipsToPixels(270)));
    EXPECT_EQ(slider->thumb->geometry(),
              QRect(twipsToPixels(900), 0, twipsToPixels(165), twipsToPixels(255)));
    EXPECT_EQ(slider->fillBar->geometry(),
              QRect(twipsToPixels(270), twipsToPixels(120), twipsToPixels(645), twipsToPixels(25)));
    EXPECT_EQ(slider->cursor().shape(), Qt::ArrowCursor);

    EXPECT_FALSE(tip->isVisibleTo(&host));
    EXPECT_EQ(tip->text(), "0");
    EXPECT_TRUE(tip->isReadOnly());
    EXPECT_FALSE(tip->hasFrame());
    EXPECT_EQ(tip->size(), QSize(twipsToPixels(1395), twipsToPixels(240)));
    EXPECT_EQ(rateApplied, 0);
    EXPECT_EQ(platform::program::speechRate, 0); // the voice keeps its default until the first move
    EXPECT_EQ(voice.voiceRate(), 0);
}

TEST_F(SpeedSliderTest, LeftArrowClickSlowsTheVoiceAndShowsTheRate)
{
    host.show();
    QTest::mouseClick(slider->leftArrowButton, Qt::LeftButton);
    // One left-arrow step is 64 twips (four steps of 16), so 900 becomes 836. That is 38 percent,
    // which gives rate -3, set in speechRate and applied to the voice once.
    EXPECT_EQ(thumbLeftTwips(), 836);
    EXPECT_EQ(slider->thumb->x(), twipsToPixels(836));
    EXPECT_EQ(slider->fillBar->width(), twipsToPixels(566));
    EXPECT_EQ(slider->thumb->hostText, "38");
    EXPECT_EQ(platform::program::speechRate, -3);
    EXPECT_EQ(tip->text(), "混读音速：-3");
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(rateApplied, 1);
    EXPECT_EQ(voice.voiceRate(), -3);

    QTest::mouseClick(slider->rightArrowButton, Qt::LeftButton);
    QTest::mouseClick(slider->rightArrowButton, Qt::LeftButton);
    // Each right arrow adds 64 twips: 836 to 900 to 964, which is 46 percent and rate -1.
    EXPECT_EQ(thumbLeftTwips(), 964);
    EXPECT_EQ(voice.voiceRate(), -1);
}

TEST_F(SpeedSliderTest, DragFollowsThePointerAndAppliesOnlyNewRates)
{
    // The grab point is 60 twips into the thumb; each move is reported where the pointer stands in it.
    emit slider->thumb->pressedAt(1, 0, 60, 100);
    EXPECT_EQ(slider->leftArrowButton->hostText, "60");
    emit slider->thumb->pointerMoved(1, 0, 70, 100); // 910: still rate -2
    emit slider->thumb->pointerMoved(1, 0, 80, 100); // 930: still rate -2
    EXPECT_EQ(thumbLeftTwips(), 930);
    // Both moves give rate -2. It differs from the starting 0, so it is applied once, and the
    // second move applies nothing.
    EXPECT_EQ(rateApplied, 1);
    EXPECT_EQ(tip->text(), "混读音速：-2");
    EXPECT_FALSE(tip->isVisibleTo(&host)); // a drag leaves the tip to the thumb's hover

    emit slider->thumb->pointerMoved(1, 0, 5000, 100);
    // The pointer far to the right clamps the thumb at 1815, and far to the left clamps it at 250.
    // Rates 10 and -10 are each new, so three rates are applied in all.
    EXPECT_EQ(thumbLeftTwips(), 1815);
    EXPECT_EQ(voice.voiceRate(), 10);
    emit slider->thumb->pointerMoved(1, 0, -5000, 100);
    EXPECT_EQ(thumbLeftTwips(), 250);
    EXPECT_EQ(voice.voiceRate(), -10);
    EXPECT_EQ(rateApplied, 3);
}

TEST_F(SpeedSliderTest, TipShowsAboveTheStripWhileThePointerIsOnAButton)
{
    host.show();
    // The tip sits at the slider's left edge, 20 twips above its top.
    const QPoint tipPlace(slider->x(), slider->y() - tip->height() - twipsToPixels(20));
    for (controls::PictureButton* button :
         {slider->leftArrowButton, slider->thumb, slider->rightArrowButton}) {
        // The tip is moved away first, so the position check proves that hovering places it again.
        tip->move(0, 0);
        emit button->pointerMovedInside();
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->pos(), tipPlace);
        emit button->pointerMovedOutside();
        EXPECT_FALSE(tip->isVisible());
    }
}

TEST_F(SpeedSliderTest, PressOnTheStripPutsTheThumbUnderThePointer)
{
    host.show();
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(twipsToPixels(1000), twipsToPixels(150)));
    // The thumb's right edge goes to the pointer, so its left is the pointer in twips minus the
    // 165-twip thumb width. Pixel rounding is why the pointer is converted back to twips.
    EXPECT_EQ(thumbLeftTwips(), twipsToPixels(1000) * platform::twipsPerPixel() - 165);
    EXPECT_EQ(slider->fillBar->width(), twipsToPixels(thumbLeftTwips() - 270));
    EXPECT_EQ(tip->text(), "混读音速：-3");
    EXPECT_EQ(voice.voiceRate(), -3);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->pos(), QPoint(slider->x(), slider->y() - tip->height() - twipsToPixels(20)));
}
