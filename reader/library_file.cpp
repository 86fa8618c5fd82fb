#include "reader/library_file.h"

#include "reader/library_paths.h"

namespace reader
{

platform::FileRefusal libraryFileRefusal(const QString& path, qint64 maxBytes)
{
    return platform::containedFileRefusal(path, libraryFolder(), maxBytes);
}

platform::FileBytes readLibraryFile(const QString& path, qint64 maxBytes)
{
    return platform::RegularFile(path, maxBytes, libraryFolder()).readAll();
}

LibraryEntry libraryEntryKind(const QFileInfo& entry, const QString& canonicalLibrary)
{
    // A tree path joins names with backslashes, so a name holding one would name another path.
    if (entry.fileName().contains(u'\\'))
        return LibraryEntry::Unlisted;
    const QString path = entry.absoluteFilePath();
    if (platform::canonicalPathInside(path, canonicalLibrary).isEmpty())
        return LibraryEntry::Unlisted;
    const platform::FileRefusal refusal = platform::regularFileRefusal(path, kNoSizeCeiling);
    if (refusal == platform::FileRefusal::None)
        return LibraryEntry::File;
    // A folder is the one other kind that stays (links followed); pipes, devices and sockets go.
    if (refusal == platform::FileRefusal::NotRegularFile && QFileInfo(path).isDir())
        return LibraryEntry::Folder;
    return LibraryEntry::Unlisted;
}

} // namespace reader
