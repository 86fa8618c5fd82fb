#pragma once
// Stand-ins for a disk that refuses writes, for the tests of every write path.
//
// SmallDisk is a real small file system: a tmpfs mounted over a fresh temporary folder, in a mount namespace
// of the calling thread's own (so nothing outside the test sees it, and processes the thread starts share
// it). It needs the right to mount, which root has; isMounted() tells whether it worked.
//
// WriteLimit makes every write past a chosen byte of any file fail as a full disk fails a write (with EFBIG
// rather than ENOSPC), through the process's file size limit. It needs no rights, so it stands in where no
// mount is possible.

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

class SmallDisk
{
  public:
    explicit SmallDisk(qint64 bytes = 256 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    /// Why the disk could not be mounted.
    const QString& whyNot() const { return m_whyNot; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

    /// Takes every free byte, so the next write of a byte fails with ENOSPC.
    void fill();
    /// Mounts the disk again read-only, so every change fails with EROFS.
    bool makeReadOnly();

  private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_whyNot;
};

class WriteLimit
{
  public:
    /// Every write past the first `bytes` bytes of a file fails while this lives.
    explicit WriteLimit(qint64 bytes);
    ~WriteLimit();
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

  private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};
