// The loader from file to page bytes (the page content as UTF-8, as the page scheme serves it) over a
// lesson just under the reader's size ceiling, against `iconv -f GBK -t UTF-8` converting the same
// file in the same run, and against the line-list loader the one-pass loader replaced. Two lessons: one
// in words (English, Chinese, markup) and one of empty lines, where the page grows most per file byte.
// The file is read once before timing, so every side reads it from a warm cache. iconv is spawned per
// run and writes to /dev/null; BM_Baseline_IconvStartOnly gives the part of its time that is the
// spawn alone.

#include "platform/cp936.h"
#include "reader/full_text_search.h"
#include "reader/library_file.h"
#include "reader/page_lines.h"
#include "tests/reader/line_list_page.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{

// Just under the ceiling, so the reader takes it.
constexpr qsizetype documentBytes = reader::kDocumentSizeCeiling - 64 * 1024;

QByteArray wordLines()
{
    const QStringList sample{QStringLiteral("Tom and his cat live in a small town. 汤姆和他的猫住在一个小镇上。"),
                             QStringLiteral("<p>Every morning the <b>cat</b> sits by the window &amp; waits."),
                             QString()};
    QByteArray bytes;
    for (int i = 0; bytes.size() < documentBytes; ++i)
        bytes += *platform::encodeCp936(sample[i % sample.size()]) + "\r\n";
    return bytes;
}

QByteArray emptyLines()
{
    return QByteArray(documentBytes / 2 * 2, '\n').replace("\n\n", "\r\n");
}

struct LessonFile {
    QTemporaryDir folder;
    QString path;
    QByteArray bytes;
    explicit LessonFile(const QByteArray& content) : path(folder.filePath(QStringLiteral("lesson.txt"))), bytes(content)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }
};

const LessonFile& lesson(int kind)
{
    static const LessonFile words(wordLines());
    static const LessonFile empty(emptyLines());
    return kind == 0 ? words : empty;
}

void label(benchmark::State& state, const LessonFile& file)
{
    state.SetLabel(state.range(0) == 0 ? "words" : "empty lines");
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}

void BM_FileToPageBytes(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        const QByteArray page = reader::readPageContent(file.path).value().toUtf8();
        benchmark::DoNotOptimize(page.data());
    }
    label(state, file);
}
BENCHMARK(BM_FileToPageBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Baseline_LineListLoader(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state) {
        QFile input(file.path);
        input.open(QIODevice::ReadOnly);
        const QByteArray page = line_list_page::page(input.readAll(), false).toUtf8();
        benchmark::DoNotOptimize(page.data());
    }
    label(state, file);
}
BENCHMARK(BM_Baseline_LineListLoader)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Wall time of one `iconv -f GBK -t UTF-8 <path>` with its output thrown away.
double iconvSeconds(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>("iconv"), const_cast<char*>("-f"), const_cast<char*>("GBK"),
                    const_cast<char*>("-t"), const_cast<char*>("UTF-8"), const_cast<char*>(file.constData()),
                    nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    if (posix_spawnp(&pid, "iconv", &actions, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    return std::chrono::duration<double>(end - start).count();
}

void BM_Baseline_Iconv(benchmark::State& state)
{
    const LessonFile& file = lesson(int(state.range(0)));
    for (auto _ : state)
        state.SetIterationTime(iconvSeconds(file.path));
    label(state, file);
}
BENCHMARK(BM_Baseline_Iconv)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Baseline_IconvStartOnly(benchmark::State& state)
{
    static const LessonFile empty{QByteArray()};
    for (auto _ : state)
        state.SetIterationTime(iconvSeconds(empty.path));
}
BENCHMARK(BM_Baseline_IconvStartOnly)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullTextHighlight(benchmark::State& state)
{
    const LessonFile& file = lesson(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader::searchFullText(file.path, QStringLiteral("cat"), false, true));
    state.SetBytesProcessed(state.iterations() * file.bytes.size());
}
BENCHMARK(BM_FullTextHighlight)->Unit(benchmark::kMillisecond);

} // namespace
