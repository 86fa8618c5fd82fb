#pragma once
// The big-file viewer's pages: 60 lines from a top line, built from a cached block of up to 1000 lines
// when the page lies inside it and read straight from the file near a block's end, with the page text
// the viewer has always shown (every line indented by one blank). Lines are found through the file's
// index, so no page reads more than one block. The reads are made on the viewer's reading thread; a
// page being built stops when its cancel flag turns true.

#include "reader/big_file_index.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace reader
{

class BigFilePages
{
  public:
    static constexpr qint64 kPageLines = 60;
    static constexpr qint64 kBlockLines = 1000;

    enum class Caret { Start, LastLine };
    struct Page {
        QString text;
        /// Start: before the first line's text (after its indent); LastLine: before the last line's text,
        /// so that the page shows the file's last lines, from their start.
        Caret caret = Caret::Start;
    };

    /// Shows the file described by index from now on; the block cache starts empty.
    void setIndex(BigFileIndex index);
    const BigFileIndex& index() const { return index_; }
    bool hasFile() const { return index_.file != nullptr; }
    qint64 lineCount() const { return index_.lineCount; }

    /// The page for a top line (0 and 1 both start at line 1); nullopt when the page keeps its text
    /// (no file, a page near the end that would run past the file, a read that failed or was cancelled).
    std::optional<Page> pageAt(qint64 top, const std::atomic<bool>* cancel = nullptr);

    /// Lines first to last as the direct read gives them: slots 1.. of 1001 joined with one blank, each
    /// line followed by CR LF except the last. nullopt when the file cannot be read.
    std::optional<QString> readLineRange(qint64 first, qint64 last,
                                         const std::atomic<bool>* cancel = nullptr) const;
    /// Line n with its CR LF, from the block cache (loading n's block when it is not the cached one).
    std::optional<QString> cachedLine(qint64 n, const std::atomic<bool>* cancel = nullptr);
    /// The number of the block in the cache, or -1 when none is.
    qint64 loadedBlock() const { return cacheFresh_ ? loadedBlock_ : -1; }
    /// How many blocks have been read from the file since the file was set.
    int blockReads() const { return blockReads_; }

    /// Where the arrows, the wheel and the jump box move the top; nullopt leaves it.
    static std::optional<qint64> upTarget(qint64 top, qint64 lineCount);
    static std::optional<qint64> downTarget(qint64 top, qint64 lineCount);
    /// angleDelta > 0 is a notch away from the user (one line up).
    static qint64 wheelTarget(qint64 top, int angleDelta);
    static std::optional<qint64> jumpTarget(const QString& text, qint64 lineCount);

  private:
    bool loadBlock(qint64 block, const std::atomic<bool>* cancel);

    BigFileIndex index_;
    QStringList blockCache_; // slot k - 1 holds the block's slot k
    qint64 loadedBlock_ = 0;
    bool cacheFresh_ = false;
    int blockReads_ = 0;
};

/// The text of the test file "30000行.txt": the lines " 1" to " 30000" and an empty last line.
QString bigFileTestText();

} // namespace reader
