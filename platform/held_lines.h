#pragma once
// Lines held as one text and where each of them starts, for a reader that keeps a file's lines while it
// is open. A list of strings costs a string for every line, 24 bytes even for an empty one, so a file of
// millions of empty lines would cost many times its size; held this way a line costs its characters and
// four bytes.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace platform {

class HeldLines
{
  public:
    /// Expects about `characters` characters in `lines` lines.
    void reserve(qsizetype characters, qsizetype lines);
    /// Appends the next line. The text is limited to what 32-bit starts reach, far beyond any line file's
    /// ceiling; a line that would outgrow it is not appended and false is returned.
    bool append(QStringView line);
    /// Gives back the room reserve() and growth left unused.
    void finish();

    qsizetype size() const { return qsizetype(m_starts.size()) - 1; }
    bool isEmpty() const { return size() == 0; }
    /// Line i, 0 <= i < size().
    QStringView at(qsizetype i) const
    {
        const std::uint32_t start = m_starts[std::size_t(i)];
        return QStringView(m_text).sliced(start, m_starts[std::size_t(i) + 1] - start);
    }

  private:
    QString m_text;
    /// Where each line starts, then where a line after the last would start.
    std::vector<std::uint32_t> m_starts{0};
};

} // namespace platform
