#pragma once
// Text in Windows code page 936, the encoding of every data file the program ships and writes.
// 0x80 is the euro sign, A1A4 is U+00B7 and A1AA is U+2014, as on Windows.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace platform {

/// Decodes code page 936 bytes; a byte sequence that is no character becomes U+FFFD.
QString decodeCp936(QByteArrayView bytes);

/// Encodes text in code page 936; nullopt when any character has no code page 936 form
/// (such text is never silently turned into "?").
std::optional<QByteArray> encodeCp936(QStringView text);

/// Reads a code page 936 text file as lines ending in CR LF or LF (a lone CR at a line's end is
/// dropped; a final line end adds no empty line). nullopt when the file cannot be read.
std::optional<QStringList> readCp936Lines(const QString& path);

/// Writes the lines in code page 936 with CR LF after every line, atomically. Returns false, leaving
/// the old file untouched, when a line cannot be encoded or the write fails.
bool writeCp936Lines(const QString& path, const QStringList& lines);

} // namespace platform
