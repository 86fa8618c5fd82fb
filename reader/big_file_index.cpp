#include "reader/big_file_index.h"

#include "reader/line_ends.h"

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace reader
{

namespace
{

constexpr qint64 kChunkBytes = 4 * 1024 * 1024;
constexpr qint64 kPieceBytes = 64 * 1024;

bool cancelled(const std::atomic<bool>* cancel)
{
    return cancel && cancel->load(std::memory_order_relaxed);
}

#if defined(__SSE2__)
/// One bit for each of the 64 bytes at p that equals c.
quint64 bytesEqual(const char* p, char c)
{
    const __m128i wanted = _mm_set1_epi8(c);
    quint64 mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * part));
        mask |= quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)))) << (16 * part);
    }
    return mask;
}
#endif

/// Counts the line ends of the file a chunk at a time and marks where lines begin. Lines are counted 64
/// bytes at a time; only a group that completes a mark is looked at byte by byte. A CR ends a line unless
/// an LF follows it; a CR at a chunk's end waits for the next chunk's first byte.
class LineCounter
{
  public:
    explicit LineCounter(std::vector<BigFileIndex::Mark>& marks) : marks_(marks) {}

    void feed(const char* data, qint64 length, qint64 chunkOffset)
    {
        qint64 i = 0;
        if (pendingCr_ && length > 0) {
            pendingCr_ = false;
            if (data[0] != '\n')
                lineEnd(chunkOffset);
        }
#if defined(__SSE2__)
        // Each group needs the byte after it, to tell a CR alone from the CR of a CR LF.
        for (; i + 64 < length; i += 64) {
            const char* p = data + i;
            const quint64 feeds = bytesEqual(p, '\n');
            const quint64 returns = bytesEqual(p, '\r');
            const quint64 feedAfter = (feeds >> 1) | (quint64(p[64] == '\n') << 63);
            const quint64 ends = feeds | (returns & ~feedAfter);
            const int found = __builtin_popcountll(ends);
            if (ends_ + found < nextLineMark_ && chunkOffset + i + 64 < nextByteMark_) {
                ends_ += found;
                continue;
            }
            for (quint64 bits = ends; bits; bits &= bits - 1)
                lineEnd(chunkOffset + i + __builtin_ctzll(bits) + 1);
        }
#endif
        for (; i < length; ++i) {
            if (data[i] == '\n') {
                lineEnd(chunkOffset + i + 1);
            } else if (data[i] == '\r') {
                if (i + 1 == length)
                    pendingCr_ = true;
                else if (data[i + 1] != '\n')
                    lineEnd(chunkOffset + i + 1);
            }
        }
    }

    /// Zero bytes from offset on, as a hole of a sparse file reads: no line ends in them, but the CR before
    /// them ends its line.
    void feedZeros(qint64 offset)
    {
        if (pendingCr_)
            lineEnd(offset);
        pendingCr_ = false;
    }

    /// The file ended at size: a CR it ended with ends its last line.
    void finish(qint64 size)
    {
        if (pendingCr_)
            lineEnd(size);
        pendingCr_ = false;
    }

    qint64 ends() const
    {
        return ends_;
    }

  private:
    void lineEnd(qint64 nextLineStart)
    {
        ++ends_;
        if (ends_ == nextLineMark_ || nextLineStart >= nextByteMark_) {
            marks_.push_back({ends_ + 1, nextLineStart});
            nextLineMark_ = ends_ + BigFileIndex::kLinesPerMark;
            nextByteMark_ = nextLineStart + BigFileIndex::kBytesPerMark;
        }
    }

    std::vector<BigFileIndex::Mark>& marks_;
    qint64 ends_ = 0;
    qint64 nextLineMark_ = BigFileIndex::kLinesPerMark;
    qint64 nextByteMark_ = BigFileIndex::kBytesPerMark;
    bool pendingCr_ = false;
};

/// The file's bytes from a position on, one piece at a time.
class PieceReader
{
  public:
    explicit PieceReader(const platform::RegularFile& file) : file_(file), piece_(new char[kPieceBytes]) {}

    /// The byte at offset and the bytes after it in the piece that holds it: their number, 0 at the end of
    /// the file, -1 when the read fails.
    qint64 at(qint64 offset, const char** bytes)
    {
        if (offset < start_ || offset >= start_ + filled_) {
            const qint64 got = file_.readAt(offset, piece_.get(), kPieceBytes);
            if (got < 0)
                return -1;
            start_ = offset;
            filled_ = got;
        }
        *bytes = piece_.get() + (offset - start_);
        return start_ + filled_ - offset;
    }

