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

namespace {

class RecorderLogicTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        writeFile(templateFile(), "template");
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
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }
    QString templateFile() const { return folder.filePath("11.wav"); }
    QString bufferFile() const { return folder.filePath("mytemp.wav"); }

    /// The log of both devices from here on.
    void clearLogs()
    {
        mymm2.log.clear();
        mymm3.log.clear();
    }

    void openSong()
    {
        answer = folder.filePath("song.wav");
        recorder.Command4_Click();
    }

    QTemporaryDir folder;
    FakeMultimediaDevice mymm2;
    FakeMultimediaDevice mymm3;
    QString answer; // what the file dialog returns
    QStringList dialogs;
    RecorderLogic recorder{mymm2, mymm3, {templateFile(), bufferFile()},
                           [this](const QString& mode, const QString& title, const QString& name) {
                               dialogs << mode + "|" + title + "|" + name;
                               return answer;
                           }};
};

} // namespace

TEST_F(RecorderLogicTest, StartsReadyAndIdle)
{
    EXPECT_EQ(recorder.whatnow(), "准备就绪...");
    EXPECT_EQ(recorder.tempwav(), "*.wav");
    EXPECT_EQ(recorder.mytime(), "0");
    EXPECT_FALSE(recorder.openedFileMode());
    EXPECT_EQ(recorder.timerInterval(), 0);
}

TEST_F(RecorderLogicTest, RecordCopiesTemplateOverBufferAndRecordsIntoIt)
{
    writeFile(bufferFile(), "an older recording");
    recorder.setMyloop(true);
    recorder.Command6_Click();
    EXPECT_EQ(mymm3.log, QStringList{"close"});
    EXPECT_EQ(mymm2.log, (QStringList{"pre", "pause", "close", "open", "record"}));
    EXPECT_EQ(readFile(bufferFile()), "template");
    EXPECT_EQ(mymm2.fileName(), bufferFile());
    EXPECT_EQ(recorder.whatnow(), "正在录音...");
    EXPECT_EQ(recorder.tempwav(), "mytemp.wav");
    EXPECT_FALSE(recorder.myloop());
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
        {"no input device", [this] { mymm2.failures[DeviceCommand::Record] = DeviceError::NoInputDevice; },
         "没有录音设备"},
        {"unreadable buffer", [this] { mymm2.failures[DeviceCommand::Open] = DeviceError::UnreadableFile; },
         "无法打开文件"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mymm2.failures.clear();
        writeFile(templateFile(), "template");
        c.arrange();
        recorder.Command6_Click();
        EXPECT_EQ(recorder.whatnow(), c.status);
        EXPECT_FALSE(mymm2.isOpen());
        EXPECT_EQ(recorder.timerInterval(), 0);
    }
}

// With no folder to hold the buffer, the status line says which folder could not be made, and nothing
// records.
TEST_F(RecorderLogicTest, ABufferFolderThatCannotBeMadeIsSaid)
{
    writeFile(templateFile(), "template");
    const QString problem = QStringLiteral("程序文件夹不能写入，代替它的文件夹 /home/x 也无法建立：文件夹是只读的");
    RecorderLogic unmade{mymm2, mymm3, {templateFile(), bufferFile(), problem},
                         [](const QString&, const QString&, const QString&) { return QString(); }};
    unmade.Command6_Click();
    EXPECT_EQ(unmade.whatnow(), problem);
    EXPECT_FALSE(mymm2.isOpen());
    EXPECT_EQ(unmade.timerInterval(), 0);
    EXPECT_EQ(readFile(bufferFile()), "<absent>");
}

