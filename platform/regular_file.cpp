#include "platform/regular_file.h"

#include "platform/huge_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

FileRefusal refusalOfErrno(int error)
{
    return error == ENOENT || error == ENOTDIR || error == ELOOP ? FileRefusal::Missing : FileRefusal::Unreadable;
}

FileRefusal refusalOfStat(const struct stat& info, qint64 maxBytes)
{
    if (!S_ISREG(info.st_mode))
        return FileRefusal::NotRegularFile;
    if (info.st_size > maxBytes)
        return FileRefusal::TooLarge;
    return FileRefusal::None;
}

class Descriptor
{
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

// The first `count` bytes of an open file that holds more.
// One read of up to `room` bytes, again when a signal cut it short; -1 when the read fails.
ssize_t readSome(int file, char* into, qint64 room)
{
    ssize_t got = 0;
    do
        got = ::read(file, into, size_t(room));
    while (got < 0 && errno == EINTR);
    return got;
}

FileBytes readStart(int file, qint64 count)
{
    QByteArray bytes(qsizetype(count), Qt::Uninitialized);
    qint64 filled = 0;
    for (ssize_t got = 1; filled < count && got > 0; filled += got) {
        got = readSome(file, bytes.data() + filled, count - filled);
        if (got < 0)
            return {{}, FileRefusal::Unreadable};
    }
    bytes.truncate(qsizetype(filled));
    return {bytes, FileRefusal::None};
}

} // namespace

FileBytes readRegularFile(const QString& path, qint64 maxBytes)
{
    return readRegularFileStart(path, maxBytes, maxBytes);
}

FileBytes readRegularFileStart(const QString& path, qint64 maxBytes, qint64 startBytes)
{
    if (path.isEmpty())
        return {{}, FileRefusal::Missing};
    // Without O_NONBLOCK opening a named pipe waits for a writer; with it the open returns at once and
    // the kind of file is judged on what was opened, not on a name that could change meanwhile.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return {{}, refusalOfErrno(errno)};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return {{}, FileRefusal::Unreadable};
    if (const FileRefusal refusal = refusalOfStat(info, maxBytes); refusal != FileRefusal::None)
        return {{}, refusal};

    if (startBytes < maxBytes && startBytes < info.st_size)
        return readStart(file.get(), startBytes);

    // The byte beyond the size the file had lets the read that finds its end need no larger buffer.
    QByteArray bytes;
    bytes.resize(qsizetype(info.st_size) + 1);
    adviseHugePages(bytes.data(), bytes.size());
    qint64 filled = 0;
    for (;;) {
        // One byte of room beyond the ceiling tells a file that grew past it from one that ends there.
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                return {{}, FileRefusal::TooLarge};
            bytes.resize(qsizetype(qMin(maxBytes + 1, qMax<qint64>(filled * 2, filled + 4096))));
        }
        const ssize_t got = readSome(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return {{}, FileRefusal::Unreadable};
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return {{}, FileRefusal::TooLarge};
    bytes.truncate(qsizetype(filled));
    return {bytes, FileRefusal::None};
}

FileRefusal regularFileRefusal(const QString& path, qint64 maxBytes)
{
    struct stat info {};
    if (path.isEmpty())
        return FileRefusal::Missing;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return refusalOfErrno(errno);
    return refusalOfStat(info, maxBytes);
}

QString canonicalPathInside(const QString& path, const QString& folder)
{
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonical.isEmpty())
        return {};
    const QString prefix = canonicalFolder.endsWith(u'/') ? canonicalFolder : canonicalFolder + u'/';
    return canonical.startsWith(prefix) ? canonical : QString();
}

FileRefusal containedFileRefusal(const QString& path, const QString& folder, qint64 maxBytes)
{
    const FileRefusal refusal = regularFileRefusal(path, maxBytes);
    if (refusal != FileRefusal::None)
        return refusal;
    return canonicalPathInside(path, folder).isEmpty() ? FileRefusal::OutsideFolder : FileRefusal::None;
}

} // namespace platform
