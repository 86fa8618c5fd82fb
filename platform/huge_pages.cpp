/*
 * Rounds a buffer inward to whole 2 MB boundaries and asks the kernel to back that stretch with
 * huge pages.
 */
#include "platform/huge_pages.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform
{

void adviseHugePages(void* data, qsizetype bytes)
{
    constexpr std::uintptr_t hugePage = 2 * 1024 * 1024;
    if (bytes < qsizetype(4 * hugePage))
        return;
    // Start rounds up and end rounds down: a 9 MB buffer at 1 MB covers 2 MB to 10 MB.
    const std::uintptr_t start = (reinterpret_cast<std::uintptr_t>(data) + hugePage - 1) & ~(hugePage - 1);
    const std::uintptr_t end =
        (reinterpret_cast<std::uintptr_t>(data) + std::uintptr_t(bytes)) & ~(hugePage - 1);
    if (end > start)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
}

} // namespace platform
