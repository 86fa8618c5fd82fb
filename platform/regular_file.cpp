/*
 * RegularFile opens a path once and judges it (missing, unreadable, not a regular file, too large,
 * outside a folder) on the opened descriptor, not on the name. It keeps the descriptor only for an
 * accepted file. readAt, readStart and readAll then read through pread at explicit offsets.
 * Device, inode, size and change time are recorded so that sameUnchangedFile can compare two
 * openings. The free functions make the same judgements through stat and canonical paths without
 * keeping anything open.
 */
#include "platform/regular_file.h"

#include "platform/huge_pages.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform
{

namespace
{

// ENOENT, ENOTDIR and ELOOP mean the name leads to no file; every other error counts as
// Unreadable.
FileRefusal refusalOfErrno(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP ? FileRefusal::Missing
                                                                 : FileRefusal::Unreadable;
}

// The kind is checked before the size, so a folder or device is NotRegularFile whatever size it
// reports.
FileRefusal refusalOfStat(const struct stat& info, qint64 maxBytes)
{
    if (!S_ISREG(info.st_mode))
        return FileRefusal::NotRegularFile;
    if (info.st_size > maxBytes)
        return FileRefusal::TooLarge;
    return FileRefusal::None;
}

/// `canonical` lies inside `canonicalFolder`, the folder itself not counted.
bool liesInside(const QString& canonical, const QString& canonicalFolder)
{
    if (canonicalFolder.isEmpty() || canonical.isEmpty())
        return false;
    // The added slash keeps /data/a from claiming /data/ab/x, and the folder itself never matches
    // its own prefix.
    const QString prefix = canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    return canonical.startsWith(prefix);
}

/// The path the system opened `fd` at, every link resolved; empty when it cannot say.
QString openedPath(int fd)
{
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof target);
    // A result that fills the whole buffer may be cut short, so it is refused; readlink adds no
    // terminator, hence the explicit length.
    if (length <= 0 || length == ssize_t(sizeof target))
        return {};
    return QFile::decodeName(QByteArray(target, qsizetype(length)));
}

} // namespace

RegularFile::RegularFile(const QString& path, qint64 maxBytes, const QString& folder) : m_maxBytes(maxBytes)
{
    if (path.isEmpty())
        return;
    // Without O_NONBLOCK opening a named pipe waits for a writer; with it the open returns at once, and
    // the kind of file is judged on what was opened, not on a name that could change meanwhile.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_fd < 0) {
        // errno is read straight after the failed open, before any other call can change it.
        m_refusal = refusalOfErrno(errno);
        return;
    }
    struct stat info {
    };
    if (::fstat(m_fd, &info) != 0)
        m_refusal = FileRefusal::Unreadable;
    else
        m_refusal = refusalOfStat(info, maxBytes);
    // The real path of what was opened, not of the name: a link turned elsewhere after the check and
    // before the read cannot lead out of the folder.
    if (m_refusal == FileRefusal::None && !folder.isEmpty() &&
        !liesInside(openedPath(m_fd), QFileInfo(folder).canonicalFilePath()))
        m_refusal = FileRefusal::OutsideFolder;
    // Every refusal closes the descriptor at once, so a refused object holds none and readAt on it
    // returns -1.
    if (m_refusal != FileRefusal::None) {
        ::close(std::exchange(m_fd, -1));
        return;
    }
    // Kept only for accepted files. The change time is folded into nanoseconds: 2 s and 5 ns give
    // 2000000005.
    m_size = info.st_size;
    m_device = info.st_dev;
    m_node = info.st_ino;
    m_changedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

RegularFile::~RegularFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// The moved-from object gets descriptor -1 and refusal Missing, so its destructor closes nothing.
RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_refusal(std::exchange(other.m_refusal, FileRefusal::Missing)),
      m_maxBytes(other.m_maxBytes), m_size(other.m_size), m_device(other.m_device), m_node(other.m_node),
      m_changedNs(other.m_changedNs)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    // Without this guard a self-move would close the descriptor it then keeps.
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_refusal = std::exchange(other.m_refusal, FileRefusal::Missing);
        m_maxBytes = other.m_maxBytes;
        m_size = other.m_size;
        m_device = other.m_device;
        m_node = other.m_node;
        m_changedNs = other.m_changedNs;
    }
    return *this;
}

bool RegularFile::sameUnchangedFile(const RegularFile& other) const
{
    // Equal device and inode mean the same file; equal size and change time are taken as
    // unchanged.
    return *this && other && m_device == other.m_device && m_node == other.m_node && m_size == other.m_size &&
           m_changedNs == other.m_changedNs;
}

