// F2 and F4 of the main window against a real voice service whose sound goes to a virtual clock.

#include "platform/program_state.h"
#include "speech/read_aloud_command.h"
#include "speech/voice_service.h"
#include "virtual_clock_sink.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{

// Each test gets its own VoiceService whose sound goes to a VirtualClockSink that the test moves
// on by hand with advance().
class ReadAloudCommandTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Reading aloud is switched on and the stop flag starts set, so a test can see a read
        // clear it and a switched-off or empty read leave it.
        platform::program::readAloudSwitch = "yes";
        platform::program::stopReadingFlag = true;
    }

    void read(const QString& selection)
    {
        // The popup callback only stores the caption; tests compare it with the starting "继续朗读 "
        // to tell whether it was called.
        speech::readAloudCommand(selection, voice,
                                 [this](const QString& caption) { popupCaption = caption; });
    }

    // The sink is declared before voice because voice's initializer hands it over in a unique_ptr;
    // the fixture keeps the raw pointer to call advance() and received().
    VirtualClockSink* sink = new VirtualClockSink;
    speech::VoiceService voice{nullptr, std::unique_ptr<speech::PcmSink>(sink)};
    QString popupCaption = "继续朗读 ";
};

} // namespace

TEST_F(ReadAloudCommandTest, ReadsTheSelectionMixedAndOffersPause)
{
    read("中文 English");
    EXPECT_EQ(voice.readMixedButton.argument(), "中文 English");
    EXPECT_FALSE(platform::program::stopReadingFlag);
    EXPECT_TRUE(voice.isReading());
    EXPECT_EQ(popupCaption, "暂停朗读 ");
    // The current voice is checked only once some sound has reached the sink, while the first run
    // of the reading is spoken.
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    EXPECT_EQ(voice.currentVoice(), "cmn");
}

TEST_F(ReadAloudCommandTest, EmptySelectionOnlySetsThePopupCaption)
{
    // The button's argument before any read, to show that an empty selection leaves it as it was.
    const QString designedTag = voice.readMixedButton.argument();
    read("");
    EXPECT_EQ(popupCaption, "暂停朗读 ");
    EXPECT_EQ(voice.readMixedButton.argument(), designedTag);
    EXPECT_TRUE(platform::program::stopReadingFlag); // the voice was never pressed
    EXPECT_FALSE(voice.isReading());
}

TEST_F(ReadAloudCommandTest, SwitchedOffDoesNothingAtAll)
{
    // Every casing of "no" counts as off: the caption keeps its starting value, so the callback is
    // never called.
    for (const char* off : {"no", "NO", "No"}) {
        platform::program::readAloudSwitch = off;
        read("中文 English");
        EXPECT_EQ(popupCaption, "继续朗读 ") << off;
        EXPECT_FALSE(voice.isReading()) << off;
        EXPECT_TRUE(platform::program::stopReadingFlag) << off;
    }
}

TEST_F(ReadAloudCommandTest, SecondReadSupersedesTheFirstForGood)
{
    // Several runs alternate the languages, so a first reading that went on would reach later runs
    // after the second read.
    read("中文一 one 中文二 two 中文三");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    read("Hi");
    EXPECT_EQ(voice.currentVoice(), "en");
    QSignalSpy ended(&voice.voice(), &speech::SpeechOutput::streamEnded);
    ASSERT_TRUE(processEventsUntil(
        [&] {
            // Each poll moves the sink's clock on by 100 so the sound is taken and the stream can
            // end; 20000 is the wait's limit.
            sink->advance(100);
            return ended.count() == 1;
        },
        20000));
    const qsizetype heard = sink->received().size();
    // Moving the clock 10000 further with events processed would bring out any sound still left
    // from the first read.
    sink->advance(10000);
    processEventsFor(300);
    EXPECT_EQ(sink->received().size(), heard); // the first reading never comes back
    EXPECT_EQ(voice.currentVoice(), "en");
}

TEST_F(ReadAloudCommandTest, StopReadingEndsTheWholeReading)
{
    read("中文一 one 中文二 two");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    // The state is checked at once, with no events processed, and then again after a clock
    // advance, so the end holds both right away and later.
    speech::stopReading(voice);
    EXPECT_TRUE(platform::program::stopReadingFlag);
    EXPECT_FALSE(voice.isReading());
    EXPECT_FALSE(voice.voice().isSpeaking());
    const qsizetype heard = sink->received().size();
    sink->advance(10000);
    processEventsFor(300);
    EXPECT_EQ(sink->received().size(), heard);
    EXPECT_EQ(voice.currentVoice(), "cmn"); // it never went on to the English run
}
