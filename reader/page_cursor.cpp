#include "reader/page_cursor.h"

#include "platform/regular_file.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QtEndian>

namespace reader
{

namespace
{

// A cursor file is a few kilobytes.
constexpr qint64 kCursorFileCeiling = 256 * 1024;
// The file's header (reserved, type 2 for a cursor, count) and its first entry, whose fifth to eighth
// bytes are the hotspot.
constexpr int kEntryStart = 6;
constexpr int kEntrySize = 16;

} // namespace

std::optional<QCursor> cursorFromFile(const QString& path)
{
    const platform::FileBytes file = platform::readRegularFile(path, kCursorFileCeiling);
    const QByteArray& bytes = file.bytes;
    if (!file || bytes.size() < kEntryStart + kEntrySize ||
        qFromLittleEndian<quint16>(bytes.constData() + 2) != 2)
        return std::nullopt;
    const QImage picture = QImage::fromData(bytes, "CUR");
    if (picture.isNull())
        return std::nullopt;
    const int hotX = qFromLittleEndian<quint16>(bytes.constData() + kEntryStart + 4);
    const int hotY = qFromLittleEndian<quint16>(bytes.constData() + kEntryStart + 6);
    return QCursor(QPixmap::fromImage(picture), hotX, hotY);
}

void showPageCursor(QWidget& view, const QString& programFolder)
{
    if (const std::optional<QCursor> cursor = cursorFromFile(programFolder + QStringLiteral("/myabc.cur")))
        view.setCursor(*cursor);
}

} // namespace reader
