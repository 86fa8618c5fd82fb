#pragma once
// A page's content cut into blocks of page lines. The reader page knows the size of every block
// and fetches the blocks it shows, so a long document never sits in the web engine whole. The blocks
// also carry the find box's marks, made per block when the page asks for it, and the walk of find next
// through the whole text.

#include "reader/document_text.h"

#include <QString>
#include <QStringView>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace reader
{

class PageBlocks
{
  public:
    /// Page lines per block.
    static constexpr int linesPerBlock = DocumentText::linesPerBlock;

    PageBlocks() = default;
    /// Cuts `content` into blocks after page line breaks "<br>", as a held text of the same lines is cut.
    explicit PageBlocks(QString content);
    /// The page lines of a document's held text, finished, in its blocks; each block's markup is made
    /// when it is asked for.
    explicit PageBlocks(std::shared_ptr<const DocumentText> text);

    /// The held text the blocks are made from, or null for blocks cut from page content.
    const std::shared_ptr<const DocumentText>& documentText() const { return m_text; }

    int count() const { return int(m_blocks.size()); }
    /// The page lines in block `index` (a block without a line break counts as one).
    int lineCount(int index) const { return std::max(m_blocks[size_t(index)].lines, 1); }
    /// Whether block `index` begins inside a line that began in the block before it, and whether its last
    /// line goes on in the block after it: the pieces of a long line (see DocumentText::Block).
    bool startsInLine(int index) const { return m_blocks[size_t(index)].startsInLine; }
    bool endsInLine(int index) const { return m_blocks[size_t(index)].endsInLine; }
    /// About how many characters block `index` shows (a blank entity counts as one, tags as none).
    qsizetype shownLength(int index) const { return m_blocks[size_t(index)].shown; }

    /// The HTML of block `index`, with the marks of markWord() when they are set.
    QString html(int index) const;

    /// Marks every match of `word` in red from now on, as the full-text search marks a document's lines.
    void markWord(const QString& word, bool ignoreCase, bool wholeWord);
    /// The number of marks in the whole content, 0 without marks. A pass over all of it: a long
    /// document's is counted on a copy of the blocks, on a thread of its own.
    int markCount() const;

    /// Where the next match of `text` lies after the last one this walk found, with the default find's
    /// rule (letter case ignored, a blank entity taken as a blank): the block it begins in and how many
    /// matches begin in the block before it (a match may go on into the next block, when the block ends
    /// inside a line). nullopt past the last match, and the next call starts from the top. A new text
    /// starts from the top too.
    struct Match {
        int block = 0;
        int before = 0;
        bool operator==(const Match&) const = default;
    };
    std::optional<Match> nextMatch(const QString& text);

  private:
    using Block = DocumentText::Block; // its start in the content, or in the held text
    struct Marks {
        QString word;
        bool ignoreCase = true;
        bool wholeWord = false;
    };
    struct FindWalk {
        QString text;
        int block = 0;
        int found = 0;       // matches of the block already walked past
        qsizetype from = 0;  // where the search in the block's folded text goes on
        QString foldedBlock; // the folded text of `block`, made when the walk enters it, and of the start of
                             // the next block when its line goes on there
        qsizetype blockLength = 0; // of the folded text of `block` alone
        bool hasFolded = false;
    };

    void startWalk(const QString& text);
    QString rawBlock(int index) const;
    QString markedBlock(int index) const;
    QString markedLinePart(int index, qsizetype from, qsizetype to) const;
    QString foldedText(int index) const;

    QString m_content;
    std::shared_ptr<const DocumentText> m_text;
    std::vector<Block> m_blocks;
    std::optional<Marks> m_marks;
    FindWalk m_walk;
};

/// The last lines of a document whose page shows its first lines before the rest is read, so that the
/// page's end shows them at once; and about how many lines, and characters shown, lie between the two.
struct DocumentEnd {
    PageBlocks lines;
    qsizetype restLines = 0;
    qsizetype restShown = 0;
};

} // namespace reader
