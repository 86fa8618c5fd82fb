/*
 * Walks every file under `from`, subfolders included, and copies each one to the same relative
 * path under `to`, making the folders it needs and copying the permissions.
 */
#include "copy_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

void copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The file's path after `from`, with its leading slash, is appended to `to`.
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
        QFile::setPermissions(target, QFile(file).permissions());
    }
}
