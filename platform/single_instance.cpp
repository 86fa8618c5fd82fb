#include "platform/single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace platform
{

QString SingleInstanceLock::defaultLockFilePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("Zendrel.lock"));
}

SingleInstanceLock::SingleInstanceLock(const QString& lockFilePath) : m_lock(lockFilePath)
{
    // The first instance may run for days; only a dead holder makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}

} // namespace platform
