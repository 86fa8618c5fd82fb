#pragma once
// A document's page lines held as compactly as the page can be made from them: each line's stripped
// text with a plain blank where the page shows "&nbsp;", ended by a line feed where the page has its
// line break, and one bit per line for the closing blank a line takes when it ends outside a tag. A
// page holds its text this way and writes each block's markup only when it is shown, so a lesson costs
// about its own size in memory whatever the length of its lines.

#include <QString>
#include <QStringView>
#include <vector>

namespace reader
{

class PageLineMaker;

class DocumentText
{
  public:
    /// Expects room for about `characters` characters of text.
    void reserve(qsizetype characters) { m_text.reserve(characters); }

    /// Appends the next line of the document, stripped by `maker`, which carries the tag state from
    /// line to line.
    void appendLine(QStringView line, PageLineMaker& maker);

    /// Gives back the room reserve() and growth left unused.
    void squeeze() { m_text.squeeze(); }

    qsizetype lineCount() const { return qsizetype(m_endsOutsideTag.size()); }
    /// Every line's stripped text, each ended by a line feed.
    QStringView text() const { return m_text; }
    /// Whether line `line` ended outside a tag, so that its page line takes a closing blank.
    bool endsOutsideTag(qsizetype line) const { return m_endsOutsideTag[size_t(line)]; }

    /// Appends the page markup of the lines held in `lines`, a piece of text() beginning at the start
    /// of line `firstLine`: for each, a blank, "&nbsp;", the line with "&nbsp;" for every blank, its
    /// closing blank and "<br>".
    void appendPageLines(QStringView lines, qsizetype firstLine, QString& page) const;

    /// The page markup of every line, as one content.
    QString pageContent() const;

    /// The number of marks the full-text search puts into these lines for `word`.
    qsizetype countMatches(QStringView word, bool ignoreCase, bool wholeWord) const;

  private:
    QString m_text;
    std::vector<bool> m_endsOutsideTag;
};

} // namespace reader
