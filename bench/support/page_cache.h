#pragma once
// Files read cold: out of the page cache, as after a restart of the machine, so that their next read
// comes from the disk.

#include <QString>

namespace desktop
{

/// Writes the file's pages out and drops them from the page cache (posix_fadvise DONTNEED); returns the
/// share of its pages still cached afterwards (mincore), 0 when all went, or -1 when it cannot be
/// told.
double dropFromPageCache(const QString& path);

} // namespace desktop
