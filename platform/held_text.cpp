/*
 * Keeps a text as blocks of whole LF-ended lines, each indexing its own line starts, with
 * per-block character and line offsets that find any position or line by binary search. The
 * constructor and replace() both turn line ends into LF, cut text with cutIntoBlocks(), then call
 * countFrom() to refresh offsets from the first changed block. A short list of the longest lines,
 * sorted by length, is kept up to date with every edit.
 */
#include "platform/held_text.h"

#include <algorithm>

namespace platform
{

namespace
{

// How many longest lines considerLongest() keeps.
constexpr size_t kLongestKept = 8;
// A block is closed at the first line start once it holds this many lines or characters: small enough that
// an edit's copy of it is quick, large enough that a text of millions of lines has few of them.
constexpr qsizetype kBlockLines = 1024;
constexpr qsizetype kBlockCharacters = 64 * 1024;

// CR LF and lone CRs become LF, in place.
void endLinesWithFeeds(QString& text)
{
    // Text without a CR is left alone, so data() does not make a copy of a shared string.
    if (!text.contains(u'\r'))
        return;
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    const char16_t* const end = begin + text.size();
    char16_t* out = begin;
    for (const char16_t* in = begin; in < end; ++in) {
        if (*in == u'\r') {
            *out++ = u'\n';
            if (in + 1 < end && in[1] == u'\n')
                ++in;
        } else {
            *out++ = *in;
        }
    }
    // Each CR LF pair wrote one unit for two, so the text shrinks: a CR LF b CR c (6 units)
    // becomes a LF b LF c (5).
    text.truncate(out - begin);
}

} // namespace

HeldText::HeldText() : HeldText(QString()) {}

HeldText::HeldText(QString text)
{
    endLinesWithFeeds(text);
    // After the cut, every line is measured through its block and offered to the longest list.
    cutIntoBlocks(text, true, m_blocks);
    countFrom(0);
    for (size_t b = 0; b < m_blocks.size(); ++b) {
        const bool lastBlock = b + 1 == m_blocks.size();
        for (size_t local = 0; local < m_blocks[b].lineStarts.size(); ++local)
            considerLongest(m_blockLines[b] + qsizetype(local),
                            m_blocks[b].lineEnd(local, lastBlock) - m_blocks[b].lineStarts[local]);
    }
}

void HeldText::cutIntoBlocks(const QString& text, bool textEnds, std::vector<Block>& into)
{
    const QStringView all(text);
    Block block{text, 0, 0, {0}};
    for (qsizetype feed = all.indexOf(u'\n'); feed >= 0; feed = all.indexOf(u'\n', feed + 1)) {
        const qsizetype lineStart = feed + 1;
        // A final LF ends the last line when more lines follow the text; at the very end it starts an
        // empty one.
        if (lineStart == all.size() && !textEnds)
            break;
        if (qsizetype(block.lineStarts.size()) >= kBlockLines || lineStart - block.from >= kBlockCharacters) {
            block.length = lineStart - block.from;
            into.push_back(std::move(block));
            block = Block{text, lineStart, 0, {0}};
        } else {
            block.lineStarts.push_back(lineStart - block.from);
        }
    }
    block.length = all.size() - block.from;
    into.push_back(std::move(block));
}

void HeldText::countFrom(size_t from)
{
    m_blockStarts.resize(m_blocks.size());
    m_blockLines.resize(m_blocks.size());
    // Totals resume from the block before `from`, whose offsets are still right, so blocks before
    // an edit are not recounted.
    qsizetype characters = from == 0 ? 0 : m_blockStarts[from - 1] + m_blocks[from - 1].length;
    qsizetype lines =
        from == 0 ? 0 : m_blockLines[from - 1] + qsizetype(m_blocks[from - 1].lineStarts.size());
    for (size_t b = from; b < m_blocks.size(); ++b) {
        m_blockStarts[b] = characters;
        m_blockLines[b] = lines;
        characters += m_blocks[b].length;
        lines += qsizetype(m_blocks[b].lineStarts.size());
    }
    m_length = characters;
    m_lineCount = lines;
}

size_t HeldText::blockAt(qsizetype position) const
{
    // The search skips the first start, which is 0, so block 0 is found for small positions; a
    // position equal to a block's start belongs to that block: starts 0, 100, 250 put 100 in block
    // 1.
    const auto after = std::upper_bound(m_blockStarts.begin() + 1, m_blockStarts.end(), position);
    return size_t(after - m_blockStarts.begin()) - 1;
}

size_t HeldText::blockOfLine(qsizetype line) const
{
    const auto after = std::upper_bound(m_blockLines.begin() + 1, m_blockLines.end(), line);
    return size_t(after - m_blockLines.begin()) - 1;
}

QStringView HeldText::line(qsizetype i) const
{
    const size_t b = blockOfLine(i);
    const Block& block = m_blocks[b];
    const size_t local = size_t(i - m_blockLines[b]);
    const qsizetype start = block.lineStarts[local];
    return block.view().mid(start, block.lineEnd(local, b + 1 == m_blocks.size()) - start);
}

qsizetype HeldText::lineStart(qsizetype i) const
{
    const size_t b = blockOfLine(i);
    return m_blockStarts[b] + m_blocks[b].lineStarts[size_t(i - m_blockLines[b])];
}

qsizetype HeldText::lineAt(qsizetype position) const
{
    position = std::clamp<qsizetype>(position, 0, m_length);
    const size_t b = blockAt(position);
    const std::vector<qsizetype>& starts = m_blocks[b].lineStarts;
    const auto after = std::upper_bound(starts.begin(), starts.end(), position - m_blockStarts[b]);
    return m_blockLines[b] + qsizetype(after - starts.begin()) - 1;
}

QString HeldText::slice(qsizetype start, qsizetype end) const
{
    start = std::clamp<qsizetype>(start, 0, m_length);
    end = std::clamp<qsizetype>(end, start, m_length);
    QString result;
    result.reserve(end - start);
    for (size_t b = blockAt(start); b < m_blocks.size() && m_blockStarts[b] < end; ++b) {
        const qsizetype from = std::max(start, m_blockStarts[b]) - m_blockStarts[b];
        const qsizetype to = std::min(end, m_blockStarts[b] + m_blocks[b].length) - m_blockStarts[b];
        result.append(m_blocks[b].view().mid(from, to - from));
    }
    return result;
}

qsizetype HeldText::replace(qsizetype start, qsizetype end, QStringView text)
{
    start = std::clamp<qsizetype>(start, 0, m_length);
    end = std::clamp<qsizetype>(end, start, m_length);
    QString inserted = text.toString();
    endLinesWithFeeds(inserted);
    const qsizetype firstLine = lineAt(start);
    // Line numbers are taken before the blocks change; removedBreaks is how many line breaks the
    // range spans.
    const qsizetype removedBreaks = lineAt(end) - firstLine;
    const qsizetype addedBreaks = inserted.count(u'\n');

    // The blocks that hold the range's ends are cut again with the new text between them; the blocks
    // between the ends go, and the rest stay as they are.
    const size_t first = blockAt(start);
    const size_t last = blockAt(end);
    const QStringView head = m_blocks[first].view().left(start - m_blockStarts[first]);
    const QStringView tail = m_blocks[last].view().mid(end - m_blockStarts[last]);
    QString changed;
    changed.reserve(head.size() + inserted.size() + tail.size());
    // head and tail are views into the old blocks, so they are copied into `changed` before the
    // erase below removes those blocks.
    changed.append(head).append(inserted).append(tail);
    std::vector<Block> made;
    // Only a tail from the last block may have a final LF start an empty line; elsewhere that LF
    // ends the tail's last line, as in the old block.
    cutIntoBlocks(changed, last + 1 == m_blocks.size(), made);
    m_blocks.erase(m_blocks.begin() + qsizetype(first), m_blocks.begin() + qsizetype(last) + 1);
    m_blocks.insert(m_blocks.begin() + qsizetype(first), std::make_move_iterator(made.begin()),
                    std::make_move_iterator(made.end()));
    countFrom(first);

    // The changed lines leave the longest and come back by their new lengths; the lines after them move.
    std::vector<qsizetype> keptLines;
    std::vector<qsizetype> keptLengths;
    for (size_t i = 0; i < m_longest.size(); ++i) {
        const qsizetype line = m_longest[i];
        if (line >= firstLine && line <= firstLine + removedBreaks)
            continue;
        keptLines.push_back(line > firstLine ? line + addedBreaks - removedBreaks : line);
        keptLengths.push_back(m_longestLengths[i]);
    }
    m_longest = std::move(keptLines);
    m_longestLengths = std::move(keptLengths);
    // The new text covers lines firstLine through firstLine + addedBreaks, each offered at its new
    // length.
    for (qsizetype changedLine = firstLine; changedLine <= firstLine + addedBreaks; ++changedLine)
        considerLongest(changedLine, line(changedLine).size());
    return start + inserted.size();
}

void HeldText::considerLongest(qsizetype line, qsizetype length)
{
    // m_longestLengths runs from longest to shortest, so a full list turns away a line no longer
    // than its last; a tie goes after the lines it ties with.
    if (m_longest.size() == kLongestKept && length <= m_longestLengths.back())
        return;
    if (m_longest.size() == kLongestKept) {
        m_longest.pop_back();
        m_longestLengths.pop_back();
    }
    const size_t place = size_t(std::find_if(m_longestLengths.begin(), m_longestLengths.end(),
                                             [&](qsizetype other) { return other < length; }) -
                                m_longestLengths.begin());
    m_longest.insert(m_longest.begin() + qsizetype(place), line);
    m_longestLengths.insert(m_longestLengths.begin() + qsizetype(place), length);
}

} // namespace platform
