#include "reader/big_file_index.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace reader {

namespace {

constexpr qint64 kChunkBytes = 4 * 1024 * 1024;

/// Counts the line feeds of one chunk and notes where every 1000th line ends. Lines are counted 64 bytes
/// at a time; only a group that completes a mark is looked at byte by byte.
class LineCounter {
public:
    explicit LineCounter(std::vector<qint64>& marks) : marks_(marks) {}

    void feed(const char* data, qint64 length, qint64 chunkOffset)
    {
        qint64 i = 0;
#if defined(__SSE2__)
        const __m128i feed = _mm_set1_epi8('\n');
        for (; i + 64 <= length; i += 64) {
            const char* p = data + i;
            const quint64 mask =
                quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128((const __m128i*)p), feed))))
                | quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128((const __m128i*)(p + 16)), feed)))) << 16
                | quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128((const __m128i*)(p + 32)), feed)))) << 32
                | quint64(quint32(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128((const __m128i*)(p + 48)), feed)))) << 48;
            const int found = __builtin_popcountll(mask);
            if (feeds_ + found < nextMark_) {
                feeds_ += found;
                continue;
            }
            for (quint64 bits = mask; bits; bits &= bits - 1)
                countFeed(chunkOffset + i + __builtin_ctzll(bits) + 1);
        }
#endif
        for (; i < length; ++i) {
            if (data[i] == '\n')
                countFeed(chunkOffset + i + 1);
        }
    }

    qint64 feeds() const { return feeds_; }

private:
    void countFeed(qint64 nextLineOffset)
    {
        if (++feeds_ == nextMark_) {
            marks_.push_back(nextLineOffset);
            nextMark_ += BigFileIndex::kLinesPerMark;
        }
    }

    std::vector<qint64>& marks_;
    qint64 feeds_ = 0;
    qint64 nextMark_ = BigFileIndex::kLinesPerMark;
};

QByteArray withoutCarriageReturn(QByteArray line)
{
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

bool BigFileIndex::stillDescribes(const QString& otherPath) const
{
    const QFileInfo info(otherPath);
    return otherPath == path && info.exists() && info.size() == size && info.lastModified() == modified;
}

std::optional<BigFileIndex> indexBigFile(const QString& path, const std::atomic<bool>* cancel)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    BigFileIndex index;
    index.path = path;
    const QFileInfo info(path);
    index.modified = info.lastModified();
    index.marks.push_back(0);

    const auto buffer = std::make_unique<char[]>(kChunkBytes);
    LineCounter counter(index.marks);
    qint64 offset = 0;
    char lastByte = '\n';
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt;
        const qint64 got = file.read(buffer.get(), kChunkBytes);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        counter.feed(buffer.get(), got, offset);
        lastByte = buffer[got - 1];
        offset += got;
    }
    index.size = offset;
    index.lineCount = counter.feeds() + (lastByte != '\n' ? 1 : 0);
    // A file that ends with its 1000th line's feed has no line at the last mark.
    if (index.marks.size() > 1 && index.marks.back() >= index.size)
        index.marks.pop_back();
    return index;
}

std::optional<QList<QByteArray>> readIndexedLines(const BigFileIndex& index, qint64 first, qint64 last)
{
    QList<QByteArray> lines;
    first = std::max<qint64>(first, 1);
    last = std::min(last, index.lineCount);
    if (first > last)
        return lines;
    const qint64 mark = std::min<qint64>((first - 1) / BigFileIndex::kLinesPerMark, qint64(index.marks.size()) - 1);
    QFile file(index.path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(index.marks[size_t(mark)]))
        return std::nullopt;

    qint64 lineNumber = mark * BigFileIndex::kLinesPerMark + 1;
    QByteArray line;
    bool cut = false; // the rest of an over-long line is passed over
    char chunk[64 * 1024];
    while (lineNumber <= last) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            return std::nullopt;
        if (got == 0) {
            if (lineNumber >= first && (!line.isEmpty() || cut))
                lines.append(withoutCarriageReturn(line));
            break;
        }
        const char* p = chunk;
        const char* end = chunk + got;
        while (p < end && lineNumber <= last) {
            const char* feed = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
            const char* stop = feed ? feed : end;
            if (lineNumber >= first && !cut) {
                const qsizetype room = kMaxShownLineBytes - line.size();
                const qsizetype take = std::min<qsizetype>(stop - p, room);
                line.append(p, take);
                cut = take < stop - p;
            }
            if (!feed)
                break;
            if (lineNumber >= first)
                lines.append(withoutCarriageReturn(line));
            line.clear();
            cut = false;
            ++lineNumber;
            p = feed + 1;
        }
    }
    return lines;
}

} // namespace reader
