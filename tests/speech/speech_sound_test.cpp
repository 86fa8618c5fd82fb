// Real sound: the voices and recordings play through the test sound server, whose null sink's monitor
// shows what was heard. These tests hold the "desktop" lock, so nothing else plays meanwhile.

#include "monitor_recorder.h"
#include "platform/program_state.h"
#include "speech/device_sink.h"
#include "speech/english_voice.h"
#include "speech/english_word_speaker.h"
#include "speech/read_aloud_command.h"
#include "speech/voice_service.h"
#include "tone_samples.h"
#include "virtual_clock_sink.h"

#include "build_paths.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>

namespace
{

constexpr int kSilence = 300; // what the null sink's monitor shows when nothing plays
constexpr int kSpeech = 2000; // a voice at full volume is far above this
// A sound asked for is heard within this, however late a loaded machine starts it.
constexpr int kHeardWithinMs = 5000;

class SoundTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!monitor.start())
            GTEST_SKIP() << "no test sound server (run under test.sh)";
        platform::program::readAloudSwitch = "yes";
        platform::program::realVoiceSwitch = true;
        platform::program::appFolder = build_paths::programFolder();
        processEventsFor(100);
        monitor.discard();
    }
    MonitorRecorder monitor;
};

} // namespace

TEST_F(SoundTest, ChineseWordIsHeardAndPurgeSilencesItAtOnce)
{
    speech::VoiceService form;
    QSignalSpy ended(&form.voice(), &speech::SpeechOutput::streamEnded);
    QElapsedTimer sinceRequest;
    sinceRequest.start();
    form.speakButton.call("中国");
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs));
    // The stream ends when its sound has been played (the word lasts most of a second), not when the
    // synthesiser is done with it, and nothing is heard after.
    ASSERT_TRUE(processEventsUntil([&] { return ended.count() == 1; }));
    EXPECT_GT(sinceRequest.elapsed(), 700);
    EXPECT_LT(sinceRequest.elapsed(), 2500);
    monitor.discard();
    EXPECT_LT(monitor.loudestOver(200), kSilence);

    form.speakButton.call(QString("中国很大。").repeated(20));
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs)) << "a long text is still being spoken";
    form.stopButton.press();
    processEventsFor(150);
    monitor.discard();
    EXPECT_LT(monitor.loudestOver(800), kSilence);
    EXPECT_FALSE(form.voice().isSpeaking());
}

TEST_F(SoundTest, MixedReadingIsHeardInBothVoices)
{
    speech::VoiceService form;
    QSignalSpy ended(&form.voice(), &speech::SpeechOutput::streamEnded);
    form.readMixedButton.call("中国 book");
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs));
    ASSERT_TRUE(processEventsUntil([&] { return form.currentVoice() == "en"; }, 10000));
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs));
    ASSERT_TRUE(processEventsUntil([&] { return ended.count() == 2; }, 10000));
}

TEST_F(SoundTest, SelectionReadAloudIsHeardAndStopReadingSilencesItAtOnce)
{
    speech::VoiceService form;
    QString popupCaption;
    speech::readAloudCommand(QString("中国很大。").repeated(10) + " China is large.", form,
                             [&](const QString& caption) { popupCaption = caption; });
    EXPECT_EQ(popupCaption, "暂停朗读 ");
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs));

    speech::stopReading(form);
    processEventsFor(150);
    monitor.discard();
    // Silent at once, and the English run never follows.
    EXPECT_LT(monitor.loudestOver(1500), kSilence);
    EXPECT_FALSE(form.isReading());
    EXPECT_EQ(form.currentVoice(), "cmn");
}

