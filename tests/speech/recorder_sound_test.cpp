// The recorder with its real sound devices under the test sound server: it records the server's 440 Hz sine
// source, saves a wave file that holds the tone, plays it back into the null sink, and plays, pauses and
// repeats an opened file. These hold the "desktop" lock, so nothing else plays meanwhile.

#include "monitor_recorder.h"
#include "speech/recorder_logic.h"
#include "speech/sound_device.h"
#include "speech/sound_file.h"
#include "tone_samples.h"
#include "virtual_clock_sink.h"

#include "build_paths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtMath>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <csignal>

namespace
{

constexpr int kSilence = 300; // what the null sink's monitor shows when nothing plays
constexpr int kSound = 2000;
// A sound asked for is heard within this, however late a loaded machine starts it.
constexpr int kHeardWithinMs = 5000;

struct ToneCheck {
    double seconds = 0;
    double frequency = 0;
    double rms = 0;
};

// Frequency from the zero crossings of the middle of the sound, away from its edges.
ToneCheck measure(const speech::SoundData& sound)
{
    const auto* samples = reinterpret_cast<const qint16*>(sound.samples.constData());
    const qint64 frames = sound.frames();
    ToneCheck check;
    check.seconds = double(frames) / sound.format.sampleRate;
    const qint64 from = frames / 4, to = frames * 3 / 4;
    int crossings = 0;
    double squares = 0;
    for (qint64 i = from + 1; i < to; ++i) {
        const int now = samples[i * sound.format.channels];
        const int before = samples[(i - 1) * sound.format.channels];
        if ((before < 0) != (now < 0))
            ++crossings;
        squares += double(now) * now;
    }
    const double span = double(to - from) / sound.format.sampleRate;
    check.frequency = crossings / 2.0 / span;
    check.rms = qSqrt(squares / double(to - from));
    return check;
}

speech::SoundData tone(int ms)
{
    return {{22050, 1}, toneSamples(22050, 1, ms, 660, 12000), SF_FORMAT_WAV | SF_FORMAT_PCM_16};
}

// Where a sound played was heard, in stretches of what the monitor recorded, and how often it broke off.
struct Heard {
    qsizetype first = 0;
    qsizetype last = -1;
    int gaps = 0;
    qsizetype stretches() const { return last - first + 1; }
};

Heard heardIn(const QList<int>& loudness)
{
    const auto loud = [](int l) { return l > kSound; };
    Heard heard;
    heard.first = std::find_if(loudness.begin(), loudness.end(), loud) - loudness.begin();
    heard.last = loudness.rend() - std::find_if(loudness.rbegin(), loudness.rend(), loud) - 1;
    for (qsizetype i = heard.first + 1; i <= heard.last; ++i) {
        if (loudness[i] < kSilence && loudness[i - 1] >= kSilence)
            ++heard.gaps;
    }
    return heard;
}

class RecorderSoundTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!monitor.start())
            GTEST_SKIP() << "no test sound server (run under test.sh)";
        processEventsFor(100);
        monitor.discard();
    }

    /// Opens the file the dialog answers, and waits until it is read.
    void openChosen()
    {
        recorder.openFile();
        ASSERT_TRUE(processEventsUntil([&] { return !recorder.openingFile(); }, 5000));
    }

    QTemporaryDir folder;
    MonitorRecorder monitor;
    speech::SoundDevice recordingDevice;
    speech::SoundDevice fileDevice;
    QString answer;
    speech::RecorderLogic recorder{
        recordingDevice,
        fileDevice,
        {build_paths::programFolder() + QStringLiteral("/11.wav"), folder.filePath("mytemp.wav")},
        [this](const QString&, const QString&, const QString&) { return answer; }};
};

} // namespace

TEST_F(RecorderSoundTest, RecordsTwoSecondsOfTheSineSavesAndPlaysThemBack)
{
    recorder.record();
    ASSERT_EQ(recorder.statusText(), "正在录音...");
    ASSERT_TRUE(processEventsUntil([&] { return recordingDevice.length() >= 2000; }, 8000));
    recorder.stop();
    EXPECT_EQ(recorder.statusText(), "停止录音");

    answer = folder.filePath("mySound.wav");
    recorder.saveRecording();
    ASSERT_EQ(recorder.statusText(), "录音已保存完毕  ");

    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(answer).constData(), SFM_READ, &info);
    ASSERT_TRUE(file);
    sf_close(file);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16) << "the template's format";
    EXPECT_EQ(info.samplerate, 11025);
    EXPECT_EQ(info.channels, 1);
    const std::optional<speech::SoundData> saved = speech::readSoundFile(answer);
    ASSERT_TRUE(saved);
    const ToneCheck check = measure(*saved);
    // The test server's sine source hands its sound over in blocks of two seconds, sometimes two at once.
    EXPECT_TRUE(qAbs(check.seconds - 2) < 0.1 || qAbs(check.seconds - 4) < 0.1) << check.seconds;
    EXPECT_NEAR(check.frequency, 440, 15);
    EXPECT_GT(check.rms, 1000);

    // Played back, the recording is heard until its end, and then the status says so.
    QSignalSpy done(&recordingDevice, &speech::MultimediaDevice::playbackFinished);
    monitor.discard(); // the silence heard while recording
    recorder.listen();
    EXPECT_EQ(recorder.statusText(), "正在播音...");
    EXPECT_TRUE(monitor.hears(kSound, kHeardWithinMs));
    ASSERT_TRUE(processEventsUntil([&] { return done.count() == 1; }, 5000));
    EXPECT_EQ(recorder.statusText(), "播音结束");
    processEventsFor(200);
    monitor.discard();
    EXPECT_LT(monitor.loudestOver(300), kSilence);
}

