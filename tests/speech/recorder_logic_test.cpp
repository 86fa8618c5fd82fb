// The recorder's behaviour over two command-driven devices: which commands reach which device, what the
// status line says, the pause and repeat states, the counter, and the files it copies.

#include "fake_multimedia_device.h"
#include "platform/program_state.h"
#include "speech/recorder_logic.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using speech::DeviceCommand;
using speech::DeviceError;
using speech::RecorderLogic;

namespace
{

// Each test builds a RecorderLogic over two FakeMultimediaDevice objects, one for recording and
// one for opened files, with the template 11.wav and the buffer mytemp.wav in a fresh temporary
// folder; the dialog callback logs each call and returns whatever answer holds.
class RecorderLogicTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The template holds 8 bytes, so a buffer recorded with one Record command and saved by
        // the device is 8 + 1000 = 1008 bytes long.
        writeFile(templateFile(), "template");
        // song.wav holds 12 bytes; the device takes a file's size as its length, which is why the
        // slider maximum is 12 once it is opened.
        writeFile(folder.filePath("song.wav"), "a sound file");
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        // A missing or unreadable file reads as "<absent>", which no test writes, so a comparison
        // tells it apart from any content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }
    QString templateFile() const { return folder.filePath("11.wav"); }
    QString bufferFile() const { return folder.filePath("mytemp.wav"); }

    /// The log of both devices from here on.
    void clearLogs()
    {
        recordingDevice.log.clear();
        fileDevice.log.clear();
    }

    void openSong()
    {
        answer = folder.filePath("song.wav");
        recorder.openFile();
    }

    // folder and both devices are declared before recorder, whose initializer calls templateFile()
    // and bufferFile() and uses the devices; members are built in declaration order.
    QTemporaryDir folder;
    FakeMultimediaDevice recordingDevice;
    FakeMultimediaDevice fileDevice;
    QString answer; // what the file dialog returns
    QStringList dialogs;
    RecorderLogic recorder{recordingDevice,
                           fileDevice,
                           {templateFile(), bufferFile()},
                           [this](const QString& mode, const QString& title, const QString& name) {
                               // Each dialog call is logged as mode|title|name, so a test can
                               // check which dialog was shown and with which default name.
                               dialogs << mode + "|" + title + "|" + name;
                               return answer;
                           }};
};

} // namespace

TEST_F(RecorderLogicTest, StartsReadyAndIdle)
{
    EXPECT_EQ(recorder.statusText(), "准备就绪...");
    EXPECT_EQ(recorder.shownFileName(), "*.wav");
    EXPECT_EQ(recorder.secondsText(), "0");
    EXPECT_FALSE(recorder.openedFileMode());
    EXPECT_EQ(recorder.timerInterval(), 0);
}

TEST_F(RecorderLogicTest, RecordCopiesTemplateOverBufferAndRecordsIntoIt)
{
    // Old content in the buffer shows that record copies the template over it.
    writeFile(bufferFile(), "an older recording");
    // Checked here so the test can see that record clears it.
    recorder.setRepeating(true);
    recorder.record();
    EXPECT_EQ(fileDevice.log, QStringList{"close"});
    // The recording device gets pre, pause and close before the buffer is opened and recorded
    // into; the file device only gets a close.
    EXPECT_EQ(recordingDevice.log, (QStringList{"pre", "pause", "close", "open", "record"}));
    EXPECT_EQ(readFile(bufferFile()), "template");
    EXPECT_EQ(recordingDevice.fileName(), bufferFile());
    EXPECT_EQ(recorder.statusText(), "正在录音...");
    EXPECT_EQ(recorder.shownFileName(), "mytemp.wav");
    EXPECT_FALSE(recorder.repeating());
    // A running recording keeps the timer at 1000 ms.
    EXPECT_EQ(recorder.timerInterval(), 1000);
}

