#pragma once
// A data file held as its code page 936 bytes and where each line starts. Indexes over it decode only
// the few characters their keys need and the lines a lookup returns, so a file of a million lines is
// ready in a fraction of the time that decoding all of it would take. Lines split as
// platform::decodeCp936Lines splits them, and a line decodes to the same text.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dictionary
{

class DataFileLines
{
  public:
    explicit DataFileLines(QByteArray bytes);

    qsizetype lineCount() const { return qsizetype(m_starts.size()) - 1; }
    /// The bytes of line i without its line end.
    QByteArrayView bytesOf(qsizetype i) const;
    /// Line i decoded.
    QString textOf(qsizetype i) const;

    /// The first count units of line i, fewer when the line is shorter.
    void leadingUnits(qsizetype i, qsizetype count, std::u16string& units) const;
    /// The units of line i before the first marker; false when the line holds no marker.
    bool unitsBefore(qsizetype i, QStringView marker, std::u16string& units) const;
    /// False when some bytes of line i lie outside the table of Cp936Units.
    bool readsByTable(qsizetype i) const;

  private:
    QByteArray m_bytes;
    /// Where each line starts, then where a line after the last would start.
    std::vector<std::uint32_t> m_starts;
};

/// The data file at path; nullopt when it cannot be read or is too large to be one of the program's
/// data files.
std::optional<DataFileLines> readDataFile(const QString& path);

} // namespace dictionary
