#pragma once
// The lines the reader reads from a document (a course file's deciphered), collected into a list for
// tests to compare.

#include "reader/library_file.h"
#include "reader/page_lines.h"

#include <QStringList>
#include <optional>

inline std::optional<QStringList> readerLinesOf(const QString& path)
{
    QStringList lines;
    const platform::RegularFile document(path, reader::kDocumentSizeCeiling);
    const bool read =
        reader::forEachDocumentLine(document, reader::isCourseFile(path), [&lines](QStringView line) {
            lines.append(line.toString());
            return true;
        });
    return read ? std::optional(lines) : std::nullopt;
}
