#include "reader/side_page.h"

#include "platform/cp936.h"

namespace reader
{

QString restoredPageLine(QString line)
{
    line.replace(u'〖', u'<');
    line.replace(u'〗', u'>');
    return line;
}

std::optional<QString> readSidePage(const QString& path)
{
    const std::optional<QStringList> lines = platform::readCp936Lines(path);
    if (!lines)
        return std::nullopt;
    QString page;
    for (const QString& line : *lines)
        page += restoredPageLine(line) + QStringLiteral("\r\n");
    return page;
}

} // namespace reader
