// Every path on which the program writes a learner's file, run against a full disk and a read-only folder:
// each reports the failure, says why, and leaves every file that was there byte for byte, with no file added.

#include "ciphers/authoring_window.h"
#include "ciphers/course_authoring.h"
#include "controls/message_box.h"
#include "drill/drill_engine.h"
#include "drill/study_record.h"
#include "platform/cp936.h"
#include "platform/program_state.h"
#include "reader/big_file_viewer.h"
#include "speech/recorder_logic.h"
#include "speech/sound_device.h"
#include "speech/sound_file.h"
#include "tests/ciphers/code_list_fixture.h"
#include "tests/platform/small_disk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// Every file under folder, by its path inside it, with its bytes; the disk's filler left out.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    // Keys are paths relative to folder, so two snapshots of the same folder compare by name.
    // Hidden and system files count too. A file that cannot be opened is kept under its name with
    // the marker "<unreadable>" rather than dropped. "filler" is skipped because the tests take
    // the snapshot before the disk is filled, so the filler would otherwise show up as an added
    // file.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(folder).relativeFilePath(path);
        if (name == QStringLiteral("filler"))
            continue;
        QFile file(path);
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return files;
}

// Makes any missing parent folders first, so paths like "new/a.txt" work. A failed open or short
// write is a fatal gtest failure, but it returns only from put, not from the calling test.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A sound with 22050 bytes of 0x10 as its data, used wherever a valid wave file must already exist
// before the write under test.
speech::SoundData tone()
{
    // Format 0 is written as the default wave.
    return {{11025, 1}, QByteArray(11025 * 2, '\x10'), 0};
}

// A drill course of exactly five lines whose words are "word0" to "word4"; find returns an empty
// Entry for any text.
class FiveWords : public drill::DrillCourse
{
  public:
    int lineCount() const override { return 5; }
    QString word(int k) const override { return QStringLiteral("word%1").arg(k); }
    Entry find(const QString&) const override { return {}; }
};

// Gives a line count only for the course name that saveRecord passes to drill::save, and no value
// for any other name.
std::optional<int> fiveWordCourse(const QString& name)
{
    return name == QStringLiteral("高中英语") ? std::optional<int>(5) : std::nullopt;
}

// Starts the five-word course and answers "known" the given number of times, so saves with 2, 4
// and 6 answers each carry a different state.
drill::DrillState drilled(int answers)
{
    FiveWords course;
    drill::DrillEngine engine(course);
    engine.startCourse();
    for (int i = 0; i < answers; ++i)
        engine.answerKnown();
    return engine.state();
}

// A write path: what it writes into folder before the disk fills, then the write that must fail, returning
// what the learner (or the caller) is told; empty means it claimed success.
struct WritePath {
    // Label printed with every failed expectation, so a failure names the write path it came from.
    const char* what;
    std::function<void(const QString& folder)> before;
    std::function<QString(const QString& folder)> write;
    /// Writes into the user's data folder instead when the program folder is read-only.
    bool fallsBackWhenReadOnly = false;
};

// Empty text means drill::save reported success; any other text is what the learner would be told.
QString saveRecord(const QString& folder, int answers)
{
    drill::DrillState state = drilled(answers);
    return drill::save(folder, state, {false, QStringLiteral("高中英语")}, fiveWordCourse);
}

