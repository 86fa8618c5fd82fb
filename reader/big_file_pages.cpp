#include "reader/big_file_pages.h"

#include "platform/cp936.h"
#include "platform/number_text.h"

#include <cmath>

namespace reader
{

namespace
{

const QString kLineEnd = QStringLiteral("\r\n");

/// The page text the viewer has always built: the slots after the empty slot 0, each preceded by a blank.
QString joinSlots(const QStringList& slotTextsFromOne, qsizetype slotCount)
{
    QString text;
    for (qsizetype k = 1; k < slotCount; ++k) {
        text += u' ';
        if (k - 1 < slotTextsFromOne.size())
            text += slotTextsFromOne[k - 1];
    }
    return text;
}

} // namespace

void BigFilePages::setIndex(BigFileIndex index)
{
    index_ = std::move(index);
    blockCache_.clear();
    cacheFresh_ = false;
    loadedBlock_ = 0;
    blockReads_ = 0;
}

std::optional<BigFilePages::Page> BigFilePages::pageAt(qint64 top, const std::atomic<bool>* cancel)
{
    const qint64 count = lineCount();
    if (!hasFile() || top < 0 || top > count)
        return std::nullopt;
    if (top == count) {
        // The thumb at the bottom: the file's last lines, read straight, shown from the last line's start.
        if (count == 0)
            return std::nullopt;
        const std::optional<QString> text =
            readLineRange(std::max<qint64>(1, count - kPageLines), count, cancel);
        if (!text)
            return std::nullopt;
        return Page{*text, Caret::LastLine};
    }
    if (top == 0) {
        const std::optional<QString> text = readLineRange(1, kPageLines, cancel);
        if (!text)
            return std::nullopt;
        return Page{*text, Caret::Start};
    }
    // A page that would run past the cached block is read straight from the file, one line longer.
    const qint64 block = top / kBlockLines;
    const bool nearBlockEnd = block >= 1 ? top - kBlockLines * block + 1 >= 940 : top >= 940;
    if (nearBlockEnd) {
        if (top + kPageLines > count)
            return std::nullopt;
        const std::optional<QString> text = readLineRange(top, top + kPageLines, cancel);
        if (!text)
            return std::nullopt;
        return Page{*text, Caret::Start};
    }
    QStringList slotTexts;
    for (qint64 c = 1; c <= kPageLines; ++c) {
        const qint64 n = top + c - 1;
        QString line;
        if (n <= count) {
            const std::optional<QString> cached = cachedLine(n, cancel);
            if (!cached)
                return std::nullopt;
            line = *cached;
        }
        slotTexts.append(line);
    }
    return Page{joinSlots(slotTexts, kPageLines + 1), Caret::Start};
}

std::optional<QString> BigFilePages::readLineRange(qint64 first, qint64 last,
                                                   const std::atomic<bool>* cancel) const
{
    // The direct read holds at most 1000 lines, as its buffer always did.
    const std::optional<QList<QByteArray>> lines =
        readIndexedLines(index_, first, std::min(last, first + kBlockLines - 1), cancel);
    if (!lines)
        return std::nullopt;
    QStringList slotTexts;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        QString line = platform::decodeCp936(lines->at(i));
        if (first + i != last)
            line += kLineEnd;
        slotTexts.append(line);
    }
    return joinSlots(slotTexts, kBlockLines + 1);
}

std::optional<QString> BigFilePages::cachedLine(qint64 n, const std::atomic<bool>* cancel)
{
    const qint64 block = n / kBlockLines;
    if (!loadBlock(block, cancel))
        return std::nullopt;
    const qint64 slot = block >= 1 ? n - kBlockLines * block + 1 : n;
    return slot >= 1 && slot <= blockCache_.size() ? blockCache_[slot - 1] : QString();
}

bool BigFilePages::loadBlock(qint64 block, const std::atomic<bool>* cancel)
{
    if (cacheFresh_ && loadedBlock_ == block)
        return true;
    // Block 0 holds lines 1 to 999 in slots 1 to 999; block b holds lines 1000b to 1000b + 999.
    const qint64 first = block >= 1 ? kBlockLines * block : 1;
    const std::optional<QList<QByteArray>> lines =
        readIndexedLines(index_, first, kBlockLines * block + kBlockLines - 1, cancel);
    if (!lines)
        return false;
    blockCache_.clear();
    for (const QByteArray& line : *lines)
        blockCache_.append(platform::decodeCp936(line) + kLineEnd);
    loadedBlock_ = block;
    cacheFresh_ = true;
    ++blockReads_;
    return true;
}

std::optional<qint64> BigFilePages::upTarget(qint64 top, qint64 lineCount)
{
    if (top <= 0)
        return std::nullopt;
    // Near the end the top first goes back to the last full page; the bar ignores a negative value.
    qint64 target = top;
    if (target >= lineCount - kPageLines && lineCount - kPageLines >= 0)
        target = lineCount - kPageLines;
    if (target - 1 >= 0)
        return target - 1;
    return target != top ? std::optional<qint64>(target) : std::nullopt;
}

std::optional<qint64> BigFilePages::downTarget(qint64 top, qint64 lineCount)
{
    if (lineCount > top + 1)
        return top + 1;
    return std::nullopt;
}

qint64 BigFilePages::wheelTarget(qint64 top, int angleDelta)
{
    const int step = angleDelta < 0 ? -1 : 1;
    return top - step;
}

std::optional<qint64> BigFilePages::jumpTarget(const QString& text, qint64 lineCount)
{
    if (text.contains(u'.'))
        return std::nullopt;
    const double value = std::round(platform::numericValue(text));
    if (value > 0 && value < double(lineCount))
        return qint64(value);
    return std::nullopt;
}

QString bigFileTestText()
{
    QStringList slotTexts;
    for (int k = 1; k <= 30000; ++k)
        slotTexts.append(platform::plainNumberText(k) + kLineEnd);
    return joinSlots(slotTexts, 30001) + kLineEnd;
}

} // namespace reader
