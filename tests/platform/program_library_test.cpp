// The program library as the starter looks at it and loads it: the real library whole, and copies of it cut
// short or spoilt, which must be refused before the system's loader maps them (a library cut short kills the
// process that maps it with a bus error).

#include "platform/program_library.h"

#include "build_paths.h"
#include "without_file_rights.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <elf.h>
#include <functional>

namespace
{

// The real library is read from the program folder of the build, and every case in this file is
// measured against its bytes.
const QString kProgramLibrary = build_paths::programFolder() + QStringLiteral("/libzendrel_program.so");

// An unreadable or absent library gives an empty array, so the size check in SetUp then fails with
// its message instead of the cases running on nothing.
QByteArray programLibraryBytes()
{
    QFile file(kProgramLibrary);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ProgramLibraryTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        whole = programLibraryBytes();
        ASSERT_GT(whole.size(), 4096) << "the program library is not built";
        // The copy keeps the real file name, so the problem texts differ from the real library's
        // only in the folder. The file is not written here, which lets the missing-file test start
        // with nothing at this path.
        path = folder.filePath(QStringLiteral("libzendrel_program.so"));
    }

    // Fails if the file cannot be opened or takes fewer bytes than given. Opening WriteOnly
    // truncates, so each case replaces the previous one whole.
    bool write(const QByteArray& bytes) const
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // Each test gets its own temporary folder, which is removed with the fixture.
    QTemporaryDir folder;
    QByteArray whole;
    QString path;
};

TEST_F(ProgramLibraryTest, TheWholeLibraryLoadsAndGivesItsEntry)
{
    // An empty string is the sign that the check found nothing wrong.
    EXPECT_EQ(platform::sharedLibraryProblem(kProgramLibrary), QString());
    QString problem;
    EXPECT_NE(platform::loadLibrarySymbol(kProgramLibrary, "runZendrel", problem), nullptr);
    EXPECT_EQ(problem, QString());
}

TEST_F(ProgramLibraryTest, ALibraryCutShortOrSpoiltIsRefusedAsDamagedWithoutLoadingIt)
{
    // Reads the 64-bit ELF header of the unchanged library. The cases below edit only their own
    // copies of whole, so header() keeps describing the original.
    const auto header = [&] { return reinterpret_cast<const Elf64_Ehdr*>(whole.constData()); };
    // The offset of the section header table. Cutting at 100 bytes past it leaves part of that
    // table behind.
    const qint64 sectionTable = qint64(header()->e_shoff);
    // The end of the program header table is its offset plus count times entry size. For example,
    // 64 + 11 × 56 = 680, so cutting at 672 leaves the last entry short by 8 bytes.
    const qint64 programTableEnd = qint64(header()->e_phoff) + header()->e_phnum * header()->e_phentsize;
    const std::vector<std::pair<const char*, std::function<QByteArray()>>> cases = {
        {"empty", [] { return QByteArray(); }},
        {"half its header", [&] { return whole.left(32); }},
        {"cut inside its program headers", [&] { return whole.left(programTableEnd - 8); }},
        {"cut inside its first segments", [&] { return whole.left(whole.size() / 3); }},
        {"cut inside its section headers", [&] { return whole.left(sectionTable + 100); }},
        {"one byte short", [&] { return whole.left(whole.size() - 1); }},
        {"text", [] { return QByteArray("This is not a library.\n").repeated(500); }},
        {"garbage after a library's magic",
         [] {
             // The literal is split because "\x7fELF" would read the hex digit E as part of the
             // escape.
             return QByteArray("\x7f"
                               "ELF") +
                    QByteArray(5000, '\xa5');
         }},
        {"of the other word size",
         [&] {
             QByteArray bytes = whole;
             // Only the class byte claims 32 bits. The rest keeps the 64-bit layout.
             bytes[EI_CLASS] = ELFCLASS32;
             return bytes;
         }},
        {"an executable rather than a library",
         [&] {
             QByteArray bytes = whole;
             reinterpret_cast<Elf64_Ehdr*>(bytes.data())->e_type = ET_EXEC;
             return bytes;
         }},
        {"a segment said to reach past its end",
         [&] {
             QByteArray bytes = whole;
             // The copy has the same offsets as the original, so the program headers are found
             // through the original header.
             auto* segments = reinterpret_cast<Elf64_Phdr*>(bytes.data() + header()->e_phoff);
             for (int index = 0; index < header()->e_phnum; ++index)
                 if (segments[index].p_type == PT_LOAD)
                     segments[index].p_filesz = quint64(bytes.size()) * 2;
             return bytes;
         }},
    };
    // Every case is written to the same path and must be refused by the check alone, and by the
    // load as well.
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(write(bytes()));
        const QString problem = platform::sharedLibraryProblem(path);
        // The text must hold the file's path followed by the damaged wording, not just some
        // failure.
        EXPECT_TRUE(problem.contains(path + QStringLiteral(" 已损坏"))) << problem.toStdString();
        QString loadProblem;
        EXPECT_EQ(platform::loadLibrarySymbol(path, "runZendrel", loadProblem), nullptr);
        // Loading reports exactly the check's text, which shows the check refused the file before
        // anything was mapped.
        EXPECT_EQ(loadProblem, problem);
    }
}

