#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace platform {

QString appFolder()
{
    return QCoreApplication::applicationDirPath();
}

ProgramFiles ProgramFiles::current()
{
    return ProgramFiles(appFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

ProgramFiles::ProgramFiles(QString programFolder, QString fallbackFolder)
    : m_programFolder(std::move(programFolder))
    , m_fallbackFolder(std::move(fallbackFolder))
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

QString ProgramFiles::pathForWriting(const QString& relativePath) const
{
    const QString inProgramFolder = QDir(m_programFolder).filePath(relativePath);
    const QString folder = QFileInfo(inProgramFolder).absolutePath();
    if (canCreateFilesIn(folder) && QDir().mkpath(folder))
        return inProgramFolder;
    const QString inFallback = QDir(m_fallbackFolder).filePath(relativePath);
    QDir().mkpath(QFileInfo(inFallback).absolutePath());
    return inFallback;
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
