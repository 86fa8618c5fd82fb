#pragma once
// Where the lines of a very large text file begin: a mark every 1000 lines, and one at the first line that
// begins a megabyte or more past the mark before, built in one pass. Any line is then reached by one seek
// and at most 999 skipped lines of at most about a megabyte in all, however long the file's lines are:
// a file of one line of gigabytes is read a piece at a time and only as far as a page shows.

#include "platform/regular_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace reader
{

/// Lines are numbered from 1. A line ends at LF, at CR LF or at a CR alone (the line end is no part of
/// the line), and a last line without a line end still counts.
struct BigFileIndex {
    static constexpr qint64 kLinesPerMark = 1000;
    static constexpr qint64 kBytesPerMark = qint64(1) << 20;

    /// Where a line begins.
    struct Mark {
        qint64 line = 1;
        qint64 offset = 0;
    };

    /// The file as it was opened for the index; its lines are read from this same opening.
    std::shared_ptr<const platform::RegularFile> file;
    qint64 size = 0;
    qint64 lineCount = 0;
    /// In order of line and offset; the first marks line 1 at offset 0.
    std::vector<Mark> marks;

    /// The position of the last mark at or before `line` in marks.
    std::size_t markBefore(qint64 line) const;
};

/// Reads the opened file once and indexes it; nullopt when it cannot be read or cancel turned true.
std::optional<BigFileIndex> indexBigFile(std::shared_ptr<const platform::RegularFile> file,
                                         const std::atomic<bool>* cancel = nullptr);
/// indexBigFile() of the file at path, opened as any outside file is (a regular file of any size).
std::optional<BigFileIndex> indexBigFile(const QString& path, const std::atomic<bool>* cancel = nullptr);

/// A line longer than this is cut when it is read for showing: one huge line cannot fill the memory, and the
/// page's box lays out and draws a page of such lines in a few milliseconds, where a page of lines of 64 KiB
/// held the window some 200 ms every time it was drawn.
constexpr qsizetype kMaxShownLineBytes = 4 * 1024;

/// Lines first to last (both from 1, clipped to the file), as raw bytes without their line ends, each cut
/// to kMaxShownLineBytes, read from the mark before first in pieces of at most 64 KiB. nullopt when the
/// file cannot be read or cancel turned true.
std::optional<QList<QByteArray>> readIndexedLines(const BigFileIndex& index, qint64 first, qint64 last,
                                                  const std::atomic<bool>* cancel = nullptr);

} // namespace reader