TEST_F(RecorderLogicTest, PausedRecordingResumesWithRecordAndCounterGoesOn)
{
    recorder.Command6_Click();
    recorder.Timer1_Timer();
    recorder.Timer1_Timer();
    recorder.Command9_Click();
    EXPECT_EQ(recorder.whatnow(), "暂停录音");
    EXPECT_TRUE(recorder.recorderPaused());
    EXPECT_EQ(recorder.timerInterval(), 0);

    clearLogs();
    recorder.Command6_Click();
    EXPECT_EQ(mymm2.log, QStringList{"record"});
    EXPECT_EQ(recorder.whatnow(), "正在录音...");
    EXPECT_FALSE(recorder.recorderPaused());
    // The device's next status update starts the counter again, from where it stood.
    EXPECT_EQ(recorder.timerInterval(), 0);
    emit mymm2.StatusUpdate();
    EXPECT_EQ(recorder.timerInterval(), 1000);
    recorder.Timer1_Timer();
    EXPECT_EQ(recorder.mytime(), "3");
}

TEST_F(RecorderLogicTest, RecordWhilePlaybackOfOpenedFileIsPausedStartsNewRecording)
{
    openSong();
    recorder.Command7_Click();
    recorder.Command9_Click();
    ASSERT_TRUE(recorder.recorderPaused());
    clearLogs();
    recorder.Command6_Click();
    EXPECT_EQ(mymm2.log, (QStringList{"pre", "pause", "close", "open", "record"}));
    EXPECT_EQ(recorder.whatnow(), "正在录音...");
    EXPECT_FALSE(recorder.recorderPaused());
    EXPECT_FALSE(recorder.openedFileMode());
    // And Play then plays the new recording, not the opened file.
    clearLogs();
    recorder.Command7_Click();
    EXPECT_EQ(mymm2.log, (QStringList{"save", "close", "open", "play"}));
    EXPECT_TRUE(mymm3.log.isEmpty());
}

TEST_F(RecorderLogicTest, PlaySavesRecordingIntoBufferAndPlaysItToTheEnd)
{
    recorder.Command6_Click();
    clearLogs();
    recorder.Command7_Click();
    EXPECT_EQ(mymm2.log, (QStringList{"save", "close", "open", "play"}));
    EXPECT_EQ(readFile(bufferFile()).size(), 1008); // the template and one recorded second
    EXPECT_EQ(recorder.whatnow(), "正在播音...");
    EXPECT_EQ(recorder.timerInterval(), 1000);

    recorder.Timer1_Timer();
    EXPECT_EQ(recorder.timerInterval(), 1000) << "still playing";
    mymm2.playToEnd();
    emit mymm2.Done();
    EXPECT_EQ(recorder.whatnow(), "播音结束");
    recorder.Timer1_Timer();
    EXPECT_EQ(recorder.mytime(), "2");
    EXPECT_EQ(recorder.timerInterval(), 0) << "the counter stops with the playback";
}

TEST_F(RecorderLogicTest, PlayWithoutRecordingSaysSoAndClaimsNothing)
{
    recorder.Command7_Click();
    EXPECT_EQ(recorder.whatnow(), "无法打开文件");
    EXPECT_EQ(recorder.timerInterval(), 0);
    EXPECT_EQ(mymm2.log.last(), "close");

    writeFile(bufferFile(), "recorded");
    mymm2.failures[DeviceCommand::Play] = DeviceError::NoOutputDevice;
    recorder.Command7_Click();
    EXPECT_EQ(recorder.whatnow(), "没有放音设备");
    EXPECT_FALSE(mymm2.isOpen());
}