TEST_F(RecorderSoundTest, OpenedFilePausesTwiceAndStops)
{
    answer = folder.filePath("tone.wav");
    ASSERT_TRUE(speech::writeSoundFile(answer, tone(4000)));
    openChosen();
    EXPECT_EQ(recorder.sliderMaximum(), 4000);
    recorder.listen();
    EXPECT_TRUE(monitor.hears(kSound, kHeardWithinMs));

    recorder.pause();
    EXPECT_EQ(recorder.statusText(), "暂停播放");
    processEventsFor(200);
    monitor.discard();
    EXPECT_LT(monitor.loudestOver(400), kSilence);

    recorder.pause();
    EXPECT_EQ(recorder.statusText(), "继续播放");
    EXPECT_TRUE(monitor.hears(kSound, kHeardWithinMs));
    // The slider follows the playback (half a second of the four, however late a loaded machine began it).
    EXPECT_TRUE(processEventsUntil([&] { return recorder.sliderValue() > 500; }, 5000))
        << recorder.sliderValue();

    recorder.stop();
    EXPECT_EQ(recorder.statusText(), "停止播放");
    processEventsFor(200);
    monitor.discard();
    EXPECT_LT(monitor.loudestOver(400), kSilence);
}

TEST_F(RecorderSoundTest, RepeatPlaysTheOpenedFileAgain)
{
    answer = folder.filePath("short.wav");
    ASSERT_TRUE(speech::writeSoundFile(answer, tone(400)));
    openChosen();
    recorder.setRepeating(true);
    QSignalSpy done(&fileDevice, &speech::MultimediaDevice::playbackFinished);
    recorder.listen();
    ASSERT_TRUE(processEventsUntil([&] { return done.count() >= 2; }, 5000));
    EXPECT_TRUE(monitor.hears(kSound, kHeardWithinMs)) << "still playing, round after round";

    recorder.setRepeating(false);
    ASSERT_TRUE(processEventsUntil([&] { return recorder.statusText() == "播音结束"; }, 3000));
    processEventsFor(300);
    monitor.discard();
    EXPECT_LT(monitor.loudestOver(400), kSilence);
}

// The device is fed off the window thread: a window busy for 300 ms at a time leaves no gap in what is heard.
TEST_F(RecorderSoundTest, PlaybackHasNoGapsWhileTheWindowThreadIsBusy)
{
    answer = folder.filePath("long.wav");
    ASSERT_TRUE(speech::writeSoundFile(answer, tone(3000)));
    openChosen();
    QTimer busyWindow;
    busyWindow.setInterval(400);
    QObject::connect(&busyWindow, &QTimer::timeout, [] { QThread::msleep(300); });
    QSignalSpy done(&fileDevice, &speech::MultimediaDevice::playbackFinished);
    constexpr int kStretchMs = 5;

    recorder.listen();
    busyWindow.start();
    const QList<int> loudness = monitor.loudnessUntil([&] { return done.count() > 0; }, 8000, kStretchMs);
    busyWindow.stop();
    ASSERT_EQ(done.count(), 1);

    const Heard heard = heardIn(loudness);
    ASSERT_LT(heard.first, heard.last) << "the tone was heard";
    EXPECT_EQ(heard.gaps, 0);
    EXPECT_NEAR(heard.stretches() * kStretchMs, 3000, 100) << "heard for as long as the tone lasts";
}

// A machine busy with other work (a window redrawn, a web page shown) may leave every thread of the program
// waiting for a moment; the sound server plays on from what it holds meanwhile. Here the player is not run at
// all for a fifth of a second in the middle of its tone, and what is heard does not break off.
TEST_F(RecorderSoundTest, PlaybackHasNoGapsWhenTheProgramIsHeldUpForAMoment)
{
    const QString file = folder.filePath("long.wav");
    ASSERT_TRUE(speech::writeSoundFile(file, tone(3000)));
    QProcess player;
    player.start(QStringLiteral(SOUND_PLAYER), {file});
    ASSERT_TRUE(player.waitForReadyRead(10000)) << player.readAllStandardError().toStdString();
    ASSERT_TRUE(monitor.hears(kSound, kHeardWithinMs));
    constexpr int kStretchMs = 5;
    bool held = false;
    QElapsedTimer sinceHeard;
    sinceHeard.start();
    const QList<int> loudness = monitor.loudnessUntil(
        [&] {
            if (!held && sinceHeard.elapsed() >= 1000) {
                held = true;
                ::kill(pid_t(player.processId()), SIGSTOP);
                QThread::msleep(200);
                ::kill(pid_t(player.processId()), SIGCONT);
            }
            return player.state() == QProcess::NotRunning;
        },
        8000, kStretchMs);
    ASSERT_TRUE(held);
    ASSERT_EQ(player.state(), QProcess::NotRunning) << "the player ends once its file is played";
    EXPECT_EQ(player.exitCode(), 0) << player.readAllStandardError().toStdString();

    const Heard heard = heardIn(loudness);
    ASSERT_LT(heard.first, heard.last) << "the tone was heard";
    EXPECT_EQ(heard.gaps, 0);
    // The tone began before the listening did; what is left of it is heard whole.
    EXPECT_GE(heard.stretches() * kStretchMs, 1500);
}
