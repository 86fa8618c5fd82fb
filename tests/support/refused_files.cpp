/*
 * Makes a pipe and an unreadable file in the given folder, then lists them together with a device,
 * the folder itself and a missing file, each paired with the words its refusal must show.
 */
#include "refused_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

std::vector<RefusedFile> makeRefusedFiles(const QString& folder)
{
    const QDir dir(folder);
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString locked = dir.filePath(QStringLiteral("locked.txt"));
    QFile file(locked);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("secret\r\n") == 8);
    file.close();
    // Mode 0 leaves no read right to anyone but root, which is why this entry sets
    // withoutFileRights.
    EXPECT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    return {
        {pipe, "不是普通文件"},     {QStringLiteral("/dev/zero"), "不是普通文件"},
        {folder, "不是普通文件"},   {dir.filePath(QStringLiteral("gone.txt")), "找不到此文件"},
        {locked, "无法读取", true},
    };
}
