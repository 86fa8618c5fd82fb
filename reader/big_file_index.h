#pragma once
// Where the lines of a very large text file begin: one byte offset every 1000 lines, built in one pass,
// so any line is reached by one seek and at most 999 skipped lines, whatever the file's size.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <atomic>
#include <optional>
#include <vector>

namespace reader {

/// Lines are numbered from 1; a line ends at LF (a CR before it is dropped), and a last line without LF
/// still counts.
struct BigFileIndex {
    static constexpr qint64 kLinesPerMark = 1000;

    QString path;
    qint64 size = 0;
    QDateTime modified;
    qint64 lineCount = 0;
    /// marks[k]: the byte offset at which line k * 1000 + 1 starts.
    std::vector<qint64> marks;

    /// Whether the file still has the size and time it had when it was indexed.
    bool stillDescribes(const QString& path) const;
};

/// Reads the file once and indexes it; nullopt when it cannot be read or cancel turned true.
std::optional<BigFileIndex> indexBigFile(const QString& path, const std::atomic<bool>* cancel = nullptr);

/// A line longer than this is cut when it is read for showing, so one huge line cannot fill the memory.
constexpr qsizetype kMaxShownLineBytes = 64 * 1024;

/// Lines first to last (both from 1, clipped to the file), as raw bytes without their line ends, read
/// from the mark before first. nullopt when the file cannot be read.
std::optional<QList<QByteArray>> readIndexedLines(const BigFileIndex& index, qint64 first, qint64 last);

} // namespace reader
