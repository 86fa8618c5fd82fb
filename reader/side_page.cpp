/*
 * Reads a side-window page file as CP936 lines, turns each stored 〖 and 〗 back into < and > and
 * joins the lines, each ended by CR LF.
 */
#include "reader/side_page.h"

#include "platform/cp936.h"
#include "platform/regular_file.h"

namespace reader
{

QString restoredPageLine(QString line)
{
    line.replace(u'〖', u'<');
    line.replace(u'〗', u'>');
    return line;
}

std::optional<QString> readSidePage(const QString& path, const QString& folder)
{
    const platform::FileBytes file =
        platform::RegularFile(path, platform::kLineFileCeiling, folder).readAll();
    // A refused or failed read gives nullopt, not an empty page.
    if (!file)
        return std::nullopt;
    QString page;
    platform::forEachCp936Line(file.bytes, [&page](QStringView line) {
        page += restoredPageLine(line.toString()) + QStringLiteral("\r\n");
        return true;
    });
    return page;
}

} // namespace reader
