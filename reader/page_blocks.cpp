#include "reader/page_blocks.h"

#include "reader/highlight_word.h"

namespace reader
{

namespace
{

const QString lineBreak = QStringLiteral("<br>");
const QString blankEntity = QStringLiteral("&nbsp;");

// The characters a piece of page HTML shows: tags dropped, a blank entity taken as one character.
qsizetype shownLengthOf(QStringView html)
{
    qsizetype shown = 0;
    bool inTag = false;
    for (qsizetype at = 0; at < html.size(); ++at) {
        const QChar c = html[at];
        if (c == u'<') {
            inTag = true;
        } else if (c == u'>') {
            inTag = false;
        } else if (!inTag) {
            if (c == u'&' && html.mid(at, blankEntity.size()) == blankEntity)
                at += blankEntity.size() - 1;
            ++shown;
        }
    }
    return shown;
}

// Every page line of `html`, in order: `onLine(line, hasBreak)`, the line without its "<br>".
template <typename OnLine> void forEachLine(QStringView html, OnLine onLine)
{
    qsizetype start = 0;
    qsizetype at = 0;
    while ((at = html.indexOf(lineBreak, start)) >= 0) {
        onLine(html.mid(start, at - start), true);
        start = at + lineBreak.size();
    }
    if (start < html.size())
        onLine(html.mid(start), false);
}

// The loader joins page lines with one blank; the full-text search marks each line without it.
QStringView withoutJoiningBlank(QStringView line)
{
    return line.startsWith(u' ') ? line.mid(1) : line;
}

} // namespace

PageBlocks::PageBlocks(QString content) : m_content(std::move(content))
{
    qsizetype blockStart = 0;
    qsizetype at = 0;
    int lines = 0;
    auto cut = [&](qsizetype end) {
        const QStringView html = QStringView(m_content).mid(blockStart, end - blockStart);
        m_blocks.push_back({blockStart, end - blockStart, lines, shownLengthOf(html)});
        blockStart = end;
        lines = 0;
    };
    // The held text's blocks end where these do: after linesPerBlock lines, or after the line that
    // brings what they show to DocumentText::shownPerBlock.
    qsizetype shown = 0;
    for (qsizetype lineStart = 0; (at = m_content.indexOf(lineBreak, lineStart)) >= 0; lineStart = at) {
        at += lineBreak.size();
        shown += shownLengthOf(QStringView(m_content).mid(lineStart, at - lineStart));
        if (++lines == linesPerBlock || shown >= DocumentText::shownPerBlock) {
            cut(at);
            shown = 0;
        }
    }
    if (blockStart < m_content.size() || m_blocks.empty())
        cut(m_content.size());
}

// The held text was cut into its blocks as it was made.
PageBlocks::PageBlocks(std::shared_ptr<const DocumentText> text)
    : m_text(std::move(text)), m_blocks(m_text->blocks())
{
}

QString PageBlocks::rawBlock(int index) const
{
    const Block& block = m_blocks[size_t(index)];
    if (!m_text)
        return m_content.mid(block.start, block.length);
    QString page;
    m_text->appendPageLines(m_text->text().mid(block.start, block.length), block.firstLine, page,
                            !block.startsInLine);
    return page;
}

QString PageBlocks::html(int index) const
{
    return m_marks ? markedBlock(index) : rawBlock(index);
}

namespace
{

// Whole page lines with every match of the word marked, as the full-text search marks each line.
QString markedLines(QStringView html, QStringView word, bool ignoreCase, bool wholeWord)
{
    QString marked;
    int ignored = 0;
    forEachLine(html, [&](QStringView line, bool hasBreak) {
        if (line.startsWith(u' '))
            marked += u' ';
        marked += highlightWord(withoutJoiningBlank(line).toString(), word, ignoreCase, wholeWord, ignored);
        if (hasBreak)
            marked += lineBreak;
    });
    return marked;
}

} // namespace

// A block that ends inside a line is a piece of that line; one that begins inside a line ends that line
// first, with its first line end, and holds whole lines after it.
QString PageBlocks::markedBlock(int index) const
{
    const Block& block = m_blocks[size_t(index)];
    const Marks& marks = *m_marks;
    if (!block.startsInLine && !block.endsInLine)
        return markedLines(rawBlock(index), marks.word, marks.ignoreCase, marks.wholeWord);
    const QStringView held = m_text->text().mid(block.start, block.length);
    const qsizetype partEnd = block.endsInLine ? held.size() : held.indexOf(u'\n');
    QString marked = markedLinePart(index, block.start, block.start + partEnd);
    if (!block.endsInLine) {
        QString lines;
        m_text->appendPageLines(held.sliced(partEnd + 1), block.firstLine + 1, lines);
        marked += markedLines(lines, marks.word, marks.ignoreCase, marks.wholeWord);
    }
    return marked;
}

// The part from `from` to `to` of the long line that block `index` begins in, with the marks the line has
// there as a whole. The line may be megabytes long, so only a stretch of it around the part is scanned:
// one that begins far enough back that no match lies across its start, unless matches overlapping one
// another run on for that long.
QString PageBlocks::markedLinePart(int index, qsizetype from, qsizetype to) const
{
    const Marks& marks = *m_marks;
    const QStringView text = m_text->text();
    int first = index;
    while (m_blocks[size_t(first)].startsInLine)
        --first;
    int last = index;
    while (m_blocks[size_t(last)].endsInLine)
        ++last;
    const Block& lastPiece = m_blocks[size_t(last)];
    const qsizetype lineStart = m_blocks[size_t(first)].start;
    const qsizetype lineEnd = lastPiece.start + text.mid(lastPiece.start, lastPiece.length).indexOf(u'\n');
    const qsizetype line = m_blocks[size_t(index)].firstLine;
    const qsizetype stretchStart =
        std::max(lineStart, from - std::max<qsizetype>(256, 4 * marks.word.size()));
    const qsizetype stretchEnd = std::min(lineEnd, to + marks.word.size() + 7);

    // The stretch of the text the full-text search scans for the line: a blank, "&nbsp;", the line with
    // "&nbsp;" for every blank, its closing blank and a blank.
    QString stretch = stretchStart == lineStart ? QStringLiteral(" &nbsp;") : QString();
    const auto append = [&](qsizetype begin, qsizetype end) {
        m_text->appendPageLines(text.mid(begin, end - begin), line, stretch, false);
    };
    append(stretchStart, from);
    const qsizetype markFrom = from == lineStart ? 0 : stretch.size();
    append(from, to);
    qsizetype markTo = stretch.size();
    append(to, stretchEnd);
    if (stretchEnd == lineEnd) {
        stretch += m_text->endsOutsideTag(line) ? u"  "_qs : u" "_qs;
        if (to == lineEnd)
            markTo = stretch.size();
    }
    // The page line's joining blank before it, and its "<br>" after it.
    return (from == lineStart ? u" "_qs : QString()) +
           highlightStretch(stretch, markFrom, markTo, marks.word, marks.ignoreCase, marks.wholeWord) +
           (to == lineEnd ? lineBreak : QString());
}

void PageBlocks::markWord(const QString& word, bool ignoreCase, bool wholeWord)
{
    m_marks = Marks{word, ignoreCase, wholeWord};
    m_walk = {};
}

int PageBlocks::markCount() const
{
    if (!m_marks)
        return 0;
    const Marks& marks = *m_marks;
    if (m_text)
        return int(m_text->countMatches(marks.word, marks.ignoreCase, marks.wholeWord));
    int count = 0;
    forEachLine(m_content, [&](QStringView line, bool) {
        count += countWordMatches(withoutJoiningBlank(line).toString(), marks.word, marks.ignoreCase,
                                  marks.wholeWord);
    });
    return count;
}

// The block's text as the page's find sees it: tags dropped, a blank entity as a blank, lower case.
QString PageBlocks::foldedText(int index) const
{
    const QString source = html(index);
    QString text;
    text.reserve(source.size());
    bool inTag = false;
    for (qsizetype at = 0; at < source.size(); ++at) {
        const QChar c = source[at];
        if (c == u'<') {
            inTag = true;
        } else if (c == u'>') {
            inTag = false;
        } else if (!inTag) {
            if (c == u'&' && QStringView(source).mid(at, blankEntity.size()) == blankEntity) {
                text += u' ';
                at += blankEntity.size() - 1;
            } else {
                text += c;
            }
        }
    }
    return text.toLower();
}

std::optional<PageBlocks::Match> PageBlocks::nextMatch(const QString& text)
{
    const QString wanted = QString(text).replace(QChar(0xA0), u' ').toLower();
    if (wanted != m_walk.text)
        startWalk(wanted);
    if (wanted.isEmpty())
        return std::nullopt;
    for (; m_walk.block < count(); ++m_walk.block) {
        if (!m_walk.hasFolded) {
            m_walk.foldedBlock = foldedText(m_walk.block);
            m_walk.blockLength = m_walk.foldedBlock.size();
            // A match that begins in a piece of a long line may end in the next one.
            if (endsInLine(m_walk.block) && m_walk.block + 1 < count())
                m_walk.foldedBlock += foldedText(m_walk.block + 1).left(wanted.size() - 1);
            m_walk.hasFolded = true;
        }
        const qsizetype at = m_walk.foldedBlock.indexOf(wanted, m_walk.from);
        if (at >= 0 && at < m_walk.blockLength) {
            const Match match{m_walk.block, m_walk.found};
            ++m_walk.found;
            m_walk.from = at + wanted.size();
            return match;
        }
        // The next block is searched past the end of a match that went on into it.
        m_walk.found = 0;
        m_walk.from = std::max<qsizetype>(m_walk.from - m_walk.blockLength, 0);
        m_walk.hasFolded = false;
        m_walk.foldedBlock.clear();
    }
    startWalk(wanted);
    return std::nullopt;
}

void PageBlocks::startWalk(const QString& text)
{
    m_walk = FindWalk();
    m_walk.text = text;
}

} // namespace reader
