#include "platform/whole_file_save.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform
{

namespace
{

using Step = SaveOutcome::Step;

// Longest stretch of the target's name kept in the temporary's name, so that the temporary of a long
// name still fits the file system's limit on a name.
constexpr qsizetype kNameKeptInTemporary = 180;

// How long a temporary nobody holds must have stood unchanged before it counts as left by a save cut short.
constexpr time_t kStaleTemporarySeconds = 60;

int closeKeepingErrno(int descriptor)
{
    const int saved = errno;
    const int result = ::close(descriptor);
    errno = saved;
    return result;
}

bool writeAll(int descriptor, QByteArrayView bytes)
{
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// A file system that cannot sync a folder (EINVAL) orders its renames by itself.
SaveOutcome syncFolder(const QByteArray& folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {Step::FolderSync, errno};
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(descriptor);
    return synced ? SaveOutcome{} : SaveOutcome{Step::FolderSync, error};
}

// The start of the names of the target's temporaries; the rest is a random number in base 36 and ".part".
QByteArray temporaryPrefix(const QByteArray& name)
{
    return '.' + name.left(kNameKeptInTemporary) + '.';
}

// A temporary file beside the target, created afresh (never an existing file or link), with the target's
// permissions when it has some. Its writer holds a lock on it until the save is over; the system lets the
// lock go however the writer ends.
int createTemporary(const QByteArray& folder, const QByteArray& name, mode_t mode, QByteArray& temporary)
{
    for (;;) {
        temporary = folder + '/' + temporaryPrefix(name) +
                    QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
        const int descriptor =
            ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            // A file system without locks leaves the temporary to the age test alone.
            ::flock(descriptor, LOCK_EX | LOCK_NB);
            return descriptor;
        }
        if (errno != EEXIST)
            return descriptor;
    }
}

bool isTemporaryOf(const char* entry, const QByteArray& prefix)
{
    const QByteArrayView name(entry);
    const QByteArrayView suffix(".part");
    if (!name.startsWith(prefix) || !name.endsWith(suffix) || name.size() <= prefix.size() + suffix.size())
        return false;
    const QByteArrayView number = name.sliced(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(number.begin(), number.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// Removes the temporaries of the target's earlier saves whose writers are gone: killed, or stopped with the
// machine. A temporary whose writer still runs is locked. The lock is taken just after the file is made and
// let go just before its rename, so a temporary also counts as a running save's while it changed within the
// last minute.
void removeStaleTemporaries(const QByteArray& folder, const QByteArray& name)
{
    DIR* const entries = ::opendir(folder.constData());
    if (!entries)
        return;
    const QByteArray prefix = temporaryPrefix(name);
    const time_t staleBefore = ::time(nullptr) - kStaleTemporarySeconds;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryOf(entry->d_name, prefix))
            continue;
        const int descriptor =
            ::openat(::dirfd(entries), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            continue;
        struct stat info {
        };
        if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < staleBefore &&
            ::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
        ::close(descriptor);
    }
    ::closedir(entries);
}

} // namespace

SaveOutcome saveWholeFile(const QString& path, QByteArrayView bytes)
{
    const QFileInfo target(path);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    const QByteArray targetPath = QFile::encodeName(target.absoluteFilePath());
    struct stat old {
    };
    const bool hadFile = ::lstat(targetPath.constData(), &old) == 0;
    const bool replacesFile = hadFile && S_ISREG(old.st_mode);

    // Temporaries of saves cut short would otherwise stay for ever, and fill a disk that is nearly full.
    removeStaleTemporaries(folder, QFile::encodeName(target.fileName()));
    QByteArray temporary;
    const int descriptor = createTemporary(folder, QFile::encodeName(target.fileName()),
                                           replacesFile ? old.st_mode & 0777 : 0666, temporary);
    if (descriptor < 0)
        return {Step::Create, errno, hadFile};
    const auto fail = [&](Step step) {
        const SaveOutcome outcome{step, errno, hadFile};
        ::unlink(temporary.constData());
        return outcome;
    };
    if (!writeAll(descriptor, bytes)) {
        closeKeepingErrno(descriptor);
        return fail(Step::Write);
    }
    if (::fsync(descriptor) != 0) {
        closeKeepingErrno(descriptor);
        return fail(Step::Sync);
    }
    // A file system that writes back late reports its write errors here.
    if (::close(descriptor) != 0)
        return fail(Step::Write);
    // The rename replaces the name itself: a link there is replaced, its target left alone.
    if (::rename(temporary.constData(), targetPath.constData()) != 0)
        return fail(Step::Rename);
    SaveOutcome synced = syncFolder(folder);
    synced.hadFile = hadFile;
    return synced;
}

SaveOutcome removeSavedFile(const QString& path)
{
    const QFileInfo target(path);
    if (::unlink(QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        if (errno != ENOENT)
            return {Step::Remove, errno, true};
        return {};
    }
    SaveOutcome synced = syncFolder(QFile::encodeName(target.absolutePath()));
    synced.hadFile = true;
    return synced;
}

QString saveFailureReason(const SaveOutcome& outcome)
{
    if (outcome)
        return {};
    if (outcome.changedUnconfirmed())
        return QStringLiteral("无法确认文件已存到磁盘上（%1）").arg(qt_error_string(outcome.error));
    switch (outcome.error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间已满");
    case EROFS:
        return QStringLiteral("文件夹是只读的");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有写入这个文件夹的权限");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("文件夹不存在");
    case EISDIR:
        return QStringLiteral("已有同名的文件夹");
    case EEXIST:
        return QStringLiteral("已有同名的文件");
    case EFBIG:
        return QStringLiteral("文件超出了允许的大小");
    case EIO:
        return QStringLiteral("磁盘读写出错");
    default:
        return QStringLiteral("写入出错（%1）").arg(qt_error_string(outcome.error));
    }
}

QString saveFailureText(const QString& name, const SaveOutcome& outcome)
{
    if (outcome.changedUnconfirmed())
        return QStringLiteral("%1 已经写入，但%2。").arg(name, saveFailureReason(outcome));
    return QStringLiteral("%1 没有保存：%2。").arg(name, saveFailureReason(outcome)) +
           (outcome.hadFile ? QStringLiteral("原来的文件没有改动。") : QStringLiteral("没有留下新的文件。"));
}

} // namespace platform
