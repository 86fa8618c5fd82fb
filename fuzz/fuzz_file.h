#pragma once
// The fuzzer's bytes as files, for the readers that take a path: a folder of the process's own in memory
// (/dev/shm where there is one), whose files each input writes anew.

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>

class FuzzFolder
{
  public:
    FuzzFolder()
        : m_folder(
              (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
              QStringLiteral("/zendrel-fuzz-XXXXXX"))
    {
        if (!m_folder.isValid())
            std::abort();
    }

    /// Writes bytes into the file at name (a path inside the folder, its folders made as needed) and gives
    /// its whole path.
    QString write(const QString& name, QByteArrayView bytes) const
    {
        const QString path = m_folder.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes.data(), bytes.size()) != bytes.size())
            std::abort();
        return path;
    }

    QString path() const { return m_folder.path(); }

  private:
    QTemporaryDir m_folder;
};
