/*
 * Builds the test disks. The constructor first enters a private mount namespace and then mounts a
 * size-limited tmpfs over a temporary folder, recording in m_whyNot whichever step failed. The
 * destructor detaches only a disk that was mounted. fill() and makeReadOnly() act on that mount.
 * WriteLimit lowers the process's soft file size limit, ignores SIGXFSZ while it lives, and
 * restores both when it ends.
 */
#include "small_disk.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace
{

// The mount namespace is made once for the thread; every disk after that mounts into it.
QString enterPrivateMountNamespace()
{
    // The outcome is kept in a static, so a failure is reported to every later disk without trying
    // again.
    static const QString why = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("unshare: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        // A recursive private root keeps the tmpfs mount from spreading back into the parent
        // namespace.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QStringLiteral("mount --make-rprivate: %1")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }();
    return why;
}

} // namespace

SmallDisk::SmallDisk(qint64 bytes)
{
    m_whyNot = enterPrivateMountNamespace();
    if (!m_whyNot.isEmpty())
        return;
    // The byte count becomes tmpfs's size option, for example "size=262144" for the default.
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0, options.constData()) != 0) {
        m_whyNot = QStringLiteral("mount tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH);
}

void SmallDisk::fill()
{
    const int filler = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (filler < 0)
        return;
    const QByteArray block(4096, 'f');
    // Block sizes halve from 4096 down to 1, so the free bytes left below a whole block are also
    // taken.
    for (qsizetype size = block.size(); size > 0; size /= 2) {
        // Writes repeat until one comes up short, which happens when the disk is full.
        while (::write(filler, block.constData(), size_t(size)) == size) {
        }
    }
    ::close(filler);
}

bool SmallDisk::makeReadOnly()
{
    // Fails without a mount, and otherwise remounts the same path read-only.
    return m_mounted && ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr,
                                MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

WriteLimit::WriteLimit(qint64 bytes)
{
    // Past the limit the system also sends SIGXFSZ, which would end the process.
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    // Only the soft limit changes. The hard limit stays as it was, so the old soft limit can be
    // set back.
    const rlimit limit{rlim_t(bytes), m_old.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

WriteLimit::~WriteLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    // The handler is restored after the limit, so no SIGXFSZ can end the process in between.
    std::signal(SIGXFSZ, m_oldHandler);
}
