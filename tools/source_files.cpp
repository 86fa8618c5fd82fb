/*
 * Reads the repository's text sources. A file is decoded whole as UTF-8 and one leading byte order
 * mark and one final line end are dropped. It is then split at LF, with a trailing CR cut from
 * each line. Tables keep the non-empty lines not starting with "#", split at tabs.
 */
#include "tools/source_files.h"

#include <QFile>
#include <QStringDecoder>

namespace tools
{

std::optional<QStringList> readUtf8Lines(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read: %1").arg(file.errorString());
        return std::nullopt;
    }
    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder(file.readAll());
    if (decoder.hasError()) {
        *error = QStringLiteral("not UTF-8 text");
        return std::nullopt;
    }
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    // An empty file gives no lines, where split would give one empty line.
    if (text.isEmpty())
        return QStringList();
    if (text.endsWith(u'\n'))
        text.chop(1);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

std::optional<QList<TableRow>> readTable(const QString& path, QString* error)
{
    const std::optional<QStringList> lines = readUtf8Lines(path, error);
    if (!lines)
        return std::nullopt;
    QList<TableRow> rows;
    for (qsizetype i = 0; i < lines->size(); ++i) {
        const QString& line = lines->at(i);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Skipped notes and blank lines still count, so a row keeps the line number a text editor
        // shows.
        rows.append({static_cast<int>(i + 1), line.split(u'\t')});
    }
    return rows;
}

} // namespace tools