TEST_F(ProgramLibraryTest, AMissingOrUnreadableLibraryOrAFolderInItsPlaceIsNamedWithWhatIsWrong)
{
    // Nothing has been written to path yet, so this is the missing case.
    EXPECT_TRUE(platform::sharedLibraryProblem(path).startsWith(QStringLiteral("找不到程序文件 ") + path));
    const QString dangling = folder.filePath(QStringLiteral("dangling.so"));
    // A link to a name that does not exist counts as missing, not as damaged.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("nothing")), dangling));
    EXPECT_TRUE(
        platform::sharedLibraryProblem(dangling).startsWith(QStringLiteral("找不到程序文件 ") + dangling));

    ASSERT_TRUE(write(whole));
    // Leaves the owner only the right to write, so the file exists but cannot be read.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    {
        const WithoutFileRights withoutRights;
        EXPECT_TRUE(
            platform::sharedLibraryProblem(path).startsWith(QStringLiteral("无法读取程序文件 ") + path));
        QString problem;
        EXPECT_EQ(platform::loadLibrarySymbol(path, "runZendrel", problem), nullptr);
        EXPECT_TRUE(problem.startsWith(QStringLiteral("无法读取程序文件 ")));
    }

    const QString folderInPlace = folder.filePath(QStringLiteral("folder.so"));
    ASSERT_TRUE(QDir().mkpath(folderInPlace));
    // A folder bearing the library's name is reported as damaged, not as missing.
    EXPECT_TRUE(platform::sharedLibraryProblem(folderInPlace).contains(QStringLiteral(" 已损坏")));
}

TEST_F(ProgramLibraryTest, ALibraryWithoutTheEntryIsDamagedAndOneTheLoaderRefusesIsNamedWithTheSystemsWords)
{
    QString problem;
    // The real library loads, but an entry it lacks makes it count as damaged.
    EXPECT_EQ(platform::loadLibrarySymbol(kProgramLibrary, "noSuchEntry", problem), nullptr);
    EXPECT_TRUE(problem.contains(kProgramLibrary + QStringLiteral(" 已损坏"))) << problem.toStdString();

    // A whole library that needs one the system does not have: its header names a library that is nowhere.
    QByteArray bytes = whole;
    // Both names are 17 bytes long, so the replacement keeps every offset and size in the file as
    // it was.
    const qsizetype needed = bytes.indexOf(QByteArray("libespeak-ng.so.1"));
    ASSERT_GE(needed, 0);
    bytes.replace(needed, 17, QByteArray("libnosuchlib.so.1"));
    ASSERT_TRUE(write(bytes));
    // The file's own structure is still sound, so the check passes and only the system's loader
    // refuses it.
    EXPECT_EQ(platform::sharedLibraryProblem(path), QString());
    EXPECT_EQ(platform::loadLibrarySymbol(path, "runZendrel", problem), nullptr);
    EXPECT_TRUE(problem.startsWith(QStringLiteral("无法加载程序文件 ") + path)) << problem.toStdString();
    // The loader's own words are passed on, naming the dependency that could not be found.
    EXPECT_TRUE(problem.contains(QStringLiteral("libnosuchlib.so.1"))) << problem.toStdString();
}

} // namespace
