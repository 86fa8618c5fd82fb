#include "platform/program_folder.h"

#include "platform/whole_file_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/stat.h>

namespace platform
{

QString appFolder()
{
    // Read once from the kernel rather than the application object: the splash program is started from this
    // folder before that object exists.
    static const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return folder;
}

ProgramFiles ProgramFiles::current()
{
    return ProgramFiles(appFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

ProgramFiles::ProgramFiles(QString programFolder, QString fallbackFolder)
    : m_programFolder(std::move(programFolder)), m_fallbackFolder(std::move(fallbackFolder))
{
}

// Permission bits say nothing for root or on a read-only mount, so try to create a file in the
// folder, or in its nearest existing ancestor when the folder is still to be made.
static bool canCreateFilesIn(const QString& folder)
{
    QString existing = QDir::cleanPath(folder);
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing)
            return false;
        existing = parent;
    }
    if (!QFileInfo(existing).isDir())
        return false;
    QTemporaryFile probe(existing + QStringLiteral("/.write-probe-XXXXXX"));
    return probe.open();
}

// Makes folder and the folders above it that are missing; 0, or the system's error number of the step
// that failed.
static int makeFolder(const QString& folder)
{
    const QString clean = QDir::cleanPath(folder);
    const QString parent = QFileInfo(clean).absolutePath();
    if (QFileInfo(clean).isDir())
        return 0;
    if (parent != clean) {
        if (const int error = makeFolder(parent))
            return error;
    }
    if (::mkdir(QFile::encodeName(clean).constData(), 0777) == 0 ||
        (errno == EEXIST && QFileInfo(clean).isDir()))
        return 0;
    return errno;
}

WritePlace ProgramFiles::pathForWriting(const QString& relativePath) const
{
    const QString inProgramFolder = QDir(m_programFolder).filePath(relativePath);
    const QString folder = QFileInfo(inProgramFolder).absolutePath();
    if (canCreateFilesIn(folder) && makeFolder(folder) == 0)
        return {inProgramFolder, {}};
    const QString inFallback = QDir(m_fallbackFolder).filePath(relativePath);
    const QString fallbackFolder = QFileInfo(inFallback).absolutePath();
    if (const int error = makeFolder(fallbackFolder)) {
        return {inFallback, QStringLiteral("程序文件夹不能写入，代替它的文件夹 %1 也无法建立：%2")
                                .arg(QDir::toNativeSeparators(fallbackFolder),
                                     saveFailureReason({SaveOutcome::Step::Create, error}))};
    }
    return {inFallback, {}};
}

QString ProgramFiles::pathForReading(const QString& relativePath) const
{
    const QString inProgramFolder = QDir(m_programFolder).filePath(relativePath);
    if (canCreateFilesIn(QFileInfo(inProgramFolder).absolutePath()))
        return inProgramFolder;
    const QString inFallback = QDir(m_fallbackFolder).filePath(relativePath);
    return QFileInfo::exists(inFallback) ? inFallback : inProgramFolder;
}

} // namespace platform
