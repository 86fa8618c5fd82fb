#pragma once
// The first word pointed at should find its entry at once, and reading a large dictionary takes long enough
// to be felt, so the start-up has the lookups' files read and indexed on a worker thread while the splash
// runs.

#include <QString>

namespace dictionary
{

/// Starts reading and indexing "easydic2.txt", "高级词语拼音2.txt" and "SenTence.txt" of programFolder on a
/// worker thread and returns at once. A lookup made before a file is ready waits for that file's index.
void prepareIndexesInBackground(const QString& programFolder);

} // namespace dictionary