  private:
    const platform::RegularFile& file_;
    std::unique_ptr<char[]> piece_;
    qint64 start_ = 0;
    qint64 filled_ = 0;
};

} // namespace

std::size_t BigFileIndex::markBefore(qint64 line) const
{
    const auto after = std::upper_bound(marks.begin(), marks.end(), line,
                                        [](qint64 wanted, const Mark& mark) { return wanted < mark.line; });
    return std::size_t(std::max<std::ptrdiff_t>(after - marks.begin() - 1, 0));
}

std::optional<BigFileIndex> indexBigFile(std::shared_ptr<const platform::RegularFile> file,
                                         const std::atomic<bool>* cancel)
{
    if (!file || !*file)
        return std::nullopt;
    BigFileIndex index;
    index.file = file;
    index.marks.push_back({1, 0});

    const auto buffer = std::make_unique<char[]>(kChunkBytes);
    LineCounter counter(index.marks);
    qint64 offset = 0;
    char lastByte = '\n';
    for (;;) {
        if (cancelled(cancel))
            return std::nullopt;
        // A hole of a sparse file is passed over unread: a file of gigabytes of them is counted at once.
        if (const qint64 data = file->dataFrom(offset); data > offset) {
            counter.feedZeros(offset);
            lastByte = 0;
            offset = data;
        }
        const qint64 got = file->readAt(offset, buffer.get(), kChunkBytes);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        counter.feed(buffer.get(), got, offset);
        lastByte = buffer[got - 1];
        offset += got;
    }
    counter.finish(offset);
    index.size = offset;
    index.lineCount = counter.ends() + (lastByte != '\n' && lastByte != '\r' ? 1 : 0);
    // A file that ends with a marked line's end has no line at that mark.
    if (index.marks.size() > 1 && index.marks.back().offset >= index.size)
        index.marks.pop_back();
    return index;
}

std::optional<BigFileIndex> indexBigFile(const QString& path, const std::atomic<bool>* cancel)
{
    return indexBigFile(std::make_shared<const platform::RegularFile>(path, platform::kNoSizeCeiling),
                        cancel);
}

std::optional<QList<QByteArray>> readIndexedLines(const BigFileIndex& index, qint64 first, qint64 last,
                                                  const std::atomic<bool>* cancel)
{
    QList<QByteArray> lines;
    first = std::max<qint64>(first, 1);
    last = std::min(last, index.lineCount);
    if (first > last || !index.file)
        return lines;
    std::size_t mark = index.markBefore(first);
    qint64 lineNumber = index.marks[mark].line;
    qint64 at = index.marks[mark].offset;
    PieceReader reader(*index.file);
    while (lineNumber <= last) {
        const bool shown = lineNumber >= first;
        QByteArray line;
        bool cut = false;
        qint64 next = -1; // where the line after this one begins
        while (next < 0) {
            if (cancelled(cancel))
                return std::nullopt;
            const char* bytes = nullptr;
            const qint64 held = reader.at(at, &bytes);
            if (held < 0)
                return std::nullopt;
            if (held == 0) {
                next = at; // the last line, without a line end
                break;
            }
            const char* const end = bytes + held;
            const char* const stop = firstLineEnd(bytes, end);
            if (shown && !cut) {
                const qsizetype take = std::min<qsizetype>(stop - bytes, kMaxShownLineBytes - line.size());
                line.append(bytes, take);
                cut = take < stop - bytes;
            }
            at += stop - bytes;
            if (cut && lineNumber == last) {
                // Nothing after this line is wanted, so where it ends need not be found: the last line of
                // a file without a line feed may run on for gigabytes.
                break;
            }
            if (stop < end) {
                // A CR followed by an LF ends the line with both.
                const char* after = nullptr;
                const bool crLf = *stop == '\r' && reader.at(at + 1, &after) > 0 && *after == '\n';
                next = at + (crLf ? 2 : 1);
            } else if ((cut || !shown) && mark + 1 < index.marks.size() &&
                       index.marks[mark + 1].line == lineNumber + 1) {
                // The rest of a line nothing more of is wanted: the next mark is where the next line begins.
                next = index.marks[mark + 1].offset;
            }
        }
        if (shown)
            lines.append(line);
        at = next;
        ++lineNumber;
        while (mark + 1 < index.marks.size() && index.marks[mark + 1].line <= lineNumber)
            ++mark;
    }
    return lines;
}

} // namespace reader
