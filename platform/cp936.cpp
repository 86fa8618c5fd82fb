#include "platform/cp936.h"

#include "platform/regular_file.h"

#include <QStringEncoder>
#include <algorithm>

namespace platform
{

// Opening an ICU converter costs more than converting a short text, and ansiCode() runs per
// character in scans, so each thread keeps its encoder.
static QStringEncoder& cp936Encoder()
{
    thread_local QStringEncoder encoder(kCp936ConverterName, QStringConverter::Flag::Stateless);
    encoder.resetState();
    return encoder;
}

QString decodeCp936(QByteArrayView bytes)
{
    // Every byte makes at most one unit.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    const char* const end = bytes.data() + bytes.size();
    text.truncate(decodeCp936Run<false>(Cp936Table::instance(), bytes.data(), end, end, begin).out - begin);
    return text;
}

bool holdsBytesOutsideCp936(QStringView text)
{
    return text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0xF8F5));
}

std::optional<QByteArray> encodeCp936(QStringView text)
{
    QStringEncoder& encoder = cp936Encoder();
    QByteArray bytes = encoder(text);
    // A character without a form comes out as "?" and a best-fit mapping as another character:
    // only an exact round trip counts. (hasError() is no help here: resetState() keeps it set.)
    if (decodeCp936(bytes) != text)
        return std::nullopt;
    return bytes;
}

QStringList decodeCp936Lines(QByteArrayView bytes)
{
    QStringList lines;
    forEachCp936Line(bytes, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

qsizetype countCp936Lines(QByteArrayView bytes)
{
    const qsizetype feeds = std::count(bytes.begin(), bytes.end(), '\n');
    return feeds + (!bytes.isEmpty() && bytes.back() != '\n' ? 1 : 0);
}

qsizetype countCp936TextLines(QByteArrayView bytes)
{
    // Every LF ends a line, and every CR but one that comes before an LF.
    qsizetype ends = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++ends;
    }
    return ends + (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r' ? 1 : 0);
}

std::optional<QStringList> readCp936Lines(const QString& path, qint64 maxBytes, qsizetype maxLines)
{
    const FileBytes file = readRegularFile(path, maxBytes);
    if (!file || countCp936Lines(file.bytes) > maxLines)
        return std::nullopt;
    return decodeCp936Lines(file.bytes);
}

std::optional<QString> readCp936FirstLine(const QString& path)
{
    const RegularFile file(path, kNoSizeCeiling);
    if (!file)
        return std::nullopt;
    // Read a block at a time up to the first line feed: whatever ends the first line lies before it.
    constexpr qint64 kBlock = 64 * 1024;
    QByteArray bytes;
    for (;;) {
        const qsizetype start = bytes.size();
        bytes.resize(start + kBlock);
        const qint64 read = file.readAt(start, bytes.data() + start, kBlock);
        if (read < 0)
            return std::nullopt;
        bytes.resize(start + read);
        if (read == 0 || bytes.indexOf('\n', start) >= 0)
            break;
    }
    const QStringList lines = decodeCp936Lines(bytes);
    return lines.isEmpty() ? QString() : lines.front();
}

std::optional<QByteArray> cp936LineBytes(const QStringList& lines, Cp936WriteError* error, LoneCr loneCr)
{
    const auto fail = [error](Cp936WriteError::Kind kind, qsizetype line) -> std::optional<QByteArray> {
        if (error)
            *error = {kind, line, {}};
        return std::nullopt;
    };
    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.contains(u'\n') || (loneCr == LoneCr::Refused && line.contains(u'\r')))
            return fail(Cp936WriteError::LineBreak, i);
        const std::optional<QByteArray> encoded = encodeCp936(line);
        if (!encoded)
            return fail(Cp936WriteError::NotInCodePage, i);
        bytes += *encoded;
        bytes += "\r\n";
    }
    if (error)
        *error = {};
    return bytes;
}

bool writeCp936Lines(const QString& path, const QStringList& lines, Cp936WriteError* error)
{
    const std::optional<QByteArray> bytes = cp936LineBytes(lines, error);
    if (!bytes)
        return false;
    const SaveOutcome saved = saveWholeFile(path, *bytes);
    if (error)
        *error = {saved ? Cp936WriteError::None : Cp936WriteError::WriteFailed, -1, saved};
    return bool(saved);
}

QString cp936WriteFailureText(const QString& name, const Cp936WriteError& error)
{
    if (error.kind == Cp936WriteError::WriteFailed)
        return saveFailureText(name, error.save);
    return QStringLiteral("无法写入文件：") + name;
}

} // namespace platform