// Whatever keeps a recording from starting is said in the status line, and nothing claims to record.
TEST_F(RecorderLogicTest, RecordFailuresAreShown)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* status;
    };
    const Case cases[] = {
        {"missing template", [this] { QFile::remove(templateFile()); }, "找不到录音模板 11.wav"},
        {"no input device",
         [this] { recordingDevice.failures[DeviceCommand::Record] = DeviceError::NoInputDevice; },
         "没有录音设备"},
        {"unreadable buffer",
         [this] { recordingDevice.failures[DeviceCommand::Open] = DeviceError::UnreadableFile; },
         "无法打开文件"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one recorder, so each first clears the failures and rewrites the
        // template that an earlier case may have removed.
        recordingDevice.failures.clear();
        writeFile(templateFile(), "template");
        c.arrange();
        recorder.record();
        EXPECT_EQ(recorder.statusText(), c.status);
        // In the no-input case the buffer did open before Record failed, so the closed device
        // shows the recorder does not leave it open.
        EXPECT_FALSE(recordingDevice.isOpen());
        EXPECT_EQ(recorder.timerInterval(), 0);
    }
}

// With no folder to hold the buffer, the status line says which folder could not be made, and nothing
// records.
TEST_F(RecorderLogicTest, ABufferFolderThatCannotBeMadeIsSaid)
{
    writeFile(templateFile(), "template");
    // The third path element carries a problem text, which record() shows verbatim in the status
    // line while the buffer stays unwritten.
    const QString problem =
        QStringLiteral("程序文件夹不能写入，代替它的文件夹 /home/x 也无法建立：文件夹是只读的");
    RecorderLogic unmade{recordingDevice,
                         fileDevice,
                         {templateFile(), bufferFile(), problem},
                         [](const QString&, const QString&, const QString&) { return QString(); }};
    unmade.record();
    EXPECT_EQ(unmade.statusText(), problem);
    EXPECT_FALSE(recordingDevice.isOpen());
    EXPECT_EQ(unmade.timerInterval(), 0);
    EXPECT_EQ(readFile(bufferFile()), "<absent>");
}

TEST_F(RecorderLogicTest, PausedRecordingResumesWithRecordAndCounterGoesOn)
{
    recorder.record();
    // Two seconds are counted before pausing, so the resumed count can be seen going on to 3 and
    // not starting again.
    recorder.countSecond();
    recorder.countSecond();
    recorder.pause();
    EXPECT_EQ(recorder.statusText(), "暂停录音");
    EXPECT_TRUE(recorder.recorderPaused());
    EXPECT_EQ(recorder.timerInterval(), 0);

    clearLogs();
    recorder.record();
    // Resuming sends record alone, with no close or open of the buffer.
    EXPECT_EQ(recordingDevice.log, QStringList{"record"});
    EXPECT_EQ(recorder.statusText(), "正在录音...");
    EXPECT_FALSE(recorder.recorderPaused());
    // The device's next status update starts the counter again, from where it stood.
    EXPECT_EQ(recorder.timerInterval(), 0);
    emit recordingDevice.statusTick();
    EXPECT_EQ(recorder.timerInterval(), 1000);
    recorder.countSecond();
    EXPECT_EQ(recorder.secondsText(), "3");
}

TEST_F(RecorderLogicTest, RecordWhilePlaybackOfOpenedFileIsPausedStartsNewRecording)
{
    openSong();
    recorder.listen();
    recorder.pause();
    ASSERT_TRUE(recorder.recorderPaused());
    clearLogs();
    recorder.record();
    // A paused playback of an opened file is not a paused recording: record starts over with the
    // full sequence and leaves opened-file mode.
    EXPECT_EQ(recordingDevice.log, (QStringList{"pre", "pause", "close", "open", "record"}));
    EXPECT_EQ(recorder.statusText(), "正在录音...");
    EXPECT_FALSE(recorder.recorderPaused());
    EXPECT_FALSE(recorder.openedFileMode());
    // And Play then plays the new recording, not the opened file.
    clearLogs();
    recorder.listen();
    // Playing a recording saves it, closes and reopens the buffer and plays it; the file device
    // gets no command.
    EXPECT_EQ(recordingDevice.log, (QStringList{"save", "close", "open", "play"}));
    EXPECT_TRUE(fileDevice.log.isEmpty());
}

