// The recorder's sound device over a sink on a virtual clock: sound files read and written, positions while
// playing, pausing and seeking, and the end of a playback.

#include "speech/mp3_decoder.h"
#include "speech/sound_device.h"
#include "speech/sound_file.h"
#include "virtual_clock_sink.h"

#include "build_paths.h"
#include "tone_samples.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

using speech::DeviceCommand;
using speech::DeviceError;
using speech::SoundData;

namespace
{

// Builds the sound data for a tone: its rate and channels, the samples toneSamples gives, and the
// file format, 16-bit PCM wave unless another is passed.
SoundData tone(int rate, int channels, int ms, int fileFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
{
    return {{rate, channels}, toneSamples(rate, channels, ms), fileFormat};
}

// The fixture keeps a raw pointer to the sink after handing it to the device; sink is declared
// before device so it exists when the device is built, and the device owns it from then on.
class SoundDeviceTest : public ::testing::Test
{
  protected:
    // Writes an 8000 Hz mono tone, so 1000 ms is 8000 frames; a failed write is reported but the
    // path is still returned.
    QString writeTone(const QString& name, int ms)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(speech::writeSoundFile(path, tone(8000, 1, ms)));
        return path;
    }

    QTemporaryDir folder;
    VirtualClockSink* sink = new VirtualClockSink;
    speech::SoundDevice device{std::unique_ptr<speech::PcmSink>(sink)};
};

} // namespace

