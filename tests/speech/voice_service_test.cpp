// The voice service VoiceService driven through its hidden buttons, its output on a virtual clock.

#include "platform/program_state.h"
#include "speech/speech_rate.h"
#include "speech/voice_service.h"
#include "virtual_clock_sink.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <gtest/gtest.h>

using speech::SpeechOutput;

class VoiceServiceTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The service reads these shared flags: the read-aloud switch on, the stop flag set and
        // rate 0, so each test starts from the same state.
        platform::program::readAloudSwitch = "yes";
        platform::program::stopReadingFlag = true;
        platform::program::speechRate = 0;
    }

    // Plays on the virtual clock until the condition holds.
    bool playUntil(const std::function<bool()>& condition)
    {
        // Each poll plays 100 ms on the virtual clock before it checks, for at most 20 seconds of
        // real time.
        return processEventsUntil(
            [&] {
                sink->advance(100);
                return condition();
            },
            20000);
    }

    // The test keeps this pointer while the service owns the sink through the unique_ptr. It is
    // declared first because the service's initializer takes it.
    VirtualClockSink* sink = new VirtualClockSink;
    speech::VoiceService form{nullptr, std::unique_ptr<speech::PcmSink>(sink)};
    QSignalSpy ended{&form.voice(), &SpeechOutput::streamEnded};
};

