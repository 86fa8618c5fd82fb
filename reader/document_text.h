#pragma once
// A document's page lines held as compactly as the page can be made from them: each line's stripped
// text with a plain blank where the page shows "&nbsp;", ended by a line feed where the page has its
// line break, and one bit per line for the closing blank a line takes when it ends outside a tag. A
// page holds its text this way and writes each block's markup only when it is shown, so a lesson costs
// about its own size in memory whatever the length of its lines.

#include "reader/page_line_maker.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace reader
{

class DocumentText
{
  public:
    /// Page lines per block of the page.
    static constexpr int linesPerBlock = 200;
    /// A block also ends with the line that brings the characters it shows to this many, so that a lesson
    /// of long lines is fetched a few lines at a time; a block of ordinary lines never comes near it. A
    /// line longer than this is cut into blocks of its own (see Block), so that no block, and nothing the
    /// window makes of one, is ever much larger, however long the lines.
    static constexpr qsizetype shownPerBlock = 64 * 1024;

    /// A block of the page: linesPerBlock lines of the text, or fewer that show shownPerBlock characters
    /// (the last block fewer), and about how many characters they show (a blank entity counts as one,
    /// tags as none). A line longer than shownPerBlock begins a block and is cut into pieces of at most
    /// that many characters, each the block of its own but the last, which goes on with the lines after
    /// it; a piece ends after a blank or next to a Chinese character, so that no word is cut, where one
    /// lies near its end. The page shows the pieces of a line as the one line.
    struct Block {
        qsizetype start = 0; // in the text
        qsizetype length = 0;
        int lines = 0; // the line ends it holds
        qsizetype shown = 0;
        qsizetype firstLine = 0;
        bool startsInLine = false; // its first line began in the block before
        bool endsInLine = false;   // its last line goes on in the block after
    };

    /// Expects room for about `characters` characters of text.
    void reserve(qsizetype characters);

    /// Appends the next line of the document, stripped by `maker`, which carries the tag state from
    /// line to line.
    Q_ALWAYS_INLINE void appendLine(QStringView line, PageLineMaker& maker)
    {
        // Written straight into the room: stripping never makes a line longer.
        char16_t* const begin = roomFor(line.size() + 1);
        char16_t* const end = maker.writeStripped(line, begin);
        if (std::find(begin, end, u'\n') != end)
            std::replace(begin, end, u'\n', heldLineFeed);
        endLine(begin, end, shownLength(begin, end), maker);
    }

    /// Room for `characters` characters after the text, where a reader decodes the next line before it
    /// takes it with takeLine(); the room moves when it grows.
    Q_ALWAYS_INLINE char16_t* roomFor(qsizetype characters)
    {
        if (m_used + characters > m_text.size())
            grow(m_used + characters);
        return reinterpret_cast<char16_t*>(m_text.data()) + m_used;
    }

    /// Takes the `length` characters at roomFor() as the next line, which holds no line feed, stripped
    /// by `maker` where it stands. Without `mayHoldMarkup` the line holds no "<", ">" or "&".
    Q_ALWAYS_INLINE void takeLine(qsizetype length, PageLineMaker& maker, bool mayHoldMarkup)
    {
        char16_t* const begin = reinterpret_cast<char16_t*>(m_text.data()) + m_used;
        if (!mayHoldMarkup && maker.endsOutsideTag()) {
            endLine(begin, begin + length, length, maker);
            return;
        }
        char16_t* const end = maker.stripInPlace(begin, begin + length);
        endLine(begin, end, shownLength(begin, end), maker);
    }

    /// Takes the empty lines, each "\n" or "\r\n", that begin at `from`, up to `end`; returns where they
    /// stop. A lesson can hold them by the million.
    const char* takeEmptyLines(const char* from, const char* end, const PageLineMaker& maker);

    /// Ends the text: cuts its last block and gives back the room reserve() and growth left unused.
    /// `lastLineCut` when the last line taken is only the start of a longer one.
    void finish(bool lastLineCut = false);

    qsizetype lineCount() const { return m_lines; }
    /// Every line's stripped text, each ended by a line feed.
    QStringView text() const { return QStringView(m_text).first(m_used); }
    /// Whether line `line` ended outside a tag, so that its page line takes a closing blank.
    bool endsOutsideTag(qsizetype line) const
    {
        return !(m_insideTagBits[size_t(line / 64)] >> (line % 64) & 1);
    }
    /// The text's blocks, in order; every line is in one (an empty text has one block of no line).
    /// Complete once finish() has run.
    const std::vector<Block>& blocks() const { return m_blocks; }
    /// How many of the blocks ended by their size rather than by the end of the text: a text made of
    /// more lines after the same ones begins with the same blocks.
    qsizetype fullBlocks() const { return m_fullBlocks; }

    /// Appends the page markup of the lines held in `lines`, a piece of text() beginning in line
    /// `firstLine`: for each, a blank, "&nbsp;", the line with "&nbsp;" for every blank, its closing
    /// blank and "<br>". Without `lineBegins` the piece begins inside its first line, which then has no
    /// blank and "&nbsp;" before it; a piece that ends inside its last line has no closing blank and
    /// "<br>" after it.
    void appendPageLines(QStringView lines, qsizetype firstLine, QString& page, bool lineBegins = true) const;

    /// The page markup of every line, as one content.
    QString pageContent() const;

    /// The number of marks the full-text search puts into these lines for `word`.
    qsizetype countMatches(QStringView word, bool ignoreCase, bool wholeWord) const;

    /// A line feed inside a line (a damaged course line can decipher to one) is held as a character no
    /// decoded or deciphered text holds, so that a held line feed always ends a line.
    static constexpr char16_t heldLineFeed = 0xFFFF;

  private:
    void grow(qsizetype needed);
    /// The characters a stripped line shows: a paragraph mark none, a blank entity one.
    static qsizetype shownLength(const char16_t* begin, const char16_t* end);

    /// Ends the stripped line from `begin` to `end`, which shows `shown` characters.
    Q_ALWAYS_INLINE void endLine(const char16_t* begin, char16_t* end, qsizetype shown,
                                 const PageLineMaker& maker)
    {
        if (end - begin > shownPerBlock) [[unlikely]]
            shown -= cutLongLine(begin, end);
        *end++ = u'\n';
        m_used = end - reinterpret_cast<char16_t*>(m_text.data());
        if (m_lines % 64 == 0)
            m_insideTagBits.push_back(0);
        // Its page line shows a blank and "&nbsp;" before the text and, outside a tag, a closing blank.
        if (maker.endsOutsideTag())
            ++shown;
        else
            m_insideTagBits.back() |= quint64(1) << (m_lines % 64);
        ++m_lines;
        m_block.shown += shown + 2;
        if (++m_block.lines == linesPerBlock || m_block.shown >= shownPerBlock)
            cutBlock(m_used);
    }
    /// Ends the block being filled at `end` in the text, inside a line when `insideLine`.
    void cutBlock(qsizetype end, bool insideLine = false);
    /// Cuts the long line from `begin` to `end` into its pieces, all but the last ending their blocks;
    /// returns the characters those show.
    qsizetype cutLongLine(const char16_t* begin, const char16_t* end);

    QString m_text; // its first m_used characters are the text, the rest room
    qsizetype m_used = 0;
    qsizetype m_lines = 0;
    std::vector<quint64> m_insideTagBits; // a set bit for each line that ended inside a tag
    std::vector<Block> m_blocks;
    qsizetype m_fullBlocks = 0;
    Block m_block; // the block being filled
};

} // namespace reader