// Dialogue lines of the sample lessons: a name and a colon, English, and the Chinese line under it. Each is
// read to its end, run after run, with no pause longer than the voices' own between sentences.
TEST_F(SoundTest, DialogueLinesAreReadToTheEndRunAfterRun)
{
    constexpr int kStretchMs = 50;
    const struct {
        const char* text;
        int shortestMs; // the line spoken at the voices' speed takes at least this long
    } lines[] = {
        {"Anna: Hello, Tom. I am Anna. Nice to meet you.", 2000},
        {"Tom: Nice to meet you too.", 1200},
        {"Tom: What is your name?\n汤姆：你叫什么名字？", 2000},
    };
    speech::VoiceService form;
    for (const auto& line : lines) {
        SCOPED_TRACE(line.text);
        form.readMixedButton.call(QString::fromUtf8(line.text));
        const QList<int> loudness = monitor.loudnessUntil(
            [&] { return !form.isReading() && !form.voice().isSpeaking(); }, 15000, kStretchMs);
        ASSERT_FALSE(form.isReading()) << "the reading ended";
        const qsizetype first =
            std::find_if(loudness.begin(), loudness.end(), [](int l) { return l > kSpeech; }) -
            loudness.begin();
        const qsizetype last =
            loudness.size() - 1 -
            (std::find_if(loudness.rbegin(), loudness.rend(), [](int l) { return l > kSpeech; }) -
             loudness.rbegin());
        ASSERT_LT(first, loudness.size()) << "something was heard";
        int longestGap = 0;
        int gap = 0;
        for (qsizetype i = first; i <= last; ++i) {
            gap = loudness.at(i) < kSilence ? gap + kStretchMs : 0;
            longestGap = qMax(longestGap, gap);
        }
        EXPECT_GE((last - first + 1) * kStretchMs, line.shortestMs) << "the whole line was heard";
        EXPECT_LE(longestGap, 700) << "no silence beyond the pause between sentences";
        monitor.discard();
    }
}

// A reading paused just as its sound runs out (as on a busy machine, whose synthesiser falls behind) must go
// on when resumed. The pause is swept, a millisecond at a time, across the moment the first tone has all been
// played.
TEST_F(SoundTest, APauseAsTheOutputRunsDryIsLetGoOnResume)
{
    const speech::PcmFormat format; // the voices'
    const QByteArray tone = toneSamples(format.sampleRate, format.channels, 50);
    speech::DeviceSink sink;
    sink.prepare(format);
    for (int pauseAfterMs = 30; pauseAfterMs < 60; ++pauseAfterMs) {
        SCOPED_TRACE(pauseAfterMs);
        QElapsedTimer sinceWritten;
        sinceWritten.start();
        sink.write(format, tone);
        while (sinceWritten.elapsed() < pauseAfterMs)
            QThread::usleep(500);
        sink.suspend();
        sink.write(format, tone);
        sink.drain(); // as the end of a stream does, so that its last samples are pushed through
        processEventsFor(100);
        monitor.discard();
        sink.resume();
        ASSERT_TRUE(monitor.hears(kSpeech, kHeardWithinMs)) << "heard again";
        ASSERT_TRUE(processEventsUntil([&] { return sink.pendingBytes() == 0; }, kHeardWithinMs));
        processEventsFor(100); // the output runs dry again before the next round
    }
}

class EnglishWordSpeakerSoundTest : public SoundTest
{
  protected:
    VirtualClockSink* recordingSink = new VirtualClockSink;
};

TEST_F(EnglishWordSpeakerSoundTest, LoadsAndSharesEnglishVoice)
{
    {
        speech::EnglishWordSpeaker form;
        EXPECT_FALSE(form.isVisible());
        EXPECT_TRUE(platform::program::englishReaderLoaded);
        EXPECT_EQ(form.speedBar->value(), 170);
        form.speedBar->setValue(250);
        EXPECT_EQ(speech::englishVoice().speed(), 250);
        form.speedBar->setValue(170);
    }
    EXPECT_FALSE(platform::program::englishReaderLoaded);
}

TEST_F(EnglishWordSpeakerSoundTest, SyntheticWordIsHeardAndStopsAtOnce)
{
    speech::EnglishWordSpeaker form;
    platform::program::realVoiceSwitch = false;
    platform::program::stopReadingFlag = false;
    form.speakWordButton.call("  book ");
    EXPECT_TRUE(platform::program::stopReadingFlag);
    EXPECT_TRUE(speech::englishVoice().isSpeaking());
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs));
    processEventsUntil([] { return !speech::englishVoice().isSpeaking(); });
    monitor.discard();

    form.speakWordButton.call(QString("a very long sentence indeed ").repeated(10));
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs));
    form.stopWordButton.press();
    processEventsFor(150);
    monitor.discard();
    EXPECT_LT(monitor.loudestOver(600), kSilence);
}

