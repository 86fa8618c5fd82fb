#pragma once
// A text held as lines for a view that lays out only the lines it shows, so a report of millions of lines
// is shown as fast as one of ten. Lines are joined by LF; a position counts the characters before it,
// each line break counting one, as in a plain text box.
//
// The lines are kept in blocks of about a thousand, each with its own characters, so an edit copies and
// indexes again only the blocks it touches: typing into a text of millions of lines costs a block, not
// the whole text.

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace platform
{

class HeldText
{
  public:
    /// One empty line.
    HeldText();
    /// Takes text whose lines end in CR LF, LF or a lone CR; a line end at the very end leaves an empty
    /// last line. Made once; the view's thread need not make it.
    explicit HeldText(QString text);

    qsizetype lineCount() const { return m_lineCount; }
    QStringView line(qsizetype i) const;
    /// Where line i starts.
    qsizetype lineStart(qsizetype i) const;
    /// The line that holds position (0 to length()).
    qsizetype lineAt(qsizetype position) const;
    /// The characters of the text, line breaks included.
    qsizetype length() const { return m_length; }
    /// The text with LF between lines, put together from the blocks.
    QString text() const { return slice(0, m_length); }
    /// The characters from start to end, LF between lines.
    QString slice(qsizetype start, qsizetype end) const;
    /// A few of the lines with the most characters, longest first: a first guess at the widest line. Lines
    /// that an edit made shorter may stay among them.
    const std::vector<qsizetype>& longestLines() const { return m_longest; }

    /// Replaces the characters from start to end (clipped to the text) by `text`, whose line ends become LF.
    /// Returns the position just after the new characters.
    qsizetype replace(qsizetype start, qsizetype end, QStringView text);

  private:
    /// Whole lines: every block but the last ends with the LF of its last line.
    struct Block {
        QString characters; // may be shared with the text the whole was made from
        qsizetype from = 0; // where the block's characters start in `characters`
        qsizetype length = 0;
        std::vector<qsizetype> lineStarts; // from the block's start; the first is 0
        QStringView view() const { return QStringView(characters).mid(from, length); }
        /// Where line `local` ends, before its LF; the text's last line at the block's end.
        qsizetype lineEnd(size_t local, bool lastBlock) const
        {
            return local + 1 < lineStarts.size() ? lineStarts[local + 1] - 1
                   : lastBlock                   ? length
                                                 : length - 1;
        }
    };

    /// Cuts the lines of `text` (LF ends only) into blocks, appended to `into`. Where the text does not end
    /// the whole, a final LF ends its last line rather than starting an empty one.
    static void cutIntoBlocks(const QString& text, bool textEnds, std::vector<Block>& into);
    /// The block that holds position: the last that starts at or before it.
    size_t blockAt(qsizetype position) const;
    size_t blockOfLine(qsizetype line) const;
    /// Where each block starts, in characters and in lines, from block `from` on.
    void countFrom(size_t from);
    /// Keeps line among the longest when it is one of them.
    void considerLongest(qsizetype line, qsizetype length);

    std::vector<Block> m_blocks;
    std::vector<qsizetype> m_blockStarts; // the first character of each block
    std::vector<qsizetype> m_blockLines;  // the first line of each block
    qsizetype m_length = 0;
    qsizetype m_lineCount = 0;
    std::vector<qsizetype> m_longest;
    std::vector<qsizetype> m_longestLengths;
};

using SharedHeldText = std::shared_ptr<const HeldText>;

} // namespace platform
