#pragma once
// Reading files that come from outside the program (a learner's library, a shared folder) without
// trusting what they are: a named pipe must not freeze the window, a device such as /dev/zero must
// not be read until memory runs out, and a link must not lead out of the folder it was found in.

#include <QByteArray>
#include <QString>

namespace platform {

/// Why a file is not read; None when it is.
enum class FileRefusal {
    None,
    /// Nothing at the path (a dangling link included).
    Missing,
    /// A folder, a named pipe, a device or a socket, links followed.
    NotRegularFile,
    /// The file, links followed, lies outside the folder it must stay in.
    OutsideFolder,
    /// Longer than the reader of that file takes.
    TooLarge,
    /// The system refused to open or read it.
    Unreadable,
};

/// The bytes of a regular file, or why there are none.
struct FileBytes {
    QByteArray bytes;
    FileRefusal refusal = FileRefusal::None;
    explicit operator bool() const { return refusal == FileRefusal::None; }
};

/// Reads the regular file at `path` (links followed), at most `maxBytes` of it. The file is opened
/// without waiting, so a named pipe is refused at once instead of blocking, and nothing but a regular
/// file is read. A file longer than `maxBytes`, or one that grows past it while it is read, is refused.
FileBytes readRegularFile(const QString& path, qint64 maxBytes);

/// readRegularFile(), but only the first `startBytes` bytes of a longer file are read; the file
/// itself must still be regular and of at most `maxBytes`.
FileBytes readRegularFileStart(const QString& path, qint64 maxBytes, qint64 startBytes);

/// Why `path` may not be read as a regular file of at most `maxBytes` bytes (links followed), or
/// None. Looks only; readRegularFile() checks again as it reads.
FileRefusal regularFileRefusal(const QString& path, qint64 maxBytes);

/// The canonical path of `path` (links resolved) when it lies inside `folder` (links resolved too),
/// else empty. The folder itself counts as outside.
QString canonicalPathInside(const QString& path, const QString& folder);

/// regularFileRefusal(), and OutsideFolder when the file, links resolved, leaves `folder`.
FileRefusal containedFileRefusal(const QString& path, const QString& folder, qint64 maxBytes);

} // namespace platform
