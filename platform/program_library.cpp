#include "platform/program_library.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFile>

#include <cstring>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

namespace platform
{

namespace
{

QString missingText(const QString& path)
{
    return QStringLiteral("找不到程序文件 %1 ，Zendrel无法启动。请重新安装Zendrel。")
        .arg(QDir::toNativeSeparators(path));
}

QString unreadableText(const QString& path)
{
    return QStringLiteral("无法读取程序文件 %1 "
                          "（没有读取权限或读取出错），Zendrel无法启动。请检查该文件，或重新安装Zendrel。")
        .arg(QDir::toNativeSeparators(path));
}

QString damagedText(const QString& path)
{
    return QStringLiteral("程序文件 %1 已损坏，Zendrel无法启动。请重新安装Zendrel。")
        .arg(QDir::toNativeSeparators(path));
}

#if defined(__x86_64__)
constexpr int kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr int kMachine = EM_AARCH64;
#else
#error "the program library's machine type is not known for this processor"
#endif

// Whether `count` items of `itemSize` bytes from `offset` lie within a file of `fileSize` bytes.
bool withinFile(quint64 offset, quint64 count, quint64 itemSize, quint64 fileSize)
{
    return offset <= fileSize && (itemSize == 0 || count <= (fileSize - offset) / itemSize);
}

// Whether the file holds a whole shared library for this process: the loader's header, then every table and
// segment the header and the program headers name lying within the file.
bool wholeSharedLibrary(const RegularFile& file)
{
    const auto size = quint64(file.size());
    ElfW(Ehdr) header;
    if (file.readAt(0, reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header))
        return false;
    const bool sameKind =
        memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 &&
        header.e_ident[EI_CLASS] == (sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32) &&
        header.e_ident[EI_DATA] == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB) &&
        header.e_type == ET_DYN && header.e_machine == kMachine && header.e_phentsize == sizeof(ElfW(Phdr));
    if (!sameKind || !withinFile(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), size))
        return false;
    // The section headers come last in the file: a file cut short loses them first, though the loader never
    // reads them.
    if (header.e_shnum > 0 && !withinFile(header.e_shoff, header.e_shnum, header.e_shentsize, size))
        return false;
    for (int index = 0; index < header.e_phnum; ++index) {
        ElfW(Phdr) segment;
        if (file.readAt(qint64(header.e_phoff + index * sizeof segment), reinterpret_cast<char*>(&segment),
                        sizeof segment) != qint64(sizeof segment) ||
            !withinFile(segment.p_offset, segment.p_filesz, 1, size))
            return false;
    }
    return true;
}

} // namespace

QString sharedLibraryProblem(const QString& path)
{
    const RegularFile file(path, kNoSizeCeiling);
    switch (file.refusal()) {
    case FileRefusal::None:
        return wholeSharedLibrary(file) ? QString() : damagedText(path);
    case FileRefusal::Missing:
        return missingText(path);
    case FileRefusal::Unreadable:
        return unreadableText(path);
    case FileRefusal::NotRegularFile:
    case FileRefusal::OutsideFolder:
    case FileRefusal::TooLarge:
        break;
    }
    return damagedText(path);
}

void* loadLibrarySymbol(const QString& path, const char* symbol, QString& problem)
{
    problem = sharedLibraryProblem(path);
    if (!problem.isEmpty())
        return nullptr;
    // The path holds a slash, so the loader takes the file as it is named and searches nowhere else.
    void* library = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        // What the system says names the library or the one it needs that is missing or damaged.
        problem = QStringLiteral("无法加载程序文件 %1 ，Zendrel无法启动。请重新安装Zendrel。\n系统的说明：%2")
                      .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(dlerror()));
        return nullptr;
    }
    void* address = dlsym(library, symbol);
    if (!address)
        problem = damagedText(path);
    return address;
}

} // namespace platform
