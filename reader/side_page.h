#pragma once
// The page files of the side window ("chgdw.dat", "showdt.dat") keep every "<" and ">" of their HTML
// as "〖" and "〗"; reading a page file restores them.

#include <QString>
#include <optional>

namespace reader
{

/// One stored page line as HTML.
QString restoredPageLine(QString line);

/// The page text of the page file at `path`: every line restored and ended by CR LF. nullopt when the
/// file is missing, cannot be read or, when `folder` is given, lies outside it.
std::optional<QString> readSidePage(const QString& path, const QString& folder = {});

} // namespace reader
