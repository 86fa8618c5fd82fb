#pragma once
// A text held as lines for a view that lays out only the lines it shows, so a report of millions of lines
// is shown as fast as one of ten. Lines are joined by LF; a position counts the characters before it,
// each line break counting one, as in a plain text box.

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

namespace controls {

class HeldText {
public:
    /// One empty line.
    HeldText();
    /// Takes text whose lines end in CR LF, LF or a lone CR; a line end at the very end leaves an empty
    /// last line. Made once; the view's thread need not make it.
    explicit HeldText(QString text);

    qsizetype lineCount() const { return qsizetype(m_starts.size()) - 1; }
    QStringView line(qsizetype i) const
    {
        return QStringView(m_text).mid(m_starts[size_t(i)], m_starts[size_t(i) + 1] - 1 - m_starts[size_t(i)]);
    }
    /// Where line i starts.
    qsizetype lineStart(qsizetype i) const { return m_starts[size_t(i)]; }
    /// The line that holds position (0 to length()).
    qsizetype lineAt(qsizetype position) const;
    /// The characters of the text, line breaks included.
    qsizetype length() const { return m_text.size(); }
    /// The text with LF between lines.
    const QString& text() const { return m_text; }
    QStringView slice(qsizetype start, qsizetype end) const { return QStringView(m_text).mid(start, end - start); }
    /// A few of the lines with the most characters, longest first: a first guess at the widest line.
    const std::vector<qsizetype>& longestLines() const { return m_longest; }

private:
    void indexLines();

    QString m_text;
    std::vector<qsizetype> m_starts; // line i: [m_starts[i], m_starts[i + 1] - 1); one past the end at the back
    std::vector<qsizetype> m_longest;
};

using SharedHeldText = std::shared_ptr<const HeldText>;

} // namespace controls
