#pragma once
// Reading the readable sources kept in the repository: UTF-8 texts and tab-separated tables.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tools
{

/// The lines of a UTF-8 text (CR LF or LF; a final line end adds no empty line; a leading byte order
/// mark is dropped). nullopt with *error set when the file cannot be read or is not UTF-8.
std::optional<QStringList> readUtf8Lines(const QString& path, QString* error);

struct TableRow {
    int sourceLine; // 1-based, for messages
    QStringList fields;
};

/// The rows of a UTF-8 table, fields separated by tabs. Empty lines and lines starting with "#"
/// (notes for whoever edits the table) are no rows.
std::optional<QList<TableRow>> readTable(const QString& path, QString* error);

} // namespace tools
