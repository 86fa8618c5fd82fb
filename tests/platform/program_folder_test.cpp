#include "platform/program_folder.h"

#include "platform/cp936.h"

#include <QCoreApplication>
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
    EXPECT_EQ(files.pathForWriting(u"new/ok/a.crd"_qs), expected);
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
    const QString programFolder = scratch.filePath(u"blocker/Zendrel"_qs);
    const ProgramFiles files(programFolder, fallback.path());

    const QString shipped = programFolder + u"/Error.txt"_qs;
    EXPECT_EQ(files.pathForReading(u"Error.txt"_qs), shipped);  // nothing written yet

    const QString written = files.pathForWriting(u"Error.txt"_qs);
    EXPECT_EQ(written, fallback.filePath(u"Error.txt"_qs));
    ASSERT_TRUE(platform::writeCp936Lines(written, {u"记录"_qs}));
    EXPECT_EQ(files.pathForReading(u"Error.txt"_qs), written);
    EXPECT_EQ(platform::readCp936Lines(files.pathForReading(u"Error.txt"_qs)), QStringList{u"记录"_qs});
}
