/*
 * Checks the lock that lets only one instance run. The holder may ask again, and a second lock on
 * the same path is refused until the first is destroyed. A lock file's age alone does not free it,
 * while a file naming a finished process on this host is taken over.
 */
#include "platform/single_instance.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::SingleInstanceLock;

TEST(SingleInstanceLock, SecondInstanceIsRefusedUntilTheFirstEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Zendrel.lock"_qs);
    {
        SingleInstanceLock first(path);
        ASSERT_TRUE(first.tryAcquire());
        EXPECT_TRUE(first.tryAcquire()); // asking again while holding it
        SingleInstanceLock second(path);
        EXPECT_FALSE(second.tryAcquire());
    }
    SingleInstanceLock third(path);
    EXPECT_TRUE(third.tryAcquire());
}

TEST(SingleInstanceLock, OldLockOfARunningInstanceStillHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Zendrel.lock"_qs);
    SingleInstanceLock first(path);
    ASSERT_TRUE(first.tryAcquire());
    // Dating the file back a day shows that age alone does not free a lock whose holder still
    // lives.
    QFile lockFile(path); // the first instance has been running for a day
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    lockFile.close();
    SingleInstanceLock second(path);
    EXPECT_FALSE(second.tryAcquire());
}

TEST(SingleInstanceLock, LockOfACrashedRunIsTakenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Zendrel.lock"_qs);
    // A process that has ended stands for the crashed run that left its lock behind.
    QProcess ended;
    ended.start(u"true"_qs, {});
    ASSERT_TRUE(ended.waitForFinished());
    // If processId() gives 0 for the finished process, a fixed number is written in its place.
    const qint64 deadPid = ended.processId() ? ended.processId() : 999999;
    QFile leftOver(path);
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    // The left-over file holds the pid, the program's name and the host name, one per line.
    leftOver.write(QByteArray::number(deadPid) + "\nZendrel\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    leftOver.close();

    SingleInstanceLock lock(path);
    EXPECT_TRUE(lock.tryAcquire());
}

TEST(SingleInstanceLock, DefaultLockLivesInARealFolder)
{
    const QString path = SingleInstanceLock::defaultLockFilePath();
    EXPECT_TRUE(path.endsWith(u"/Zendrel.lock"));
    // The folder holding the default lock must exist as a folder.
    EXPECT_TRUE(QFileInfo(QFileInfo(path).absolutePath()).isDir()) << path.toStdString();
}
