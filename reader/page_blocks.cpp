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
        m_blocks.push_back({blockStart, end - blockStart, std::max(lines, 1), shownLengthOf(html)});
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
    m_text->appendPageLines(m_text->text().mid(block.start, block.length), block.firstLine, page);
    return page;
}

QString PageBlocks::html(int index) const
{
    return m_marks ? markedBlock(index) : rawBlock(index);
}

QString PageBlocks::markedBlock(int index) const
{
    QString marked;
    int ignored = 0;
    forEachLine(rawBlock(index), [&](QStringView line, bool hasBreak) {
        if (line.startsWith(u' '))
            marked += u' ';
        marked += highlightWord(withoutJoiningBlank(line).toString(), m_marks->word, m_marks->ignoreCase,
                                m_marks->wholeWord, ignored);
        if (hasBreak)
            marked += lineBreak;
    });
    return marked;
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
            m_walk.hasFolded = true;
        }
        const qsizetype at = m_walk.foldedBlock.indexOf(wanted, m_walk.from);
        if (at >= 0) {
            const Match match{m_walk.block, m_walk.found};
            ++m_walk.found;
            m_walk.from = at + wanted.size();
            return match;
        }
        m_walk.found = 0;
        m_walk.from = 0;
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