TEST_F(VoiceServiceTest, LoadsOffScreenWithTheChineseVoiceAndTheFirstFormat)
{
    EXPECT_FALSE(form.isVisible());
    EXPECT_GT(form.x(), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_EQ(form.windowTitle(), "朗读中文");

    EXPECT_EQ(form.voiceBox->currentText(), "cmn");
    EXPECT_EQ(form.currentVoice(), "cmn");
    EXPECT_EQ(form.voiceBox->itemText(form.voiceBox->count() - 1), "English TTS");
    EXPECT_GE(form.voiceBox->findText("en"), 0);

    // The format box lists the 36 audio format names, and the first entry carries type 4 as its
    // item data.
    EXPECT_EQ(form.formatBox->count(), 36);
    EXPECT_EQ(form.formatBox->currentText(), "SAFT8kHz8BitMono");
    EXPECT_EQ(form.formatBox->currentData().toInt(), 4);

    EXPECT_EQ(form.speakButton.argument(), "China");
    EXPECT_EQ(form.readMixedButton.argument(), "中国很大。China is large.");
}

TEST_F(VoiceServiceTest, SpeakButtonSpeaksItsArgumentInChineseAndEndsAReading)
{
    form.speakButton.call("中国");
    EXPECT_TRUE(platform::program::stopReadingFlag);
    ASSERT_TRUE(playUntil([&] { return ended.count() == 1; }));
    EXPECT_FALSE(sink->played().isEmpty());
    EXPECT_EQ(form.windowTitle(), "读完");
    EXPECT_EQ(form.speakButton.argument(), "中国"); // the service never rewrites an argument
}

TEST_F(VoiceServiceTest, SpeakButtonDoesNothingWhenSwitchedOffOrEmpty)
{
    platform::program::stopReadingFlag = false;
    platform::program::readAloudSwitch = "no";
    form.voiceBox->setCurrentIndex(form.voiceBox->findText("en"));
    form.speakButton.call("中国");
    EXPECT_EQ(form.currentVoice(), "en"); // not even the voice changes

    platform::program::readAloudSwitch = "yes";
    // An empty argument still selects the Chinese voice and clears the stop flag, but no audio is
    // sent.
    form.speakButton.call("");
    EXPECT_EQ(form.currentVoice(), "cmn");
    EXPECT_FALSE(platform::program::stopReadingFlag);
    processEventsFor(200);
    EXPECT_TRUE(sink->received().isEmpty());
    EXPECT_FALSE(form.voice().isSpeaking());
}

TEST_F(VoiceServiceTest, SpeakButtonResumesAPausedVoiceAndCutsOffRunningSpeech)
{
    // Twenty sentences keep the speech running, so pausing can be seen as a suspended sink.
    form.speakButton.call(QString("中国很大。").repeated(20));
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    form.pauseButton.press();
    EXPECT_TRUE(sink->suspended());
    form.resumeButton.press();
    EXPECT_FALSE(sink->suspended());

    form.pauseButton.press();
    const int clearsBefore = sink->clears();
    // A new word resumes the sink and clears its queued audio before it speaks.
    form.speakButton.call("书");
    EXPECT_FALSE(sink->suspended());
    EXPECT_GT(sink->clears(), clearsBefore);
    ASSERT_TRUE(playUntil([&] { return ended.count() == 1; }));
}

TEST_F(VoiceServiceTest, MixedReadingSpeaksEachRunAfterThePreviousEnded)
{
    QSignalSpy started(&form.voice(), &SpeechOutput::streamStarted);
    // The default argument splits into a Chinese run and then an English run. The next run starts
    // only after the previous stream ends.
    form.readMixedButton.press(); // the designed argument
    EXPECT_FALSE(platform::program::stopReadingFlag);
    EXPECT_TRUE(form.isReading());
    EXPECT_TRUE(form.streamBusy());
    EXPECT_EQ(form.currentVoice(), "cmn");

    // The clock stands still: the Chinese run is never done, so the English run waits.
    processEventsFor(500);
    EXPECT_EQ(form.currentVoice(), "cmn");
    EXPECT_TRUE(form.isReading());
    EXPECT_EQ(started.count(), 1);

    // Playing drains the Chinese run, its streamEnded hands the English run over, and with no runs
    // left the reading counts as finished.
    ASSERT_TRUE(playUntil([&] { return form.currentVoice() == "en"; }));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(form.isReading()); // the last run plays on by itself
    ASSERT_TRUE(playUntil([&] { return ended.count() == 2; }));
    EXPECT_EQ(started.count(), 2);
}

TEST_F(VoiceServiceTest, StopFlagEndsTheReadingAndSilencesIt)
{
    form.readMixedButton.call(QString("中文很好。").repeated(30) + "English.");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    platform::program::stopReadingFlag = true;
    // Setting the shared stop flag during a reading must end it within 2 seconds and empty the
    // sink's queue.
    EXPECT_TRUE(processEventsUntil([&] { return !form.isReading(); }, 2000));
    EXPECT_EQ(sink->pendingBytes(), 0);
    EXPECT_FALSE(form.voice().isSpeaking());
    processEventsFor(200);
    // A minute of virtual play after the stop brings no streamEnded and no switch to English.
    sink->advance(60000);
    processEventsFor(50);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_EQ(form.currentVoice(), "cmn");
}

TEST_F(VoiceServiceTest, AWordRequestedDuringAReadingIsHeard)
{
    form.readMixedButton.call(QString("中文很好。").repeated(30) + "English.");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    // Asking for a word during a reading abandons the reading, and the word plays alone in the
    // Chinese voice.
    form.speakButton.call("书");
    EXPECT_FALSE(form.isReading());
    processEventsFor(100);
    EXPECT_TRUE(form.voice().isSpeaking());
    ASSERT_TRUE(playUntil([&] { return ended.count() == 1; }));
    EXPECT_EQ(form.currentVoice(), "cmn"); // the reading never went on to its English run
}

TEST_F(VoiceServiceTest, ASecondReadingSupersedesTheFirst)
{
    form.readMixedButton.call("中文一 one 中文二 two 中文三");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    // "Hi" is a single English run, so it is handed over at once and the first reading's remaining
    // runs are dropped.
    form.readMixedButton.call("Hi");
    EXPECT_EQ(form.currentVoice(), "en");
    EXPECT_FALSE(form.isReading()); // one run only: handed over, the reading is done
    ASSERT_TRUE(playUntil([&] { return ended.count() == 1; }));
    const qsizetype heard = sink->received().size();
    processEventsFor(300);
    sink->advance(10000);
    processEventsFor(300);
    // Once "Hi" has ended, no further audio arrives, so nothing is left of the first reading.
    EXPECT_EQ(sink->received().size(), heard);
    EXPECT_EQ(form.currentVoice(), "en");
}

TEST_F(VoiceServiceTest, BlankTextOnlyPurgesAndClearsTheStopFlag)
{
    form.speakButton.call("中国很大。");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    // Blank text ends the current speech and clears the stop flag without starting a reading.
    form.readMixedButton.call("   ");
    EXPECT_FALSE(platform::program::stopReadingFlag);
    EXPECT_FALSE(form.isReading());
    EXPECT_FALSE(form.voice().isSpeaking());
}

TEST_F(VoiceServiceTest, SwitchingSpeechOffEndsTheReadingWithoutAHang)
{
    form.readMixedButton.call("中文一 one 中文二 two 中文三");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    // What the popup item "不朗读 " does: the switch goes off and stopButton is pressed.
    platform::program::readAloudSwitch = "no";
    // With the switch off, stopButton ends the whole reading instead of moving on to a next run.
    form.stopButton.press();
    EXPECT_FALSE(form.isReading());
    EXPECT_FALSE(form.streamBusy());
    EXPECT_FALSE(form.voice().isSpeaking());
}

TEST_F(VoiceServiceTest, StopButtonSkipsToTheNextRun)
{
    form.readMixedButton.call("中文 English");
    ASSERT_TRUE(processEventsUntil([&] { return !sink->received().isEmpty(); }));
    // While the switch is on and runs remain, stopButton cuts the Chinese run and the English run
    // starts at once.
    form.stopButton.press();
    EXPECT_EQ(form.currentVoice(), "en");
    EXPECT_TRUE(form.voice().isSpeaking());
}

TEST_F(VoiceServiceTest, ApplyRateButtonTakesSpeechRateUpToTen)
{
    EXPECT_EQ(form.voiceRate(), 0);
    platform::program::speechRate = -3;
    form.applyRateButton.press();
    EXPECT_EQ(form.voiceRate(), -3);
    // A rate above 10 is applied as 10.
    platform::program::speechRate = 99;
    form.applyRateButton.press();
    EXPECT_EQ(form.voiceRate(), 10);
}
