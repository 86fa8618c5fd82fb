/*
 * Checks ProgramFiles, which chooses where files are read and written given a program folder and a
 * fallback folder. Writing goes to the program folder when the needed subfolders can be made
 * there, and they are made along the way; otherwise it goes to the fallback. Reading returns a
 * copy already written to the fallback, or else the program folder's path. When neither folder can
 * take the file, the returned WritePlace tests false and its problem text names the folder and the
 * cause. appFolder must equal the running program's folder, without a trailing slash.
 */
#include "platform/program_folder.h"

#include "platform/cp936.h"
#include "tests/platform/small_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ProgramFiles;

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram)
{
    EXPECT_EQ(platform::appFolder(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(platform::appFolder().endsWith(u'/'));
}

TEST(ProgramFolder, WritableFolderTakesWritesAndReads)
{
    QTemporaryDir program, fallback;
    const ProgramFiles files(program.path(), fallback.path());
    const QString expected = program.filePath(u"new/ok/a.crd"_qs);
    const platform::WritePlace place = files.pathForWriting(u"new/ok/a.crd"_qs);
    EXPECT_EQ(place.path, expected);
    EXPECT_TRUE(place) << place.problem.toStdString();
    // pathForWriting makes the subfolders itself, so the folder exists before any file is written.
    EXPECT_TRUE(QFileInfo(program.filePath(u"new/ok"_qs)).isDir());
    EXPECT_EQ(files.pathForReading(u"new/ok/a.crd"_qs), expected);
}

TEST(ProgramFolder, ReadOnlyFolderFallsBackAndReadsBackFromThere)
{
    QTemporaryDir scratch, fallback;
    // Nothing can be created under a regular file, whoever runs the test (root included).
    QFile blocker(scratch.filePath(u"blocker"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // This program folder lies under a regular file, so it can never be made.
    const QString programFolder = scratch.filePath(u"blocker/Zendrel"_qs);
    const ProgramFiles files(programFolder, fallback.path());

    const QString shipped = programFolder + u"/Error.txt"_qs;
    // While the fallback holds no copy, reading names the program folder's path even though that
    // folder does not exist.
    EXPECT_EQ(files.pathForReading(u"Error.txt"_qs), shipped); // nothing written yet

    const QString written = files.pathForWriting(u"Error.txt"_qs).path;
    EXPECT_EQ(written, fallback.filePath(u"Error.txt"_qs));
    ASSERT_TRUE(platform::writeCp936Lines(written, {u"记录"_qs}));
    // Once the file exists in the fallback, reads go there.
    EXPECT_EQ(files.pathForReading(u"Error.txt"_qs), written);
    EXPECT_EQ(platform::readCp936Lines(files.pathForReading(u"Error.txt"_qs)), QStringList{u"记录"_qs});
}

// When neither the program folder nor the folder that stands in for it can take the file, the learner is told
// which folder could not be made and why.
TEST(ProgramFolder, AFolderThatCannotBeMadeIsNamedWithItsCause)
{
    QTemporaryDir scratch;
    QFile blocker(scratch.filePath(u"blocker"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const platform::WritePlace underAFile =
        ProgramFiles(scratch.filePath(u"blocker/Zendrel"_qs), scratch.filePath(u"blocker/data/Zendrel"_qs))
            .pathForWriting(u"new/ok/a.crd"_qs);
    EXPECT_FALSE(underAFile);
    // The fallback also lies under the file here, so the problem names the deepest folder it tried
    // to make, the target's own subfolder, together with the cause message for a file in the way.
    EXPECT_TRUE(underAFile.problem.contains(scratch.filePath(u"blocker/data/Zendrel/new/ok"_qs)))
        << underAFile.problem.toStdString();
    EXPECT_TRUE(underAFile.problem.contains(u"已有同名的文件"_qs)) << underAFile.problem.toStdString();

    // The rest needs a small disk that can be mounted and is skipped without one.
    SmallDisk disk;
    if (!disk.isMounted())
        GTEST_SKIP() << "no small disk: " << disk.whyNot().toStdString();
    ASSERT_TRUE(QDir().mkpath(disk.filePath(u"Zendrel"_qs)));
    // On a read-only disk neither folder can be made, and the whole message is compared, including
    // the fallback path it names.
    ASSERT_TRUE(disk.makeReadOnly());
    const platform::WritePlace readOnly =
        ProgramFiles(disk.filePath(u"Zendrel"_qs), disk.filePath(u"home/.local/share/Zendrel"_qs))
            .pathForWriting(u"Error.txt"_qs);
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(readOnly.problem, u"程序文件夹不能写入，代替它的文件夹 "_qs +
                                    disk.filePath(u"home/.local/share/Zendrel"_qs) +
                                    u" 也无法建立：文件夹是只读的"_qs);
}
