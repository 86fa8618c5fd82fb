// The big-file viewer over any file: the index counts the lines a plain split finds, any range of lines
// reads back as those lines, and the pages and the block cache show them decoded, whatever the top line.
#include "fuzz/fuzz_file.h"
#include "platform/cp936.h"
#include "reader/big_file_pages.h"

#include <cstdlib>

namespace
{

// The file's lines, each ended by LF, CR LF or a CR alone; a last line without a line end still counts.
QList<QByteArray> plainLines(QByteArrayView bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        lines.append(bytes.sliced(start, i - start).toByteArray());
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start).toByteArray());
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzFolder folder;
    if (size == 0)
        return 0;
    // The first byte picks the lines read; the rest is the file.
    const int number = data[0];
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QList<QByteArray> lines = plainLines(bytes);
    const qint64 count = lines.size();

    std::optional<reader::BigFileIndex> index =
        reader::indexBigFile(folder.write(QStringLiteral("big.txt"), bytes));
    if (!index || index->lineCount != count || index->size != bytes.size() || index->marks.empty())
        std::abort();
    for (const reader::BigFileIndex::Mark& mark : index->marks) {
        if (mark.line < 1 || mark.line > count + 1 || mark.offset > bytes.size())
            std::abort();
    }

    // A range anywhere, reaching past either end of the file at times.
    const qint64 first = qint64(number) * 37 % (count + 3) - 1;
    const qint64 last = first + number % 70;
    const std::optional<QList<QByteArray>> range = reader::readIndexedLines(*index, first, last);
    const qint64 from = std::max<qint64>(first, 1);
    if (!range || *range != lines.mid(from - 1, std::max<qint64>(std::min(last, count) - from + 1, 0)))
        std::abort();

    reader::BigFilePages pages;
    pages.setIndex(std::move(*index));
    for (qint64 n = 1; n <= count; ++n) {
        const std::optional<QString> line = pages.cachedLine(n);
        if (!line || *line != platform::decodeCp936(lines[n - 1]) + QStringLiteral("\r\n"))
            std::abort();
    }
    for (const qint64 top : {qint64(0), qint64(1), first, count - reader::BigFilePages::kPageLines, count}) {
        const std::optional<reader::BigFilePages::Page> page = pages.pageAt(top);
        // A page from a top line shows that line first, behind its blank.
        if (page && top >= 1 && top < count &&
            !page->text.startsWith(u' ' + platform::decodeCp936(lines[top - 1])))
            std::abort();
    }
    return 0;
}
