#pragma once
// The lookups answer the hover of every word on the page, so each data file is read once into an
// index in memory and read again only when the file changes on disk (a new size or modification
// time). A lookup then costs a hash probe instead of a pass over the file.

#include "dictionary/data_file_lines.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace dictionary
{

/// What tells one version of a file from the next.
struct FileStamp {
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file at path; nullopt when there is no readable file there.
std::optional<FileStamp> fileStampOf(const QString& path);

/// How long a file's stamp is trusted before a lookup asks the file system again. Pointing at words asks for
/// a lookup on every pointer move; a data file changes seldom, so once a second is soon enough to see a new
/// one.
inline std::chrono::milliseconds dataFileRecheckInterval{1000};

/// Indexes of data files by path. Index is built from the file's lines: Index(DataFileLines). Safe to use
/// from several threads: the start-up builds the indexes on a worker while the windows may already look
/// things up, and a lookup that arrives while its index is being built waits for it.
template <class Index> class IndexedDataFiles
{
  public:
    /// The index of the file at path as it stood on disk at most dataFileRecheckInterval ago; nullptr when it
    /// cannot be read.
    std::shared_ptr<const Index> at(const QString& path)
    {
        const std::lock_guard lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        Loaded& loaded = m_loaded[path];
        if (loaded.checkedAt && now - *loaded.checkedAt < dataFileRecheckInterval)
            return loaded.index;
        loaded.checkedAt = now;
        const std::optional<FileStamp> stamp = fileStampOf(path);
        if (!stamp) {
            loaded.index.reset();
            return nullptr;
        }
        if (!loaded.index || loaded.stamp != *stamp) {
            loaded.index.reset();
            std::optional<DataFileLines> lines = readDataFile(path);
            if (!lines)
                return nullptr;
            loaded.stamp = *stamp;
            loaded.index = std::make_shared<const Index>(std::move(*lines));
        }
        return loaded.index;
    }

  private:
    struct Loaded {
        std::optional<std::chrono::steady_clock::time_point> checkedAt;
        FileStamp stamp;
        std::shared_ptr<const Index> index;
    };
    std::mutex m_mutex;
    std::map<QString, Loaded> m_loaded;
};

} // namespace dictionary