TEST_F(RecorderLogicTest, StopWordsStatusByLastCommandAndClearsPause)
{
    struct Case {
        const char* name;
        std::function<void(RecorderLogic&)> before;
        const char* status;
    };
    const Case cases[] = {
        {"recording", [](RecorderLogic& r) { r.Command6_Click(); }, "停止录音"},
        {"playing", [](RecorderLogic& r) { r.Command6_Click(); r.Command7_Click(); }, "停止播放"},
        {"paused", [](RecorderLogic& r) { r.Command6_Click(); r.Command9_Click(); }, "完全停止"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(recorder);
        recorder.Timer1_Timer();
        clearLogs();
        recorder.Command10_Click();
        EXPECT_EQ(mymm2.log, QStringList{"stop"});
        EXPECT_EQ(recorder.whatnow(), c.status);
        EXPECT_EQ(recorder.mytime(), "0");
        EXPECT_EQ(recorder.timerInterval(), 0);
        EXPECT_FALSE(recorder.recorderPaused());
    }
}

TEST_F(RecorderLogicTest, OpenShowsFileAndPlayPlaysIt)
{
    openSong();
    EXPECT_EQ(dialogs, QStringList{"open|打开文件|mySound.wav"});
    EXPECT_TRUE(recorder.openedFileMode());
    EXPECT_EQ(mymm3.fileName(), folder.filePath("song.wav"));
    EXPECT_EQ(recorder.tempwav(), folder.filePath("song.wav"));
    EXPECT_EQ(recorder.sliderMaximum(), 12);
    EXPECT_EQ(recorder.whatnow(), "准备就绪...");
    EXPECT_EQ(program::lastDialogFolder, folder.path() + "/");

    clearLogs();
    recorder.Command7_Click();
    EXPECT_EQ(mymm2.log, QStringList{"close"});
    EXPECT_EQ(mymm3.log, (QStringList{"close", "open", "play"}));
    EXPECT_EQ(recorder.whatnow(), "正在播音...");

    // Status updates move the slider without seeking.
    mymm3.soundPosition = 5;
    clearLogs();
    emit mymm3.StatusUpdate();
    EXPECT_EQ(recorder.sliderValue(), 5);
    EXPECT_EQ(mymm3.log, QStringList{});
    // The user's move seeks and plays on from there.
    recorder.mysl_Change(9);
    EXPECT_EQ(mymm3.log, (QStringList{"seek", "play"}));
    EXPECT_EQ(mymm3.position(), 9);
}

TEST_F(RecorderLogicTest, OpenOfMissingOrCancelledFile)
{
    recorder.Command6_Click();
    answer = folder.filePath("missing.wav");
    recorder.Command4_Click();
    EXPECT_EQ(recorder.whatnow(), "无法打开文件");
    EXPECT_EQ(recorder.tempwav(), "mytemp.wav");
    EXPECT_FALSE(mymm2.isOpen());
    EXPECT_EQ(recorder.timerInterval(), 0);

    for (const QString& cancelled : {QString(), QString("*.wav"), QString("a.w")}) {
        SCOPED_TRACE(cancelled.toStdString());
        recorder.Command6_Click();
        answer = cancelled;
        clearLogs();
        recorder.Command4_Click();
        EXPECT_EQ(mymm2.log, QStringList{"close"});
        EXPECT_EQ(mymm3.log, QStringList{"close"});
        EXPECT_EQ(recorder.whatnow(), "准备就绪...") << "the recording has ended";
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
        mymm3.failures[DeviceCommand::Open] = c.error;
        answer = folder.filePath("chosen.wav");
        recorder.Command4_Click();
        EXPECT_EQ(recorder.whatnow(), c.status);
        EXPECT_FALSE(mymm3.isOpen());
    }
}

TEST_F(RecorderLogicTest, PauseTwiceOnOpenedFileGoesOnPlayingWithCounterKept)
{
    openSong();
    recorder.Command7_Click();
    recorder.Timer1_Timer();
    recorder.Timer1_Timer();
    clearLogs();
    recorder.Command9_Click();
    EXPECT_EQ(mymm3.log, QStringList{"pause"});
    EXPECT_EQ(recorder.whatnow(), "暂停播放");
    EXPECT_TRUE(recorder.recorderPaused());
    EXPECT_EQ(recorder.timerInterval(), 0);

    clearLogs();
    recorder.Command9_Click();
    EXPECT_EQ(mymm3.log, (QStringList{"pause", "play"}));
    EXPECT_EQ(recorder.whatnow(), "继续播放");
    EXPECT_FALSE(recorder.recorderPaused());
    EXPECT_EQ(recorder.recordSeconds(), 2);
    EXPECT_EQ(recorder.timerInterval(), 1000);
}

TEST_F(RecorderLogicTest, StopClearsPauseSoNextPlayReallyPlays)
{
    openSong();
    recorder.Command7_Click();
    recorder.Command9_Click();
    recorder.Command10_Click();
    EXPECT_FALSE(mymm3.isOpen());
    clearLogs();
    recorder.Command7_Click();
    EXPECT_EQ(mymm3.log, (QStringList{"close", "open", "play"}));
    EXPECT_EQ(recorder.whatnow(), "正在播音...");
}

TEST_F(RecorderLogicTest, RepeatPlaysAgainAtTheEndOnlyWhenChecked)
{
    for (const bool opened : {false, true}) {
        SCOPED_TRACE(opened ? "opened file" : "recording");
        if (opened)
            openSong();
        else
            recorder.Command6_Click();
        recorder.Command7_Click();
        FakeMultimediaDevice& device = opened ? mymm3 : mymm2;
        device.playToEnd();
        recorder.setMyloop(false);
        clearLogs();
        emit device.StatusUpdate();
        EXPECT_TRUE(device.log.isEmpty());

        recorder.setMyloop(true);
        emit device.StatusUpdate();
        EXPECT_EQ(device.log.mid(device.log.size() - 2), (QStringList{"open", "play"}));
        EXPECT_EQ(device.position(), 0);
        EXPECT_TRUE(recorder.myloop());
        recorder.setMyloop(false);
    }
}

TEST_F(RecorderLogicTest, SaveCopiesRecordingToChosenFile)
{
    recorder.Command6_Click();
    const QString target = folder.filePath("mine.wav");
    writeFile(target, "old contents");
    answer = target;
    recorder.Command8_Click();
    EXPECT_EQ(dialogs, QStringList{"save|保存文件|mySound.wav"});
    EXPECT_EQ(mymm2.log.mid(mymm2.log.size() - 2), (QStringList{"save", "close"}));
    EXPECT_EQ(readFile(target), readFile(bufferFile()));
    EXPECT_EQ(readFile(target).size(), 1008);
    EXPECT_EQ(recorder.whatnow(), "录音已保存完毕  ");

    // Saving again (the device is closed now) copies the same buffer.
    QFile::remove(target);
    recorder.Command8_Click();
    EXPECT_EQ(readFile(target).size(), 1008);
}

TEST_F(RecorderLogicTest, SaveDoesNothingForOpenedFileOrCancel)
{
    openSong();
    recorder.Command8_Click();
    EXPECT_TRUE(dialogs.size() == 1) << "no save dialog for an opened file";

    recorder.Command6_Click();
    answer.clear();
    clearLogs();
    recorder.Command8_Click();
    EXPECT_TRUE(mymm2.log.isEmpty());
    EXPECT_EQ(recorder.whatnow(), "正在录音...");
}

// A failed save says so and leaves no partial file.
TEST_F(RecorderLogicTest, FailedSaveIsShownAndLeavesNoFile)
{
    recorder.Command6_Click();
    answer = folder.filePath("no such folder/mine.wav");
    recorder.Command8_Click();
    EXPECT_EQ(recorder.whatnow(), "mine.wav 没有保存：文件夹不存在。没有留下新的文件。");
    EXPECT_FALSE(QFile::exists(answer));

    recorder.Command6_Click();
    mymm2.failures[DeviceCommand::Save] = DeviceError::WriteFailed;
    answer = folder.filePath("mine.wav");
    recorder.Command8_Click();
    EXPECT_EQ(recorder.whatnow(), "保存失败");
    EXPECT_FALSE(QFile::exists(answer));
}
