#pragma once
// What every builder of the data tool produces: the lines of one data file, or the reasons it must not
// be written, each naming the source line at fault.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tools
{

struct GeneratedLines {
    QStringList lines;
    QStringList errors; // "line 12: ..." ; the file is written only when this is empty

    void addError(int sourceLine, const QString& message);
};

/// A message naming the first character of text that code page 936 cannot hold, or nullopt when the
/// whole text can be written.
std::optional<QString> cp936Problem(QStringView text);

} // namespace tools
