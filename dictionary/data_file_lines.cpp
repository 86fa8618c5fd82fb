#include "dictionary/data_file_lines.h"

#include "dictionary/cp936_units.h"
#include "platform/cp936.h"
#include "platform/regular_file.h"

#include <cstring>

namespace dictionary
{

namespace
{
// The shipped data files are a few megabytes; a file far beyond that is no data file of ours, and
// reading it whole would only exhaust memory. Line starts are kept in 32 bits.
constexpr qint64 kLargestDataFile = 256LL * 1024 * 1024;
} // namespace

DataFileLines::DataFileLines(QByteArray bytes) : m_bytes(std::move(bytes))
{
    // A line feed is never a trail byte of code page 936, so the bytes split where the decoded text would.
    const char* const data = m_bytes.constData();
    const std::size_t size = std::size_t(m_bytes.size());
    m_starts.reserve(size / 64 + 2);
    std::size_t at = 0;
    while (at < size) {
        m_starts.push_back(std::uint32_t(at));
        const void* feed = std::memchr(data + at, '\n', size - at);
        at = feed ? std::size_t(static_cast<const char*>(feed) - data) + 1 : size + 1;
    }
    // One past the last line feed, or past a last line that has none, as if a line feed followed it.
    m_starts.push_back(std::uint32_t(at));
}

QByteArrayView DataFileLines::bytesOf(qsizetype i) const
{
    const qsizetype start = m_starts[std::size_t(i)];
    qsizetype end = qsizetype(m_starts[std::size_t(i) + 1]) - 1;
    // A CR before the line feed is no part of the line, and neither is a CR at the file's end.
    if (end > start && m_bytes.at(end - 1) == '\r')
        --end;
    return QByteArrayView(m_bytes).sliced(start, end - start);
}

QString DataFileLines::textOf(qsizetype i) const
{
    return platform::decodeCp936(bytesOf(i));
}

void DataFileLines::leadingUnits(qsizetype i, qsizetype count, std::u16string& units) const
{
    units.clear();
    Cp936Units reader(bytesOf(i));
    while (qsizetype(units.size()) < count) {
        const int unit = reader.next();
        if (unit == Cp936Units::kEnd)
            return;
        if (unit == Cp936Units::kOffTable) {
            const QString text = textOf(i);
            units.assign(reinterpret_cast<const char16_t*>(text.constData()),
                         std::size_t(qMin(text.size(), count)));
            return;
        }
        units.push_back(char16_t(unit));
    }
}

bool DataFileLines::unitsBefore(qsizetype i, QStringView marker, std::u16string& units) const
{
    units.clear();
    const std::u16string_view wanted(reinterpret_cast<const char16_t*>(marker.data()),
                                     std::size_t(marker.size()));
    Cp936Units reader(bytesOf(i));
    for (;;) {
        const int unit = reader.next();
        if (unit == Cp936Units::kEnd)
            return false;
        if (unit == Cp936Units::kOffTable)
            break;
        units.push_back(char16_t(unit));
        if (units.ends_with(wanted)) {
            units.resize(units.size() - wanted.size());
            return true;
        }
    }
    const QString text = textOf(i);
    const qsizetype end = text.indexOf(marker);
    if (end < 0)
        return false;
    units.assign(reinterpret_cast<const char16_t*>(text.constData()), std::size_t(end));
    return true;
}

bool DataFileLines::readsByTable(qsizetype i) const
{
    Cp936Units reader(bytesOf(i));
    for (;;) {
        const int unit = reader.next();
        if (unit == Cp936Units::kEnd)
            return true;
        if (unit == Cp936Units::kOffTable)
            return false;
    }
}

std::optional<DataFileLines> readDataFile(const QString& path)
{
    platform::FileBytes file = platform::readRegularFile(path, kLargestDataFile);
    if (!file)
        return std::nullopt;
    return DataFileLines(std::move(file.bytes));
}

} // namespace dictionary
