#pragma once
// Only one copy of the program runs per user at a time.

#include <QLockFile>
#include <QString>

namespace platform
{

class SingleInstanceLock
{
  public:
    /// "Zendrel.lock" in the user's runtime folder, or in the temporary folder when there is none.
    static QString defaultLockFilePath();

    explicit SingleInstanceLock(const QString& lockFilePath = defaultLockFilePath());

    /// Takes the lock without waiting. False at once when another running instance holds it; a lock
    /// left behind by an instance that is no longer running is taken over. Held until destruction.
    bool tryAcquire();

  private:
    QLockFile m_lock;
};

} // namespace platform