TEST_F(RecorderLogicTest, PlaySavesRecordingIntoBufferAndPlaysItToTheEnd)
{
    recorder.record();
    clearLogs();
    recorder.listen();
    EXPECT_EQ(recordingDevice.log, (QStringList{"save", "close", "open", "play"}));
    EXPECT_EQ(readFile(bufferFile()).size(), 1008); // the template and one recorded second
    EXPECT_EQ(recorder.statusText(), "正在播音...");
    EXPECT_EQ(recorder.timerInterval(), 1000);

    recorder.countSecond();
    // While the position is short of the length, countSecond keeps the timer going.
    EXPECT_EQ(recorder.timerInterval(), 1000) << "still playing";
    recordingDevice.playToEnd();
    // The finish signal sets the status; the next countSecond still counts its second, to 2, and
    // leaves the timer off.
    emit recordingDevice.playbackFinished();
    EXPECT_EQ(recorder.statusText(), "播音结束");
    recorder.countSecond();
    EXPECT_EQ(recorder.secondsText(), "2");
    EXPECT_EQ(recorder.timerInterval(), 0) << "the counter stops with the playback";
}

TEST_F(RecorderLogicTest, PlayWithoutRecordingSaysSoAndClaimsNothing)
{
    // Nothing was recorded, so the buffer does not exist and the device's Open fails; the recorder
    // ends with a close and reports that the file cannot be opened.
    recorder.listen();
    EXPECT_EQ(recorder.statusText(), "无法打开文件");
    EXPECT_EQ(recorder.timerInterval(), 0);
    EXPECT_EQ(recordingDevice.log.last(), "close");

    writeFile(bufferFile(), "recorded");
    // Now the buffer opens but Play fails, and the device is closed again.
    recordingDevice.failures[DeviceCommand::Play] = DeviceError::NoOutputDevice;
    recorder.listen();
    EXPECT_EQ(recorder.statusText(), "没有放音设备");
    EXPECT_FALSE(recordingDevice.isOpen());
}

