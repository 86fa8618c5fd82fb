#pragma once
// Lines held as one text, for a reader that keeps a file's lines while it is open. A list of strings costs
// a string for every line, 24 bytes even for an empty one, so a file of millions of empty lines would cost
// many times its size. Held here, a line with text costs its characters and eight bytes, and an empty line
// costs nothing at all: a file costs about its size, whatever the number of its lines.

#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace platform
{

class HeldLines
{
  public:
    /// Expects about `characters` characters in about `lines` lines that hold text.
    void reserve(qsizetype characters, qsizetype lines);
    /// Appends the next line. Lines and text are limited to what 32-bit numbers reach, far beyond any line
    /// file's ceiling; a line that would outgrow them is not appended and false is returned.
    bool append(QStringView line);
    /// Gives back the room reserve() and growth left unused.
    void finish();

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    /// Line i, 0 <= i < size(): found among the lines that hold text by its number.
    QStringView at(qsizetype i) const;

  private:
    /// A line that holds text: its number and where its text starts.
    struct Held {
        std::uint32_t line;
        std::uint32_t start;
    };

    QString m_text;
    std::vector<Held> m_held;
    qsizetype m_size = 0;
};

} // namespace platform
