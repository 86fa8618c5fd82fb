// Files from outside the program: pipes, devices, links out of their folder and files too long for
// their reader are refused, and nothing of them is waited on.

#include "platform/cp936.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using platform::FileRefusal;

namespace
{

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A folder "library" beside a folder "outside" holding a secret, as an unpacked archive can leave them.
class RegularFileTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(u"library/sub"_qs));
        ASSERT_TRUE(QDir(root.path()).mkpath(u"library/攻击"_qs));
        ASSERT_TRUE(QDir(root.path()).mkpath(u"outside"_qs));
        writeBytes(path(u"outside/secret.txt"_qs), "secret\r\n");
        writeBytes(path(u"library/lesson.txt"_qs), "lesson\r\n");
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(u"library/pipe.txt"_qs)).constData(), 0600), 0);
        QFile::link(path(u"library/pipe.txt"_qs), path(u"library/pipe-link.txt"_qs));
        QFile::link(u"/dev/zero"_qs, path(u"library/zero.txt"_qs));
        QFile::link(path(u"outside/secret.txt"_qs), path(u"library/secret-link.txt"_qs));
        QFile::link(path(u"library/lesson.txt"_qs), path(u"library/sub/lesson-link.txt"_qs));
        QFile::link(path(u"library/nowhere.txt"_qs), path(u"library/dangling.txt"_qs));
        // The name holds backslashes and a mapping that turns them into separators leaves the library.
        writeBytes(path(u"library/攻击\\..\\..\\outside\\secret.txt"_qs), "bait\r\n");
    }

    QString path(const QString& relative) const { return root.filePath(relative); }

    QTemporaryDir root;
};

