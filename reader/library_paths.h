#pragma once
// Paths of the library folder "DATA" and of the book tree. A tree path is the texts of the tree's
// nodes from the root "vuvezu" down, joined with backslashes, whatever the system's separator.

#include <QString>

namespace reader
{

/// The text of the book tree's root node.
inline constexpr auto treeRootText = "vuvezu";

/// The library folder: the program folder + "/DATA/" (with the trailing separator).
QString libraryFolder();

/// The file a tree path stands for: the library folder + the tree path after "vuvezu\", with its
/// backslashes as the system's separators. Empty when the path does not begin with "vuvezu\".
QString documentPathOf(const QString& treePath);

/// The part of `path` after its last backslash (the whole text without one; "" for "").
QString endPath(const QString& path);

} // namespace reader
