#pragma once
// How a document's lines become reader page lines: blanks kept (the page shows them as "&nbsp;"),
// paragraph marks "<p>" (any letter case) kept, every other tag stripped. The in-tag state carries over
// from line to line, so a tag left open hides the following lines up to its ">".

#include <QString>
#include <QStringView>
#include <algorithm>

namespace reader
{

/// Turns the lines of one document into page lines, one call per line, in file order.
class PageLineMaker
{
  public:
    /// Writes the line's text at `out`, which has room for line.size() characters, with blanks and
    /// "<p>" kept and other markup stripped; returns the end of what it wrote. The page shows each blank
    /// kept as "&nbsp;".
    Q_ALWAYS_INLINE char16_t* writeStripped(QStringView line, char16_t* out)
    {
        // Most lines hold no markup at all and are kept as they are.
        const char16_t* const begin = line.utf16();
        const char16_t* const end = begin + line.size();
        if (!m_inTag && std::none_of(begin, end, [](char16_t c) { return c == u'<' || c == u'>'; }))
            return std::copy(begin, end, out);
        return writeStrippedMarkup(line, out);
    }

    /// writeStripped() of the line from `begin` to `end` written where it stands; returns its new end.
    char16_t* stripInPlace(char16_t* begin, char16_t* end)
    {
        // The stripped text never runs ahead of the line it is read from.
        return writeStrippedMarkup(QStringView(begin, end), begin);
    }

    /// Whether the line written last ended outside a tag; its page line then takes a closing blank.
    bool endsOutsideTag() const { return !m_inTag; }

    /// The line as its page line shows it, without the page line's leading "&nbsp;" and its "<br>":
    /// the stripped text with "&nbsp;" for blanks and the closing blank.
    QString strippedLine(QStringView line);

  private:
    char16_t* writeStrippedMarkup(QStringView line, char16_t* out);

    bool m_inTag = false;
};

} // namespace reader
