#pragma once
#include <QString>
#include <vector>

/// A file a window must refuse to open, and words its message must hold; withoutFileRights: open it without
/// root's right to read any file (WithoutFileRights), as it is made unreadable by its mode alone.
struct RefusedFile {
    QString path;
    const char* told;
    bool withoutFileRights = false;
};

/// Every reason a chosen file is refused: a named pipe, a device and a folder are no files, a file may be
/// missing, or not be readable. The pipe and the unreadable file are made in `folder`; a failure to make them
/// fails the test.
std::vector<RefusedFile> makeRefusedFiles(const QString& folder);