const std::vector<WritePath>& writePaths()
{
    // Built once and shared by all three tests; the lambdas capture nothing, so each test can run
    // them again on a fresh folder.
    static const std::vector<WritePath> paths{
        {"the drill's study record over an earlier one",
         [](const QString& folder) {
             // Two successful saves first, so the failing third save (6 answers) replaces a record
             // that has already been written over once.
             ASSERT_EQ(saveRecord(folder, 2), QString());
             ASSERT_EQ(saveRecord(folder, 4), QString());
         },
         [](const QString& folder) { return saveRecord(folder, 6); }},
        {"the drill's first study record", [](const QString&) {},
         [](const QString& folder) { return saveRecord(folder, 6); }},
        {"a line file in code page 936",
         [](const QString& folder) { put(folder + QStringLiteral("/lines.txt"), "old\r\n"); },
         [](const QString& folder) {
             platform::Cp936WriteError error;
             // Fifty lines of text; on failure the error is turned into the learner's message
             // naming only "lines.txt".
             return platform::writeCp936Lines(folder + QStringLiteral("/lines.txt"),
                                              QStringList(50, QStringLiteral("新的一行")), &error)
                        ? QString()
                        : platform::cp936WriteFailureText(QStringLiteral("lines.txt"), error);
         }},
        {"an enciphered course file of the authoring tool",
         [](const QString& folder) {
             // Forty lines of source text beside an older lesson.crd, which must be left byte for
             // byte after the failed write.
             put(folder + QStringLiteral("/lesson.txt"), QByteArray("Lesson one\r\n").repeated(40));
             put(folder + QStringLiteral("/lesson.crd"), "old course\r\n");
         },
         [](const QString& folder) {
             return ciphers::writeCourseFile(folder + QStringLiteral("/lesson.txt"),
                                             folder + QStringLiteral("/lesson.crd"))
                 .message;
         }},
        {"a simplified text of the authoring window",
         [](const QString& folder) {
             put(folder + QStringLiteral("/a.txt"), QByteArray("a line of the lesson\r\n").repeated(40));
             put(folder + QStringLiteral("/new/a.txt"), "old\r\n");
         },
         [](const QString& folder) {
             ciphers::AuthoringWindow window;
             // Setting the folder and pressing the change-folder button makes the window work in
             // the test folder. The shared message text is cleared so only this run's message
             // counts. Simplifying runs as a batch, so the result is read only after batchRunning
             // turns false (up to 30 seconds). The shown message must match the window's own list
             // of problems. The older file at new/a.txt must survive unchanged.
             window.folderBox->setText(folder);
             window.changeFolderButton->click();
             controls::message_box::msgText.clear();
             window.simplifyButton->click();
             EXPECT_TRUE(QTest::qWaitFor([&] { return !window.batchRunning(); }, 30000));
             EXPECT_EQ(controls::message_box::msgText, window.problems().join(u'\n'));
             return window.problems().join(u'\n');
         }},
        {"a recording saved by the recorder",
         [](const QString& folder) {
             // mytemp.wav holds a valid sound, and an older file already sits at mySound.wav, the
             // path the naming callback always returns.
             ASSERT_TRUE(speech::writeSoundFile(folder + QStringLiteral("/mytemp.wav"), tone()));
             put(folder + QStringLiteral("/mySound.wav"), "an older recording");
         },
         [](const QString& folder) {
             speech::SoundDevice recordingDevice, fileDevice;
             speech::RecorderLogic recorder(
                 recordingDevice, fileDevice,
                 {folder + QStringLiteral("/11.wav"), folder + QStringLiteral("/mytemp.wav")},
                 [&](const QString&, const QString&, const QString&) {
                     return folder + QStringLiteral("/mySound.wav");
                 });
             recorder.saveRecording();
             // Only the exact success status, trailing spaces included, counts as saved; any other
             // status is returned as the failure text.
             return recorder.statusText() == QStringLiteral("录音已保存完毕  ") ? QString()
                                                                                : recorder.statusText();
         }},
        {"the recorder's buffer saved by its device",
         [](const QString& folder) {
             ASSERT_TRUE(speech::writeSoundFile(folder + QStringLiteral("/mytemp.wav"), tone()));
         },
         [](const QString& folder) {
             speech::SoundDevice device;
             device.setFileName(folder + QStringLiteral("/mytemp.wav"));
             // Opens the file named by setFileName and then saves it; errorDetail is the learner's
             // text when Save fails.
             EXPECT_TRUE(device.command(speech::DeviceCommand::Open));
             return device.command(speech::DeviceCommand::Save) ? QString() : device.errorDetail();
         }},
        {"the big-file viewer's test file",
         [](const QString& folder) { put(folder + QStringLiteral("/30000行.txt"), "old test file"); },
         [](const QString& folder) {
             // The viewer writes its test file into appFolder, so the folder is set for this write
             // only and cleared afterwards. That keeps later paths and tests from inheriting it.
             platform::program::appFolder = folder;
             reader::BigFileViewer viewer;
             controls::message_box::msgText.clear();
             viewer.writeTestFileButton.call(QString());
             platform::program::appFolder.clear();
             return controls::message_box::msgText;
         },
         true},
    };
    return paths;
}

// The authoring tool enciphers with the code list the build ships.
using FullDisk = WithShippedCodeList;