TEST(SoundFileTest, WrittenSoundReadsBackInItsFormat)
{
    QTemporaryDir folder;
    struct Case {
        int rate, channels, format;
    };
    // The third case passes 0 as format, which must come back as 16-bit PCM wave.
    for (const Case c :
         {Case{11025, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16}, Case{22050, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
          Case{44100, 1, 0 /* unknown: written as 16-bit wave */}}) {
        SCOPED_TRACE(c.rate);
        const QString path = folder.filePath(QString("t%1.wav").arg(c.rate));
        const SoundData written = tone(c.rate, c.channels, 500, c.format);
        ASSERT_TRUE(speech::writeSoundFile(path, written));
        const std::optional<SoundData> read = speech::readSoundFile(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->format, written.format);
        EXPECT_EQ(read->frames(), written.frames());
        EXPECT_EQ(read->fileFormat, c.format ? c.format : SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    }
}

TEST(SoundFileTest, UnreadableFilesAndFailedWrites)
{
    QTemporaryDir folder;
    QFile text(folder.filePath("notes.wav"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no sound at all, only a text with a sound's name\n");
    text.close();
    // A text file with a sound's name, a missing file and a folder all read as an empty result.
    EXPECT_FALSE(speech::readSoundFile(text.fileName()));
    EXPECT_FALSE(speech::readSoundFile(folder.filePath("missing.wav")));
    EXPECT_FALSE(speech::readSoundFile(folder.path()));

    // A write that cannot finish leaves the file that was there.
    const QString path = folder.filePath("kept.wav");
    ASSERT_TRUE(speech::writeSoundFile(path, tone(8000, 1, 100)));
    // Neither a missing parent folder nor a folder as target can be written.
    EXPECT_FALSE(speech::writeSoundFile(folder.filePath("no folder/x.wav"), tone(8000, 1, 100)));
    EXPECT_FALSE(speech::writeSoundFile(folder.path(), tone(8000, 1, 100)));
    // 100 ms at 8000 Hz is 800 frames, so the first file is still whole after the failed writes.
    EXPECT_EQ(speech::readSoundFile(path)->frames(), 800);
}

TEST(SoundFileTest, Mp3IsDecoded)
{
    if (!QFile::exists(build_paths::programFolder() + QStringLiteral("/trueV/h/hello.mp3")))
        GTEST_SKIP() << "no sample recordings";
    const std::optional<SoundData> read =
        speech::readSoundFile(build_paths::programFolder() + QStringLiteral("/trueV/h/hello.mp3"));
    ASSERT_TRUE(read);
    // More frames than a tenth of a second at the file's own rate.
    EXPECT_GT(read->frames(), read->format.sampleRate / 10);
}

TEST_F(SoundDeviceTest, PlaysToTheEndAndSaysDone)
{
    device.setFileName(writeTone("a.wav", 1000));
    ASSERT_TRUE(device.command(DeviceCommand::Open));
    // Length and position count milliseconds.
    EXPECT_EQ(device.length(), 1000);
    EXPECT_EQ(device.position(), 0);
    QSignalSpy done(&device, &speech::MultimediaDevice::playbackFinished);
    ASSERT_TRUE(device.command(DeviceCommand::Play));
    sink->advance(400);
    EXPECT_EQ(device.position(), 400);

    ASSERT_TRUE(device.command(DeviceCommand::Pause));
    sink->advance(300);
    EXPECT_EQ(device.position(), 400) << "paused";
    ASSERT_TRUE(device.command(DeviceCommand::Play));
    sink->advance(600);
    // 400 ms before the pause and 600 after reach the full 1000 ms.
    EXPECT_EQ(device.position(), 1000);
    // playbackFinished comes through the event loop, so events are processed until it arrives.
    ASSERT_TRUE(processEventsUntil([&] { return done.count() == 1; }, 1000));
    EXPECT_EQ(device.lastCommand(), DeviceCommand::Play);
    // 16000 bytes is the whole second: 8000 mono frames of two bytes each.
    EXPECT_EQ(sink->played().size(), 16000);
}

TEST_F(SoundDeviceTest, SeekStopAndClose)
{
    device.setFileName(writeTone("a.wav", 1000));
    ASSERT_TRUE(device.command(DeviceCommand::Open));
    ASSERT_TRUE(device.command(DeviceCommand::Play));
    sink->advance(200);
    // setTo only stores the target; the Seek command moves there, and Play is issued again to go
    // on from it.
    device.setTo(750);
    ASSERT_TRUE(device.command(DeviceCommand::Seek));
    EXPECT_EQ(device.position(), 750);
    ASSERT_TRUE(device.command(DeviceCommand::Play));
    sink->advance(100);
    EXPECT_EQ(device.position(), 850);
    ASSERT_TRUE(device.command(DeviceCommand::Stop));
    sink->advance(500);
    EXPECT_EQ(device.position(), 850) << "stopped where it was";
    // Stop also empties what was queued in the sink.
    EXPECT_EQ(sink->pendingBytes(), 0);

    ASSERT_TRUE(device.command(DeviceCommand::Close));
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.length(), 0);
    // After Close, Play fails with NotOpen rather than opening the file again.
    EXPECT_FALSE(device.command(DeviceCommand::Play));
    EXPECT_EQ(device.error(), DeviceError::NotOpen);
    EXPECT_EQ(device.lastCommand(), DeviceCommand::Close) << "a failed command is not the last one";
}

TEST_F(SoundDeviceTest, OpenOfUnreadableFileFails)
{
    device.setFileName(folder.filePath("missing.wav"));
    EXPECT_FALSE(device.command(DeviceCommand::Open));
    // A missing file is UnreadableFile, unlike the NotRegularFile of a pipe or device.
    EXPECT_EQ(device.error(), DeviceError::UnreadableFile);
    EXPECT_FALSE(device.isOpen());
}

// A named pipe or a device chosen as a sound: refused at once, never read. Both libraries once opened the
// pipe by its name and waited for a writer for ever.
TEST_F(SoundDeviceTest, OpenOfAPipeOrADeviceIsRefusedAtOnce)
{
    const QString pipe = folder.filePath("pipe.wav");
    // mkfifo makes a named pipe that only its owner can read and write; /dev/zero is a character
    // device.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {pipe, QString("/dev/zero")}) {
        SCOPED_TRACE(path.toStdString());
        // The refusal starts at None, so the check proves readSoundFile set it.
        platform::FileRefusal refusal = platform::FileRefusal::None;
        EXPECT_FALSE(speech::readSoundFile(path, &refusal));
        EXPECT_EQ(refusal, platform::FileRefusal::NotRegularFile);
        EXPECT_FALSE(speech::decodeMp3File(path));
        device.setFileName(path);
        EXPECT_FALSE(device.command(DeviceCommand::Open));
        EXPECT_EQ(device.error(), DeviceError::NotRegularFile);
        EXPECT_FALSE(device.isOpen());
    }
}

TEST_F(SoundDeviceTest, SaveWritesWhatItHoldsInItsFormat)
{
    const QString path = folder.filePath("a.wav");
    ASSERT_TRUE(speech::writeSoundFile(path, tone(11025, 1, 300, SF_FORMAT_WAV | SF_FORMAT_PCM_U8)));
    device.setFileName(path);
    ASSERT_TRUE(device.command(DeviceCommand::Open));
    const QString copy = folder.filePath("b.wav");
    // Changing the file name after Open makes Save write the held sound to the new path.
    device.setFileName(copy);
    ASSERT_TRUE(device.command(DeviceCommand::Save));
    const std::optional<SoundData> saved = speech::readSoundFile(copy);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->fileFormat, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    // 300 ms at 11025 Hz is 3307.5 frames, of which 3307 whole frames are written.
    EXPECT_EQ(saved->frames(), 3307);

    device.setFileName(folder.filePath("no folder/c.wav"));
    EXPECT_FALSE(device.command(DeviceCommand::Save));
    // A save into a folder that does not exist reports WriteFailed.
    EXPECT_EQ(device.error(), DeviceError::WriteFailed);
}
