// Saving a file whole: the new bytes replace the old ones only once they are complete on disk, a link at the
// path is replaced rather than written through, and every failure is reported with the old file left byte for
// byte.

#include "platform/whole_file_save.h"
#include "small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using platform::SaveOutcome;
using Step = SaveOutcome::Step;

// A file that cannot be read gives a marker, so it never compares equal to any content, empty
// included.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// lstat gives the mode of a link itself, not of what it leads to, and only the permission bits are
// kept.
mode_t modeOf(const QString& path)
{
    struct stat info {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

// The names in a folder, hidden ones included: a save leaves no temporary file behind.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

TEST(WholeFileSave, ReplacesTheFileAndKeepsItsPermissions)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("记录.txt"));
    put(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const SaveOutcome saved = platform::saveWholeFile(path, "new bytes");
    EXPECT_TRUE(saved);
    EXPECT_TRUE(saved.hadFile);
    EXPECT_EQ(bytesOf(path), "new bytes");
    EXPECT_EQ(modeOf(path), mode_t(0640));

    const QString fresh = folder.filePath(QStringLiteral("fresh.txt"));
    // umask can only be read by setting it, so it is set back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const SaveOutcome created = platform::saveWholeFile(fresh, "");
    EXPECT_TRUE(created);
    EXPECT_FALSE(created.hadFile);
    EXPECT_EQ(bytesOf(fresh), "");
    // A new file gets 0666 without the umask bits. With umask 022, for example, that is 0644.
    EXPECT_EQ(modeOf(fresh), mode_t(0666 & ~mask));
    // Only the two saved files remain, with no temporary left beside them.
    EXPECT_EQ(namesIn(folder.path()), (QStringList{QStringLiteral("fresh.txt"), QStringLiteral("记录.txt")}));
}

// Dates the file's last change back by seconds.
void ageBy(const QString& path, int seconds)
{
    // Both the access and modification times are set. AT_SYMLINK_NOFOLLOW dates a link itself.
    const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

// A save cut short by a kill leaves its temporary beside the target; the next save of the same file removes
// it once nothing holds it and it has stood unchanged for a while, and leaves alone what may be a save under
// way and what belongs to other files.
TEST(WholeFileSave, TheNextSaveRemovesTheTemporariesOfSavesCutShort)
{
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("Error.txt"));
    const struct {
        const char* name;
        int age;
        bool kept;
    } temporaries[] = {
        {".Error.txt.3k9x2.part", 3600, false},       {".Error.txt.a0.part", 120, false},
        {".Error.txt.just0made.part", 0, true},    // may be a save that has not locked its file yet
        {".Error.txt.held1.part", 3600, true},     // locked by a save that still runs
        {".Error.txt.bak.3k9x2.part", 3600, true}, // the backup's
        {".Eshu.txt.3k9x2.part", 3600, true},      // another file's
        {".Error.txt.not-a-number.part", 3600, true}, {".Error.txt.part", 3600, true},
    };
    // Each temporary is given its age before the save, which judges removal by how long a file has
    // stood unchanged.
    for (const auto& t : temporaries) {
        put(folder.filePath(QString::fromLatin1(t.name)), "cut short");
        ageBy(folder.filePath(QString::fromLatin1(t.name)), t.age);
    }
    // A folder named like a temporary must survive the save.
    const QString folderNamedAlike = folder.filePath(QStringLiteral(".Error.txt.dir0.part"));
    ASSERT_TRUE(QDir().mkdir(folderNamedAlike));
    ageBy(folderNamedAlike, 3600);
    const QByteArray heldPath = QFile::encodeName(folder.filePath(QStringLiteral(".Error.txt.held1.part")));
    const int held = ::open(heldPath.constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    // The exclusive flock held across the save makes this file look like one a running save still
    // owns.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(platform::saveWholeFile(target, "saved"));
    ::close(held);
    QStringList expected{QStringLiteral("Error.txt"), QStringLiteral(".Error.txt.dir0.part")};
    for (const auto& t : temporaries) {
        if (t.kept)
            expected << QString::fromLatin1(t.name);
    }
    // The list is sorted to compare with the name order of namesIn.
    expected.sort();
    EXPECT_EQ(namesIn(folder.path()), expected);
    EXPECT_EQ(bytesOf(target), "saved");
}

TEST(WholeFileSave, ALinkAtThePathIsReplacedNeverWrittenThrough)
{
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("target.txt"));
    const struct {
        const char* what;
        QString linkTo;
        bool targetExists;
    } cases[] = {{"a link to a file outside the folder", target, true},
                 {"a link to nothing", outside.filePath(QStringLiteral("absent.txt")), false}};
    for (const auto& c : cases) {
        QTemporaryDir folder;
        if (c.targetExists)
            put(target, "outside");
        const QString path = folder.filePath(QStringLiteral("Error.txt"));
        ASSERT_TRUE(QFile::link(c.linkTo, path));
        EXPECT_TRUE(platform::saveWholeFile(path, "saved")) << c.what;
        // After the save the path is a file of its own, no longer a link.
        EXPECT_FALSE(QFileInfo(path).isSymLink()) << c.what;
        EXPECT_EQ(bytesOf(path), "saved") << c.what;
        // What the link led to is neither created nor removed by the save.
        EXPECT_EQ(QFileInfo::exists(c.linkTo), c.targetExists) << c.what;
        if (c.targetExists) {
            EXPECT_EQ(bytesOf(c.linkTo), "outside") << c.what;
        }

        // A removal takes the link away, not what it leads to.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::link(c.linkTo, path));
        // Removing the path takes away the link only.
        EXPECT_TRUE(platform::removeSavedFile(path)) << c.what;
        EXPECT_FALSE(QFileInfo(path).isSymLink() || QFileInfo::exists(path)) << c.what;
        EXPECT_EQ(QFileInfo::exists(c.linkTo), c.targetExists) << c.what;
    }
    // Removing a file that is not there counts as success.
    EXPECT_TRUE(platform::removeSavedFile(outside.filePath(QStringLiteral("never there"))));
}

TEST(WholeFileSave, EveryFailureIsReportedAndLeavesTheOldFileAsItWas)
{
    QTemporaryDir folder;
    const QString old = folder.filePath(QStringLiteral("old.txt"));
    put(old, "the old file");
    const QString aFolder = folder.filePath(QStringLiteral("a folder"));
    ASSERT_TRUE(QDir().mkpath(aFolder));
    // 64 KiB is far past the 1000-byte limit of the third case.
    const QByteArray bigger(64 * 1024, 'n');
    const struct {
        const char* what;
        QString path;
        qint64 writeLimit; // 0: none
        Step step;
        int error;
        QString told;
    } cases[] = {
        {"no such folder", folder.filePath(QStringLiteral("none/x.txt")), 0, Step::Create, ENOENT,
         QStringLiteral("x.txt 没有保存：文件夹不存在。没有留下新的文件。")},
        {"a folder at the path", aFolder, 0, Step::Rename, EISDIR,
         QStringLiteral("a folder 没有保存：已有同名的文件夹。原来的文件没有改动。")},
        {"a write cut at byte 1000", old, 1000, Step::Write, EFBIG,
         QStringLiteral("old.txt 没有保存：文件超出了允许的大小。原来的文件没有改动。")},
    };
    for (const auto& c : cases) {
        SaveOutcome outcome;
        if (c.writeLimit > 0) {
            // The limit lives only for this save, so the test's own writes are not limited.
            const WriteLimit limit(c.writeLimit);
            outcome = platform::saveWholeFile(c.path, bigger);
        } else {
            outcome = platform::saveWholeFile(c.path, bigger);
        }
        EXPECT_FALSE(outcome) << c.what;
        EXPECT_EQ(outcome.failed, c.step) << c.what;
        EXPECT_EQ(outcome.error, c.error) << c.what;
        // The text is built from the file name and the step and error that failed.
        EXPECT_EQ(platform::saveFailureText(QFileInfo(c.path).fileName(), outcome), c.told) << c.what;
    }
    // After every failure the old file still holds its bytes, and the folder has no new names.
    EXPECT_EQ(bytesOf(old), "the old file");
    EXPECT_TRUE(QFileInfo(aFolder).isDir());
    EXPECT_EQ(namesIn(folder.path()), (QStringList{QStringLiteral("a folder"), QStringLiteral("old.txt")}));
}

TEST(WholeFileSave, AFullDiskAndAReadOnlyFolderAreReported)
{
    SmallDisk disk;
    // Mounting needs rights, so without them the test is skipped rather than failed.
    if (!disk.isMounted())
        GTEST_SKIP() << "no small disk: " << disk.whyNot().toStdString();
    const QString path = disk.filePath(QStringLiteral("work.txt"));
    ASSERT_TRUE(platform::saveWholeFile(path, "the old file"));
    disk.fill();
    const SaveOutcome full = platform::saveWholeFile(path, "the new file");
    // The save fails while writing its temporary on the full disk, and the old file stays.
    EXPECT_EQ(full.failed, Step::Write);
    EXPECT_EQ(platform::saveFailureReason(full), QStringLiteral("磁盘空间已满"));
    EXPECT_EQ(bytesOf(path), "the old file");

    ASSERT_TRUE(disk.makeReadOnly());
    const SaveOutcome readOnly = platform::saveWholeFile(path, "the new file");
    // On a read-only mount the temporary cannot even be created.
    EXPECT_EQ(readOnly.failed, Step::Create);
    EXPECT_EQ(platform::saveFailureReason(readOnly), QStringLiteral("文件夹是只读的"));
    // Removal fails as well, and the file is left in place.
    EXPECT_EQ(platform::removeSavedFile(path).failed, Step::Remove);
    EXPECT_EQ(bytesOf(path), "the old file");
}

} // namespace
