/*
 * Evicts one file from the page cache and measures how much of it stayed. It syncs the file,
 * advises DONTNEED, then maps it read-only so mincore can report which pages are still resident.
 */
#include "bench/support/page_cache.h"

#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace desktop
{

double dropFromPageCache(const QString& path)
{
    const int fd = open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return -1;
    struct stat info {
    };
    double cached = -1;
    // Only pages written out can be dropped.
    if (fstat(fd, &info) == 0 && fdatasync(fd) == 0 && posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0) {
        // From here on, 0 also stands for an empty file, which has no pages to count.
        cached = 0;
        if (info.st_size > 0) {
            void* mapped = mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_SHARED, fd, 0);
            if (mapped != MAP_FAILED) {
                const long page = sysconf(_SC_PAGESIZE);
                // One byte per page, rounded up: 10000 bytes in 4096-byte pages need 3.
                std::vector<unsigned char> resident(size_t((info.st_size + page - 1) / page));
                if (mincore(mapped, size_t(info.st_size), resident.data()) == 0) {
                    qsizetype inCache = 0;
                    for (const unsigned char r : resident)
                        inCache += r & 1;
                    cached = double(inCache) / double(resident.size());
                }
                munmap(mapped, size_t(info.st_size));
            }
        }
    }
    close(fd);
    return cached;
}

} // namespace desktop
