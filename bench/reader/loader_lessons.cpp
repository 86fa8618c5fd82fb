/*
 * Builds three CP936 lesson files just under the reader's size ceiling and times `iconv` on a path
 * as a baseline. `lesson` creates all three on its first call, each `LessonFile` writing its bytes
 * into its own temporary folder, and returns the same objects afterwards; `label` then tags a run
 * with the lesson's kind and byte count.
 */
#include "bench/reader/loader_lessons.h"

#include "platform/cp936.h"
#include "reader/library_file.h"

#include <QFile>
#include <QStringList>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawnp hands the child this process's environment, so PATH decides which `iconv` runs.
extern char** environ;

namespace loader_lessons
{

namespace
{

// Just under the ceiling, so the reader takes it.
constexpr qsizetype documentBytes = reader::kDocumentSizeCeiling - 64 * 1024;

QByteArray wordLines()
{
    const QStringList sample{
        QStringLiteral("Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。"),
        QStringLiteral("<p>Every morning the <b>cat</b> sits by the window &amp; waits."), QString()};
    QByteArray bytes;
    // Cycles the three samples, the last of them an empty line; the final line may pass
    // documentBytes, which the 64 KB margin absorbs.
    for (int i = 0; bytes.size() < documentBytes; ++i)
        bytes += *platform::encodeCp936(sample[i % sample.size()]) + "\r\n";
    return bytes;
}

// Paragraphs of some 16 KB each, English and Chinese, with a paragraph mark here and there.
QByteArray longLines()
{
    QByteArray line;
    // i % 7 is zero at i = 0, 7, 14…, so the first piece and every seventh after it carry the
    // markup.
    for (int i = 0; line.size() < 16 * 1024; ++i)
        line += *platform::encodeCp936(
            i % 7 ? QStringLiteral("Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。")
                  : QStringLiteral("<p>The cat waits &amp; watches. "));
    line += "\r\n";
    QByteArray bytes;
    // Stopping a line short keeps the total under documentBytes: the last append starts below
    // documentBytes - line.size().
    while (bytes.size() < documentBytes - line.size())
        bytes += line;
    return bytes;
}

QByteArray emptyLines()
{
    // An even count of '\n' pairs up with none left over, so every pair becomes one "\r\n": 6
    // bytes give 3 lines.
    return QByteArray(documentBytes / 2 * 2, '\n').replace("\n\n", "\r\n");
}

} // namespace

// `folder` is declared before `path`, so it exists when `path` is built from it.
LessonFile::LessonFile(const QByteArray& content)
    : path(folder.filePath(QStringLiteral("lesson.txt"))), bytes(content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

const LessonFile& lesson(int kind)
{
    static const LessonFile words(wordLines());
    static const LessonFile empty(emptyLines());
    static const LessonFile paragraphs(longLines());
    // Any kind other than 0 or 1 gives the long-line lesson.
    return kind == 0 ? words : kind == 1 ? empty : paragraphs;
}

void label(benchmark::State& state, const LessonFile& file)
{
    const char* const kinds[] = {"words", "empty lines", "long lines"};
    // Indexes by the benchmark's own argument, which must be 0, 1 or 2.
    state.SetLabel(kinds[state.range(0)]);
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}

double iconvSeconds(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>("iconv"),
                    const_cast<char*>("-f"),
                    const_cast<char*>("GBK"),
                    const_cast<char*>("-t"),
                    const_cast<char*>("UTF-8"),
                    const_cast<char*>(file.constData()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The time covers the spawn and the wait as well as the conversion itself.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "iconv", &actions, nullptr, argv, environ) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(end - start).count();
}

} // namespace loader_lessons