TEST_F(FullDisk, EveryWritePathReportsAFullDiskAndKeepsTheOldFiles)
{
    for (const WritePath& path : writePaths()) {
        SmallDisk disk;
        QTemporaryDir standInFolder;
        // Each path gets a fresh small disk when one can be mounted. Otherwise a temporary folder
        // is used, and the expected text changes from the full-disk one to the one about exceeding
        // a file limit.
        const QString folder = disk.isMounted() ? disk.path() : standInFolder.path();
        path.before(folder);
        // Taken after the set-up writes but before fill, so only changes made by the failing write
        // show up.
        const QMap<QString, QByteArray> before = filesUnder(folder);
        QString told;
        if (disk.isMounted()) {
            disk.fill();
            told = path.write(folder);
        } else {
            // Without a mount the writes fail at a chosen byte instead.
            const WriteLimit limit(1);
            // The limit object lives only around this one write, so the set-up writes are not
            // affected.
            told = path.write(folder);
        }
        EXPECT_FALSE(told.isEmpty()) << path.what << ": reported as saved";
        EXPECT_TRUE(
            told.contains(disk.isMounted() ? QStringLiteral("磁盘空间已满") : QStringLiteral("文件超出")))
            << path.what << ": " << told.toStdString();
        EXPECT_EQ(filesUnder(folder), before) << path.what;
    }
}

TEST_F(FullDisk, EveryWritePathReportsAReadOnlyFolderAndKeepsTheOldFiles)
{
    for (const WritePath& path : writePaths()) {
        // A path that falls back elsewhere is tested by the next test instead.
        if (path.fallsBackWhenReadOnly)
            continue;
        SmallDisk disk;
        // GTEST_SKIP returns from the test body, so without a mount the whole test is skipped at
        // the first path.
        if (!disk.isMounted())
            GTEST_SKIP() << "no small disk: " << disk.whyNot().toStdString();
        path.before(disk.path());
        const QMap<QString, QByteArray> before = filesUnder(disk.path());
        ASSERT_TRUE(disk.makeReadOnly());
        const QString told = path.write(disk.path());
        EXPECT_TRUE(told.contains(QStringLiteral("只读"))) << path.what << ": " << told.toStdString();
        EXPECT_EQ(filesUnder(disk.path()), before) << path.what;
    }
}

// A path that falls back to the user's data folder, when that folder cannot be made either (a read-only
// home), names it and says why.
TEST_F(FullDisk, AFallbackFolderThatCannotBeMadeIsNamedWithItsCause)
{
    for (const WritePath& path : writePaths()) {
        if (!path.fallsBackWhenReadOnly)
            continue;
        SmallDisk disk;
        if (!disk.isMounted())
            GTEST_SKIP() << "no small disk: " << disk.whyNot().toStdString();
        path.before(disk.path());
        const QMap<QString, QByteArray> before = filesUnder(disk.path());
        ASSERT_TRUE(disk.makeReadOnly());
        // XDG_DATA_HOME is pointed under the read-only disk so the fallback folder cannot be made.
        // Afterwards it is put back, or unset if it was unset before (qgetenv returns a null array
        // then), so later paths and tests see the old value.
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(disk.filePath(QStringLiteral("home/.local/share"))));
        const QString told = path.write(disk.path());
        if (dataHomeBefore.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", dataHomeBefore);
        // The trailing slash requires the message to name a path inside the fallback folder.
        EXPECT_TRUE(told.contains(disk.filePath(QStringLiteral("home/.local/share/"))))
            << path.what << ": " << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("也无法建立：文件夹是只读的")))
            << path.what << ": " << told.toStdString();
        EXPECT_EQ(filesUnder(disk.path()), before) << path.what;
    }
}

TEST_F(FullDisk, TheStudyRecordSaysWhatWasKept)
{
    // Zero or one earlier save (2 answers each), then a save with 4 answers that fails. The
    // message must end with the sentence for that case and never mention a backup file.
    const struct {
        const char* what;
        int earlierSaves;
        QString kept;
    } cases[] = {
        {"no record before", 0, QStringLiteral("之前没有保存过完整的学习记录。")},
        {"a record before", 1, QStringLiteral("上一次保存的学习记录没有改动。")},
    };
    for (const auto& c : cases) {
        SmallDisk disk;
        QTemporaryDir standInFolder;
        const QString folder = disk.isMounted() ? disk.path() : standInFolder.path();
        for (int i = 0; i < c.earlierSaves; ++i)
            ASSERT_EQ(saveRecord(folder, 2), QString()) << c.what;
        QString told;
        if (disk.isMounted()) {
            disk.fill();
            told = saveRecord(folder, 4);
        } else {
            const WriteLimit limit(1);
            told = saveRecord(folder, 4);
        }
        EXPECT_TRUE(told.endsWith(c.kept)) << c.what << ": " << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("备份文件"))) << c.what << ": " << told.toStdString();
    }
}

} // namespace
