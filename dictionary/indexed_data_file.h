#pragma once
// The lookups answer the hover of every word on the page, so each data file is read once into an
// index in memory and read again only when the file changes on disk (a new size or modification
// time). A lookup then costs a hash probe instead of a pass over the file.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace lookup {

/// What tells one version of a file from the next.
struct FileStamp {
    qint64 size = 0;
    QDateTime modified;
    bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file at path; nullopt when there is no readable file there.
std::optional<FileStamp> fileStampOf(const QString& path);

/// The file's lines (code page 936, CR LF or LF); nullopt when it cannot be read or is too large
/// to be one of the program's data files.
std::optional<QStringList> readDataFileLines(const QString& path);

/// Indexes of data files by path. Index is built from the file's lines: Index(QStringList).
template <class Index>
class IndexedDataFiles {
public:
    /// The index of the file at path as it stands on disk now; nullptr when it cannot be read.
    /// The pointer stays valid until the next call.
    const Index* at(const QString& path)
    {
        const std::optional<FileStamp> stamp = fileStampOf(path);
        if (!stamp) {
            m_loaded.erase(path);
            return nullptr;
        }
        Loaded& loaded = m_loaded[path];
        if (!loaded.index || loaded.stamp != *stamp) {
            loaded.index.reset();
            std::optional<QStringList> lines = readDataFileLines(path);
            if (!lines) {
                m_loaded.erase(path);
                return nullptr;
            }
            loaded.stamp = *stamp;
            loaded.index = std::make_unique<const Index>(std::move(*lines));
        }
        return loaded.index.get();
    }

private:
    struct Loaded {
        FileStamp stamp;
        std::unique_ptr<const Index> index;
    };
    std::map<QString, Loaded> m_loaded;
};

} // namespace lookup
