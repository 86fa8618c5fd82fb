// The reader's benchmarks; started with --cold-held-text=<file>, one cold run of what the thread that
// reads a lesson does, in this new process: it prints the milliseconds it took.

#include "reader/library_file.h"
#include "reader/page_lines.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

int main(int argc, char** argv)
{
    const QByteArray cold = "--cold-held-text=";
    if (argc == 2 && QByteArray(argv[1]).startsWith(cold)) {
        const QString path = QString::fromLocal8Bit(QByteArray(argv[1]).mid(cold.size()));
        QElapsedTimer clock;
        clock.start();
        const std::optional<reader::PageBlocks> blocks =
            reader::readDocumentBlocks(platform::RegularFile(path, reader::kDocumentSizeCeiling), false);
        const double ms = clock.nsecsElapsed() / 1e6;
        if (!blocks || !blocks->documentText())
            return 1;
        printf("%f\n", ms);
        return 0;
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