// The output stays open between words: each word after the first is heard as well, soon after it is asked
// for.
TEST_F(EnglishWordSpeakerSoundTest, WordsOneAfterAnotherAreEachHeard)
{
    speech::EnglishWordSpeaker form;
    platform::program::realVoiceSwitch = false;
    for (const char* word : {"good", "morning", "teacher"}) {
        form.speakWordButton.call(QString::fromUtf8(word));
        EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs)) << word;
        processEventsUntil([] { return !speech::englishVoice().isSpeaking(); });
        processEventsFor(300);
        monitor.discard();
    }
}

TEST_F(EnglishWordSpeakerSoundTest, RecordingIsHeardFromItsMp3)
{
    speech::EnglishWordSpeaker form;
    form.speakWordButton.call("apple"); // the file is trueV/a/Apple.mp3
    EXPECT_TRUE(form.recordedWordPath().endsWith("/trueV/a/Apple.mp3"));
    EXPECT_TRUE(form.recordingPlayer().isPlaying());
    EXPECT_FALSE(speech::englishVoice().isSpeaking());
    EXPECT_TRUE(monitor.hears(kSpeech, kHeardWithinMs));
    processEventsUntil([&] { return !form.recordingPlayer().isPlaying(); });
}

TEST_F(EnglishWordSpeakerSoundTest, ChoosesRecordingOrVoiceByRequest)
{
    speech::EnglishWordSpeaker form(nullptr, std::unique_ptr<speech::PcmSink>(recordingSink));
    struct Case {
        const char* request;
        bool realVoice;
        bool recording; // else the synthetic voice, or nothing when nothing is spoken
        bool voice;
    };
    const Case cases[] = {
        {"Apple", true, true, false},  {" hello ", true, true, false}, {"APPLE", true, true, false},
        {"apple", false, false, true}, {"cherry", true, false, true},  {"../a/Apple", true, false, true},
        {"a.pple", true, false, true}, {"123", true, false, false},    {"，。", true, false, false},
    };
    for (const Case& c : cases) {
        form.recordingPlayer().close();
        speech::englishVoice().stopSpeaking();
        platform::program::realVoiceSwitch = c.realVoice;
        platform::program::stopReadingFlag = false;
        form.speakWordButton.call(QString::fromUtf8(c.request));
        EXPECT_TRUE(platform::program::stopReadingFlag) << c.request;
        EXPECT_EQ(form.recordingPlayer().isPlaying(), c.recording) << c.request;
        EXPECT_EQ(speech::englishVoice().isSpeaking(), c.voice) << c.request;
    }
    speech::englishVoice().stopSpeaking();
}

TEST_F(EnglishWordSpeakerSoundTest, ArgumentRules)
{
    speech::EnglishWordSpeaker form(nullptr, std::unique_ptr<speech::PcmSink>(recordingSink));
    platform::program::stopReadingFlag = false;
    form.speakWordButton.call("");
    EXPECT_FALSE(platform::program::stopReadingFlag) << "an empty argument changes nothing";

    platform::program::realVoiceSwitch = false;
    form.speakWordButton.call("rock 'n' roll");
    EXPECT_EQ(form.speakWordButton.argument(), "rockn' roll");
    form.speakWordButton.call("don't");
    EXPECT_EQ(form.speakWordButton.argument(), "don't");

    form.pauseButton.press();
    EXPECT_EQ(form.pauseButton.caption(), "恢复");
    EXPECT_FALSE(speech::englishVoice().isSpeaking());
    form.resumeButton.press();
    EXPECT_TRUE(speech::englishVoice().isSpeaking());
    form.speakWordButton.call("word");
    EXPECT_EQ(form.pauseButton.caption(), "暂停");
    speech::englishVoice().stopSpeaking();
}