TEST_F(RegularFileTest, PipesAndDevicesAreRefusedWithoutWaiting)
{
    for (const QString& name : {u"pipe.txt"_qs, u"pipe-link.txt"_qs, u"zero.txt"_qs}) {
        const QString file = path(u"library/"_qs + name);
        auto reading =
            std::async(std::launch::async, [file] { return platform::readRegularFile(file, 1 << 20); });
        const bool finished = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        EXPECT_TRUE(finished) << name.toStdString() << " blocks the reader";
        if (!finished) {
            // Let a reader stuck in open() or read() go, so that the test can end.
            const int writer =
                ::open(QFile::encodeName(path(u"library/pipe.txt"_qs)).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        EXPECT_EQ(reading.get().refusal, FileRefusal::NotRegularFile) << name.toStdString();
        EXPECT_EQ(platform::regularFileRefusal(file, 1 << 20), FileRefusal::NotRegularFile)
            << name.toStdString();
    }
    EXPECT_FALSE(platform::readCp936Lines(path(u"library/zero.txt"_qs)).has_value());
    EXPECT_EQ(platform::readRegularFile(path(u"library"_qs), 1 << 20).refusal, FileRefusal::NotRegularFile);
    EXPECT_EQ(platform::readRegularFile(path(u"library/dangling.txt"_qs), 1 << 20).refusal,
              FileRefusal::Missing);
    EXPECT_EQ(platform::readRegularFile(QString(), 1 << 20).refusal, FileRefusal::Missing);
}

TEST_F(RegularFileTest, AFileLongerThanTheCeilingIsRefusedAndOneAtItIsRead)
{
    writeBytes(path(u"library/big.txt"_qs), QByteArray(1000, 'a'));
    const platform::FileBytes atCeiling = platform::readRegularFile(path(u"library/big.txt"_qs), 1000);
    ASSERT_TRUE(atCeiling);
    EXPECT_EQ(atCeiling.bytes, QByteArray(1000, 'a'));
    EXPECT_EQ(platform::readRegularFile(path(u"library/big.txt"_qs), 999).refusal, FileRefusal::TooLarge);
    EXPECT_EQ(platform::regularFileRefusal(path(u"library/big.txt"_qs), 999), FileRefusal::TooLarge);
    EXPECT_FALSE(platform::readCp936Lines(path(u"library/big.txt"_qs), 999).has_value());
    EXPECT_EQ(platform::readRegularFile(path(u"library/lesson.txt"_qs), 1 << 20).bytes,
              QByteArray("lesson\r\n"));
}

// The start of a file is read only from a regular file within the ceiling, as the whole file is.
TEST_F(RegularFileTest, TheStartOfAFileIsReadWithTheSameChecks)
{
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += char('a' + i % 26);
    writeBytes(path(u"library/big.txt"_qs), bytes);
    const struct {
        qint64 start;
        qint64 ceiling;
        QByteArray read;
        FileRefusal refusal;
    } cases[] = {
        {10, 1000, bytes.first(10), FileRefusal::None}, {999, 1000, bytes.first(999), FileRefusal::None},
        {1000, 1000, bytes, FileRefusal::None},         {5000, 1 << 20, bytes, FileRefusal::None},
        {10, 999, QByteArray(), FileRefusal::TooLarge},
    };
    for (const auto& c : cases) {
        const platform::FileBytes read =
            platform::RegularFile(path(u"library/big.txt"_qs), c.ceiling).readStart(c.start);
        EXPECT_EQ(read.refusal, c.refusal) << c.start << " " << c.ceiling;
        EXPECT_EQ(read.bytes, c.read) << c.start << " " << c.ceiling;
    }
    EXPECT_EQ(platform::RegularFile(path(u"library/zero.txt"_qs), 1 << 20).readStart(10).refusal,
              FileRefusal::NotRegularFile);
}

TEST_F(RegularFileTest, OnlyFilesThatStayInsideTheFolderPass)
{
    const QString library = path(u"library"_qs);
    const struct {
        QString file;
        FileRefusal refusal;
    } cases[] = {
        {u"library/lesson.txt"_qs, FileRefusal::None},
        {u"library/sub/lesson-link.txt"_qs, FileRefusal::None},
        {u"library/secret-link.txt"_qs, FileRefusal::OutsideFolder},
        // What the backslash name becomes once its backslashes are taken for separators.
        {u"library/攻击/../../outside/secret.txt"_qs, FileRefusal::OutsideFolder},
        {u"library/../outside/secret.txt"_qs, FileRefusal::OutsideFolder},
        {u"library/pipe-link.txt"_qs, FileRefusal::NotRegularFile},
        {u"library/zero.txt"_qs, FileRefusal::NotRegularFile},
        {u"library/nowhere.txt"_qs, FileRefusal::Missing},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::containedFileRefusal(path(c.file), library, 1 << 20), c.refusal)
            << c.file.toStdString();
        // The opened file is checked the same way, and only a file that passes is read.
        const platform::RegularFile opened(path(c.file), 1 << 20, library);
        EXPECT_EQ(opened.refusal(), c.refusal) << c.file.toStdString();
        EXPECT_EQ(opened.readAll().bytes,
                  c.refusal == FileRefusal::None ? QByteArray("lesson\r\n") : QByteArray())
            << c.file.toStdString();
    }
    EXPECT_EQ(platform::canonicalPathInside(path(u"library/sub/lesson-link.txt"_qs), library),
              QFileInfo(path(u"library/lesson.txt"_qs)).canonicalFilePath());
    EXPECT_TRUE(platform::canonicalPathInside(library, library).isEmpty());
    // A sibling whose name begins with the folder's name is outside it.
    ASSERT_TRUE(QDir(root.path()).mkpath(u"library2"_qs));
    writeBytes(path(u"library2/x.txt"_qs), "x");
    EXPECT_EQ(platform::containedFileRefusal(path(u"library2/x.txt"_qs), library, 1 << 20),
              FileRefusal::OutsideFolder);
    EXPECT_EQ(platform::RegularFile(path(u"library2/x.txt"_qs), 1 << 20, library).refusal(),
              FileRefusal::OutsideFolder);
}

// A link inside the folder is turned again and again between a lesson inside and a secret outside while
// the reader opens it: whatever the link names at the moment of the opening, what is read is either the
// lesson or nothing. A check of the name followed by a second opening for the read let the secret through.
TEST_F(RegularFileTest, ALinkTurnedWhileItIsOpenedNeverLeadsOut)
{
    const QString library = path(u"library"_qs);
    const QByteArray link = QFile::encodeName(path(u"library/turning.txt"_qs));
    const QByteArray turned = link + ".new";
    const QByteArray inside = QFile::encodeName(path(u"library/lesson.txt"_qs));
    const QByteArray outside = QFile::encodeName(path(u"outside/secret.txt"_qs));
    ASSERT_EQ(::symlink(inside.constData(), link.constData()), 0);

    std::atomic<bool> done{false};
    std::thread turner([&] {
        // Each turn replaces the link whole, so the name always names one of the two.
        for (bool out = true; !done.load(); out = !out) {
            ::unlink(turned.constData());
            if (::symlink((out ? outside : inside).constData(), turned.constData()) == 0)
                ::rename(turned.constData(), link.constData());
        }
    });
    int lessons = 0;
    int refusals = 0;
    int outsideReads = 0;
    // Some thousands of openings, within a few seconds however loaded the machine is.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (int attempt = 0; attempt < 5000 && std::chrono::steady_clock::now() < deadline; ++attempt) {
        const platform::FileBytes read =
            platform::RegularFile(QFile::decodeName(link), 1 << 20, library).readAll();
        if (read.bytes.contains("secret"))
            ++outsideReads;
        else if (read)
            ++lessons;
        else
            ++refusals;
    }
    done = true;
    turner.join();
    EXPECT_EQ(outsideReads, 0);
    EXPECT_GT(lessons, 0) << "the link was opened while it named the lesson";
    EXPECT_GT(refusals, 0) << "the link was opened while it named the secret";
}

} // namespace
