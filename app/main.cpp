// Zendrel: the main program's starter. The program itself is a library of the program folder, because the
// toolkit and web engine libraries it needs take long to load: the starter, which needs Qt Core alone, first
// makes sure it is the only copy running and starts the splash program, so that the splash is on the screen
// while those load.

#include "platform/process_end.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"

#include <QLibrary>
#include <QProcess>

#include <cstdio>

namespace
{

/// Everything the program made, its lock among them, is gone on return.
int startProgram(int argc, char** argv)
{
    // A second start ends at once: no window, no splash program.
    platform::SingleInstanceLock instanceLock;
    if (!instanceLock.tryAcquire())
        return 0;
    // Started directly, never through a shell; a missing or failing splash program changes nothing.
    QProcess::startDetached(platform::appFolder() + QStringLiteral("/Zendlink"), {});

    QLibrary program(platform::appFolder() + QStringLiteral("/libzendrel_program.so"));
    const auto run = reinterpret_cast<int (*)(int, char**)>(program.resolve("runZendrel"));
    if (!run) {
        std::fprintf(stderr, "Zendrel: %s\n", qPrintable(program.errorString()));
        return 1;
    }
    return run(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    platform::endProcess(startProgram(argc, argv));
}
