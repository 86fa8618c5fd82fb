#include "platform/whole_file_save.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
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

// A temporary file beside the target, created afresh (never an existing file or link), with the target's
// permissions when it has some.
int createTemporary(const QByteArray& folder, const QByteArray& name, mode_t mode, QByteArray& temporary)
{
    for (;;) {
        temporary = folder + "/." + name.left(kNameKeptInTemporary) + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".part";
        const int descriptor =
            ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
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
