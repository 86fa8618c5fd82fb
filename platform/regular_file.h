#pragma once
// Reading files that come from outside the program (a learner's library, a shared folder, a file chosen
// in a dialog) without trusting what they are: a named pipe must not freeze a thread, a device such as
// /dev/zero must not be read until memory runs out, and a link must not lead out of the folder it was
// found in. Every such file is opened once, checked on what was opened, and read from that one opening,
// so a name that is changed meanwhile (a link turned to point elsewhere) changes nothing.

#include <QByteArray>
#include <QString>

#include <limits>

#include <sys/types.h>

namespace platform
{

/// The ceiling of a reader that takes a regular file of any size, reading it piece by piece.
inline constexpr qint64 kNoSizeCeiling = std::numeric_limits<qint64>::max();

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

/// A regular file opened for reading. The opening never waits (a named pipe is refused at once instead
/// of waiting for a writer), and the checks are made on the opened file itself: a regular file, links
/// followed, of at most a ceiling's size, lying inside a folder where one is named (its real path, as
/// the system opened it). Reads take an offset and leave the opening's position alone, so threads may
/// share one opening.
class RegularFile
{
  public:
    /// Nothing opened (refused as Missing).
    RegularFile() = default;
    /// Opens the file at `path` (links followed) when it is a regular file of at most `maxBytes` bytes
    /// and, when `folder` is not empty, lies inside that folder with every link resolved (the folder
    /// itself counts as outside).
    RegularFile(const QString& path, qint64 maxBytes, const QString& folder = {});
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    FileRefusal refusal() const { return m_refusal; }
    explicit operator bool() const { return m_refusal == FileRefusal::None; }
    /// The largest size the file is read at.
    qint64 maxBytes() const { return m_maxBytes; }
    /// The file's size when it was opened.
    qint64 size() const { return m_size; }
    /// The opened file's descriptor (-1 when refused), for a library that reads it itself; it stays
    /// this object's to close.
    int descriptor() const { return m_fd; }
    /// Whether `other` is the same file as this one (same device and node), with the same size and time
    /// of last change as this one had when it was opened.
    bool sameUnchangedFile(const RegularFile& other) const;

    /// Up to `count` bytes from `offset` into `into`: the number read, 0 at the end of the file, -1 when
    /// the read fails. A read cut short by a signal is made again.
    qint64 readAt(qint64 offset, char* into, qint64 count) const;
    /// Tells the system that the whole file is about to be read, so that it reads ahead of the reader from
    /// now on: the reader then works on what has come in while the rest is still on its way.
    void adviseWholeRead() const;
    /// Where the first byte the file holds at or after `offset` lies: past a hole of a sparse file, whose
    /// bytes all read as zero, or at the file's end when only a hole follows; `offset` itself when it holds
    /// data or the system cannot tell. Moves the opening's position, which no read here uses.
    qint64 dataFrom(qint64 offset) const;
    /// The whole file; refused as TooLarge when it has grown past the ceiling since it was opened.
    FileBytes readAll() const;
    /// The first `count` bytes of the file (all of it when it is shorter).
    FileBytes readStart(qint64 count) const;

  private:
    int m_fd = -1;
    FileRefusal m_refusal = FileRefusal::Missing;
    qint64 m_maxBytes = 0;
    qint64 m_size = 0;
    dev_t m_device = 0;
    ino_t m_node = 0;
    qint64 m_changedNs = 0;
};

/// RegularFile(path, maxBytes).readAll().
FileBytes readRegularFile(const QString& path, qint64 maxBytes);

/// Why `path` may not be read as a regular file of at most `maxBytes` bytes (links followed), or
/// None. Looks only, for listing a folder; a reader opens a RegularFile, which checks what it opens.
FileRefusal regularFileRefusal(const QString& path, qint64 maxBytes);

/// The canonical path of `path` (links resolved) when it lies inside `folder` (links resolved too),
/// else empty. The folder itself counts as outside. Looks only, as regularFileRefusal() does.
QString canonicalPathInside(const QString& path, const QString& folder);

/// regularFileRefusal(), and OutsideFolder when the file, links resolved, leaves `folder`. Looks only.
FileRefusal containedFileRefusal(const QString& path, const QString& folder, qint64 maxBytes);

} // namespace platform
