#pragma once
// What the reader takes from the library folder. A library can come from a download, an unpacked
// archive or a shared folder, so nothing in it is trusted: only regular files whose links stay inside
// the library are listed and opened, and only up to a size the reader can show.

#include "platform/regular_file.h"

#include <QFileInfo>
#include <QString>

namespace reader
{

/// The largest document the reader opens as a page.
inline constexpr qint64 kDocumentSizeCeiling = qint64(64) * 1024 * 1024;
/// The largest picture the side window shows.
inline constexpr qint64 kPictureSizeCeiling = qint64(32) * 1024 * 1024;
/// Programs are started, never read: no ceiling.
using platform::kNoSizeCeiling;

/// Why the file at `path` may not be opened from the library: it must be a regular file of at most
/// `maxBytes` bytes and lie inside the library folder, links resolved. None when it may. Looks only,
/// for a program that is started rather than read.
platform::FileRefusal libraryFileRefusal(const QString& path, qint64 maxBytes);

/// The bytes of the file at `path` when it may be opened from the library (as libraryFileRefusal() says,
/// but checked on the opened file itself), else why not.
platform::FileBytes readLibraryFile(const QString& path, qint64 maxBytes);

/// What the book tree makes of a folder entry.
enum class LibraryEntry { Unlisted, File, Folder };

/// A regular file or a folder that stays inside the library (whose canonical path is
/// `canonicalLibrary`) once its links are resolved, and whose name a tree path can carry (no
/// backslash); anything else is not listed.
LibraryEntry libraryEntryKind(const QFileInfo& entry, const QString& canonicalLibrary);

} // namespace reader
