/*
 * Builds a file's FileStamp (size and modification time); a new stamp makes IndexedDataFiles
 * rebuild its index.
 */
#include "dictionary/indexed_data_file.h"

#include <QFileInfo>

namespace dictionary
{

std::optional<FileStamp> fileStampOf(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified()};
}

} // namespace dictionary
