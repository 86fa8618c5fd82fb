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
    /// Expects room for about `characters` characters of text.
    void reserve(qsizetype characters);

    /// Appends the next line of the document, stripped by `maker`, which carries the tag state from
    /// line to line.
    Q_ALWAYS_INLINE void appendLine(QStringView line, PageLineMaker& maker)
    {
        // Written straight into the room: stripping never makes a line longer.
        const qsizetype needed = m_used + line.size() + 1;
        if (needed > m_text.size())
            grow(needed);
        char16_t* const begin = reinterpret_cast<char16_t*>(m_text.data());
        char16_t* end = maker.writeStripped(line, begin + m_used);
        if (std::find(begin + m_used, end, u'\n') != end)
            std::replace(begin + m_used, end, u'\n', heldLineFeed);
        *end++ = u'\n';
        m_used = end - begin;
        if (m_lines % 64 == 0)
            m_insideTagBits.push_back(0);
        if (!maker.endsOutsideTag())
            m_insideTagBits.back() |= quint64(1) << (m_lines % 64);
        ++m_lines;
    }

    /// Ends the text: gives back the room reserve() and growth left unused.
    void finish();

    qsizetype lineCount() const { return m_lines; }
    /// Every line's stripped text, each ended by a line feed.
    QStringView text() const { return QStringView(m_text).first(m_used); }
    /// Whether line `line` ended outside a tag, so that its page line takes a closing blank.
    bool endsOutsideTag(qsizetype line) const { return !(m_insideTagBits[size_t(line / 64)] >> (line % 64) & 1); }

    /// Appends the page markup of the lines held in `lines`, a piece of text() beginning at the start
    /// of line `firstLine`: for each, a blank, "&nbsp;", the line with "&nbsp;" for every blank, its
    /// closing blank and "<br>".
    void appendPageLines(QStringView lines, qsizetype firstLine, QString& page) const;

    /// The page markup of every line, as one content.
    QString pageContent() const;

    /// The number of marks the full-text search puts into these lines for `word`.
    qsizetype countMatches(QStringView word, bool ignoreCase, bool wholeWord) const;

    /// A line feed inside a line (a damaged course line can decipher to one) is held as a character no
    /// decoded or deciphered text holds, so that a held line feed always ends a line.
    static constexpr char16_t heldLineFeed = 0xFFFF;

  private:
    void grow(qsizetype needed);

    QString m_text;       // its first m_used characters are the text, the rest room
    qsizetype m_used = 0;
    qsizetype m_lines = 0;
    std::vector<quint64> m_insideTagBits; // a set bit for each line that ended inside a tag
};

} // namespace reader