TEST_F(RecorderLogicTest, StopWordsStatusByLastCommandAndClearsPause)
{
    struct Case {
        const char* name;
        std::function<void(RecorderLogic&)> before;
        const char* status;
    };
    // The cases share one recorder; each stop sends stop alone, zeroes the seconds and clears the
    // pause, and the status depends on whether it was recording, playing or paused.
    const Case cases[] = {
        {"recording", [](RecorderLogic& r) { r.record(); }, "停止录音"},
        {"playing",
         [](RecorderLogic& r) {
             r.record();
             r.listen();
         },
         "停止播放"},
        {"paused",
         [](RecorderLogic& r) {
             r.record();
             r.pause();
         },
         "完全停止"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(recorder);
        recorder.countSecond();
        clearLogs();
        recorder.stop();
        EXPECT_EQ(recordingDevice.log, QStringList{"stop"});
        EXPECT_EQ(recorder.statusText(), c.status);
        EXPECT_EQ(recorder.secondsText(), "0");
        EXPECT_EQ(recorder.timerInterval(), 0);
        EXPECT_FALSE(recorder.recorderPaused());
    }
}

TEST_F(RecorderLogicTest, OpenShowsFileAndPlayPlaysIt)
{
    openSong();
    // The open dialog is shown with mode open and the default name mySound.wav.
    EXPECT_EQ(dialogs, QStringList{"open|打开文件|mySound.wav"});
    EXPECT_TRUE(recorder.openedFileMode());
    EXPECT_EQ(fileDevice.fileName(), folder.filePath("song.wav"));
    EXPECT_EQ(recorder.shownFileName(), folder.filePath("song.wav"));
    EXPECT_EQ(recorder.sliderMaximum(), 12);
    EXPECT_EQ(recorder.statusText(), "准备就绪...");
    // The chosen file's folder, with a trailing slash, is stored in lastDialogFolder.
    EXPECT_EQ(platform::program::lastDialogFolder, folder.path() + "/");

    clearLogs();
    recorder.listen();
    // Playing an opened file closes the recording device and plays the file device from a fresh
    // open.
    EXPECT_EQ(recordingDevice.log, QStringList{"close"});
    EXPECT_EQ(fileDevice.log, (QStringList{"close", "open", "play"}));
    EXPECT_EQ(recorder.statusText(), "正在播音...");

    // Status updates move the slider without seeking.
    fileDevice.soundPosition = 5;
    clearLogs();
    // A status tick only reads the position into the slider value; no command reaches the device.
    emit fileDevice.statusTick();
    EXPECT_EQ(recorder.sliderValue(), 5);
    EXPECT_EQ(fileDevice.log, QStringList{});
    // The user's move seeks and plays on from there.
    recorder.seek(9);
    EXPECT_EQ(fileDevice.log, (QStringList{"seek", "play"}));
    EXPECT_EQ(fileDevice.position(), 9);
}

TEST_F(RecorderLogicTest, OpenOfMissingOrCancelledFile)
{
    recorder.record();
    // The missing file fails the file device's Open; the shown name stays the buffer's and the
    // recording is stopped.
    answer = folder.filePath("missing.wav");
    recorder.openFile();
    EXPECT_EQ(recorder.statusText(), "无法打开文件");
    EXPECT_EQ(recorder.shownFileName(), "mytemp.wav");
    EXPECT_FALSE(recordingDevice.isOpen());
    EXPECT_EQ(recorder.timerInterval(), 0);

    // Each answer ends the recording with one close per device and nothing opened; chosenSoundPath
    // keeps the answer, except that one starting with '*' gives an empty path.
    for (const QString& cancelled : {QString(), QString("*.wav"), QString("a.w")}) {
        SCOPED_TRACE(cancelled.toStdString());
        recorder.record();
        answer = cancelled;
        clearLogs();
        recorder.openFile();
        EXPECT_EQ(recordingDevice.log, QStringList{"close"});
        EXPECT_EQ(fileDevice.log, QStringList{"close"});
        EXPECT_EQ(recorder.statusText(), "准备就绪...") << "the recording has ended";
        EXPECT_EQ(recorder.chosenSoundPath(), cancelled.startsWith('*') ? QString() : cancelled);
    }
}

TEST_F(RecorderLogicTest, OpenOfAFileThatIsNoSoundFileSaysWhy)
{
    const struct {
        DeviceError error;
        const char* status;
    } cases[] = {{DeviceError::NotRegularFile, "不是普通文件"},
                 {DeviceError::TooLargeFile, "文件太大"},
                 {DeviceError::UnreadableFile, "无法打开文件"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Each error from the file device's Open becomes its own status text and leaves the device
        // closed.
        fileDevice.failures[DeviceCommand::Open] = c.error;
        answer = folder.filePath("chosen.wav");
        recorder.openFile();
        EXPECT_EQ(recorder.statusText(), c.status);
        EXPECT_FALSE(fileDevice.isOpen());
    }
}

TEST_F(RecorderLogicTest, PauseTwiceOnOpenedFileGoesOnPlayingWithCounterKept)
{
    openSong();
    recorder.listen();
    recorder.countSecond();
    recorder.countSecond();
    clearLogs();
    recorder.pause();
    // The first pause sends pause alone and stops the timer, with the count at 2.
    EXPECT_EQ(fileDevice.log, QStringList{"pause"});
    EXPECT_EQ(recorder.statusText(), "暂停播放");
    EXPECT_TRUE(recorder.recorderPaused());
    EXPECT_EQ(recorder.timerInterval(), 0);

    clearLogs();
    recorder.pause();
    // The second pause sends pause then play, restarts the timer and keeps the count.
    EXPECT_EQ(fileDevice.log, (QStringList{"pause", "play"}));
    EXPECT_EQ(recorder.statusText(), "继续播放");
    EXPECT_FALSE(recorder.recorderPaused());
    EXPECT_EQ(recorder.recordSeconds(), 2);
    EXPECT_EQ(recorder.timerInterval(), 1000);
}

TEST_F(RecorderLogicTest, StopClearsPauseSoNextPlayReallyPlays)
{
    openSong();
    recorder.listen();
    recorder.pause();
    // stop after pause closes the file device and clears the pause, so the next listen goes
    // through close, open and play instead of resuming.
    recorder.stop();
    EXPECT_FALSE(fileDevice.isOpen());
    clearLogs();
    recorder.listen();
    EXPECT_EQ(fileDevice.log, (QStringList{"close", "open", "play"}));
    EXPECT_EQ(recorder.statusText(), "正在播音...");
}

TEST_F(RecorderLogicTest, RepeatPlaysAgainAtTheEndOnlyWhenChecked)
{
    // Runs once with a recording and once with an opened file, on the same recorder.
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened file" : "recording");
        if (opened)
            openSong();
        else
            recorder.record();
        recorder.listen();
        FakeMultimediaDevice& device = opened ? fileDevice : recordingDevice;
        device.playToEnd();
        recorder.setRepeating(false);
        clearLogs();
        emit device.statusTick();
        // With repeat off, a tick at the end of the sound sends nothing.
        EXPECT_TRUE(device.log.isEmpty());

        recorder.setRepeating(true);
        emit device.statusTick();
        // With repeat on, the tick reopens and plays; the device's Open puts the position back to
        // 0, and repeat stays checked.
        EXPECT_EQ(device.log.mid(device.log.size() - 2), (QStringList{"open", "play"}));
        EXPECT_EQ(device.position(), 0);
        EXPECT_TRUE(recorder.repeating());
        // Unchecked again so the next round starts as the first did.
        recorder.setRepeating(false);
    }
}

TEST_F(RecorderLogicTest, SaveCopiesRecordingToChosenFile)
{
    recorder.record();
    const QString target = folder.filePath("mine.wav");
    // The old contents must be replaced by the buffer's.
    writeFile(target, "old contents");
    answer = target;
    recorder.saveRecording();
    EXPECT_EQ(dialogs, QStringList{"save|保存文件|mySound.wav"});
    // Saving has the device write its recording into the buffer and close, and the target then
    // holds the same bytes as the buffer.
    EXPECT_EQ(recordingDevice.log.mid(recordingDevice.log.size() - 2), (QStringList{"save", "close"}));
    EXPECT_EQ(readFile(target), readFile(bufferFile()));
    EXPECT_EQ(readFile(target).size(), 1008);
    EXPECT_EQ(recorder.statusText(), "录音已保存完毕  ");

    // Saving again (the device is closed now) copies the same buffer.
    QFile::remove(target);
    // The device is closed now, so the copy comes from the buffer as it stands.
    recorder.saveRecording();
    EXPECT_EQ(readFile(target).size(), 1008);
}

TEST_F(RecorderLogicTest, SaveDoesNothingForOpenedFileOrCancel)
{
    openSong();
    recorder.saveRecording();
    // Only the open dialog was logged.
    EXPECT_TRUE(dialogs.size() == 1) << "no save dialog for an opened file";

    recorder.record();
    answer.clear();
    clearLogs();
    // An empty answer sends no command and leaves the status as it was.
    recorder.saveRecording();
    EXPECT_TRUE(recordingDevice.log.isEmpty());
    EXPECT_EQ(recorder.statusText(), "正在录音...");
}

// A failed save says so and leaves no partial file.
TEST_F(RecorderLogicTest, FailedSaveIsShownAndLeavesNoFile)
{
    recorder.record();
    answer = folder.filePath("no such folder/mine.wav");
    recorder.saveRecording();
    // A target in a missing folder gets a message with the file's name and the reason, and no file
    // is made.
    EXPECT_EQ(recorder.statusText(), "mine.wav 没有保存：文件夹不存在。没有留下新的文件。");
    EXPECT_FALSE(QFile::exists(answer));

    recorder.record();
    // A device that fails to write the buffer gives a general failure, and no target file is made.
    recordingDevice.failures[DeviceCommand::Save] = DeviceError::WriteFailed;
    answer = folder.filePath("mine.wav");
    recorder.saveRecording();
    EXPECT_EQ(recorder.statusText(), "保存失败");
    EXPECT_FALSE(QFile::exists(answer));
}