qint64 RegularFile::readAt(qint64 offset, char* into, qint64 count) const
{
    if (m_fd < 0)
        return -1;
    ssize_t got = 0;
    // Retries only when a signal interrupts the read; a short read is returned as it is, and the
    // callers loop for the rest.
    do
        got = ::pread(m_fd, into, size_t(count), off_t(offset));
    while (got < 0 && errno == EINTR);
    return got;
}

void RegularFile::adviseWholeRead() const
{
    // Offset 0 and length 0 cover the file up to its end.
    if (m_fd >= 0)
        ::posix_fadvise(m_fd, 0, 0, POSIX_FADV_WILLNEED);
}

// The offset of the first data at or after offset, skipping holes in a sparse file. Past the last
// data (ENXIO) it is the file's size; with no descriptor or on another error it is offset itself.
// It is never less than offset.
qint64 RegularFile::dataFrom(qint64 offset) const
{
    if (m_fd < 0)
        return offset;
    const off_t data = ::lseek(m_fd, off_t(offset), SEEK_DATA);
    if (data >= 0)
        return std::max<qint64>(data, offset);
    struct stat info {
    };
    if (errno == ENXIO && ::fstat(m_fd, &info) == 0)
        return std::max<qint64>(info.st_size, offset);
    return offset;
}

FileBytes RegularFile::readStart(qint64 count) const
{
    if (!*this)
        return {{}, m_refusal};
    // A count that reaches the size reads the whole file, so readAll's growth and ceiling checks
    // apply.
    if (count >= m_size)
        return readAll();
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    qint64 filled = 0;
    // got starts at 1 to enter the loop; a read of 0 ends it at the file's end, and the buffer is
    // cut to what arrived.
    for (qint64 got = 1; filled < count && got > 0; filled += got) {
        got = readAt(filled, bytes.data() + filled, count - filled);
        if (got < 0)
            return {{}, FileRefusal::Unreadable};
    }
    bytes.truncate(qsizetype(filled));
    return {bytes, FileRefusal::None};
}

FileBytes RegularFile::readAll() const
{
    if (!*this)
        return {{}, m_refusal};
    // The byte beyond the size the file had lets the read that finds its end need no larger buffer.
    QByteArray bytes;
    // A 1000-byte file gets 1001 bytes, so the read at 1000 returns 0 without a resize.
    bytes.resize(qsizetype(m_size) + 1);
    adviseHugePages(bytes.data(), bytes.size());
    qint64 filled = 0;
    for (;;) {
        // One byte of room beyond the ceiling tells a file that grew past it from one that ends there.
        if (filled == bytes.size()) {
            // A full buffer means the file grew while it was read.
            if (filled > m_maxBytes)
                return {{}, FileRefusal::TooLarge};
            // Doubles, by at least 4096 bytes, capped at one past the ceiling: with a ceiling of
            // 10000 and 6000 bytes filled, 10001.
            bytes.resize(qsizetype(qMin(m_maxBytes + 1, qMax<qint64>(filled * 2, filled + 4096))));
        }
        const qint64 got = readAt(filled, bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return {{}, FileRefusal::Unreadable};
        if (got == 0)
            break;
        filled += got;
    }
    // A file that ended inside the one byte past the ceiling still exceeds it.
    if (filled > m_maxBytes)
        return {{}, FileRefusal::TooLarge};
    bytes.truncate(qsizetype(filled));
    return {bytes, FileRefusal::None};
}

FileBytes readRegularFile(const QString& path, qint64 maxBytes)
{
    // The temporary closes its descriptor when the read returns.
    return RegularFile(path, maxBytes).readAll();
}

FileRefusal regularFileRefusal(const QString& path, qint64 maxBytes)
{
    struct stat info {
    };
    if (path.isEmpty())
        return FileRefusal::Missing;
    // stat follows links and opens nothing, so a pipe's kind is judged without waiting for a
    // writer.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return refusalOfErrno(errno);
    return refusalOfStat(info, maxBytes);
}

QString canonicalPathInside(const QString& path, const QString& folder)
{
    // A path that does not exist gives an empty canonical path, which liesInside rejects.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return liesInside(canonical, QFileInfo(folder).canonicalFilePath()) ? canonical : QString();
}

FileRefusal containedFileRefusal(const QString& path, const QString& folder, qint64 maxBytes)
{
    const FileRefusal refusal = regularFileRefusal(path, maxBytes);
    if (refusal != FileRefusal::None)
        return refusal;
    // The file's own refusal comes first; the folder is checked only for a file that passes it.
    return canonicalPathInside(path, folder).isEmpty() ? FileRefusal::OutsideFolder : FileRefusal::None;
}

} // namespace platform
