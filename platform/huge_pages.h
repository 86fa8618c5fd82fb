#pragma once
// Large buffers filled once from start to end (a lesson file, the text made of it) take a page fault
// for every 4 KB they fill, and on a virtual machine each fault costs dearly. Asking the system for
// huge pages over such a buffer makes those faults some five hundred times fewer.

#include <QtGlobal>

namespace platform
{

/// Asks for huge pages over the whole 2 MB stretches of `bytes` bytes at `data`; a hint only, which
/// the system may ignore. Buffers under a few megabytes are left alone.
void adviseHugePages(void* data, qsizetype bytes);

} // namespace platform
