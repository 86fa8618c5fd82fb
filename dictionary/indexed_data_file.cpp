#include "dictionary/indexed_data_file.h"

#include "platform/cp936.h"

#include <QFileInfo>

namespace lookup {

namespace {
// The shipped data files are a few megabytes; a file far beyond that is no data file of ours, and
// reading it whole would only exhaust memory.
constexpr qint64 kLargestDataFile = 256LL * 1024 * 1024;
} // namespace

std::optional<FileStamp> fileStampOf(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable())
        return std::nullopt;
    return FileStamp{info.size(), info.lastModified()};
}

std::optional<QStringList> readDataFileLines(const QString& path)
{
    if (QFileInfo(path).size() > kLargestDataFile)
        return std::nullopt;
    return platform::readCp936Lines(path);
}

} // namespace lookup
