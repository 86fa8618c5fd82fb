// The authoring window's load of the code list from a code list file of 200 MB whose first line is the real
// list: only the first line is the list, beside `head -n 1` reading the same line of the same file in the
// same run.

#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "tools/code_list_source.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

struct LargeCodeListFile {
    LargeCodeListFile()
    {
        QFile file(dir.filePath(QStringLiteral("有字ASC码.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(*platform::encodeCp936(tools::gb2312CodeListLine() + QStringLiteral("\r\n")));
        const QByteArray filler = QByteArray(398, 'x') + "\r\n";
        QByteArray chunk;
        for (int n = 0; n < 5000; ++n)
            chunk += filler;
        for (int block = 0; block < 100; ++block)
            file.write(chunk);
    }
    QTemporaryDir dir;
};

const LargeCodeListFile& largeFile()
{
    static LargeCodeListFile file;
    return file;
}

void CodeListFromLargeFile(benchmark::State& state)
{
    const LargeCodeListFile& file = largeFile();
    for (auto _ : state) {
        ciphers::clearCodeList();
        benchmark::DoNotOptimize(ciphers::loadCodeList(file.dir.path()));
    }
    state.counters["list_chars"] = double(ciphers::codeList().size());
}

void HeadReadsTheFirstLine(benchmark::State& state)
{
    const LargeCodeListFile& file = largeFile();
    for (auto _ : state) {
        QProcess head;
        head.start(QStringLiteral("head"), {QStringLiteral("-n"), QStringLiteral("1"),
                                            file.dir.filePath(QStringLiteral("有字ASC码.txt"))});
        head.waitForFinished(-1);
        benchmark::DoNotOptimize(head.readAllStandardOutput());
    }
}

BENCHMARK(HeadReadsTheFirstLine)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CodeListFromLargeFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
