// Zendrel: the main program's starter. The program itself is a library of the program folder, because the
// toolkit and web engine libraries it needs take long to load: the starter, which needs Qt Core alone, first
// makes sure it is the only copy running and starts the splash program, so that the splash is on the screen
// while those load.

#include "platform/process_end.h"
#include "platform/program_folder.h"
#include "platform/program_library.h"
#include "platform/single_instance.h"

#include <QProcess>

#include <cstdio>

namespace
{

using ProgramEntry = int (*)(int, char**);

/// Tells the learner why the program cannot start: on standard error, and on the screen through the
/// program folder's message program when there is a display to show it on. Returns once it is answered.
void tellStartFailure(const QString& problem)
{
    std::fprintf(stderr, "Zendrel: %s\n", problem.toLocal8Bit().constData());
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    QProcess message;
    message.setProcessChannelMode(QProcess::ForwardedChannels);
    message.start(platform::appFolder() + QStringLiteral("/ZendrelStartFailure"), {problem});
    message.waitForFinished(-1);
}

/// Everything the program made, its lock among them, is gone on return.
int startProgram(int argc, char** argv)
{
    const QString libraryPath = platform::appFolder() + QStringLiteral("/libzendrel_program.so");
    QString problem;
    {
        // A second start ends at once: no window, no splash program.
        platform::SingleInstanceLock instanceLock;
        if (!instanceLock.tryAcquire())
            return 0;
        // Looked at before the splash program starts, so a program that cannot start shows no splash; the
        // look takes a fraction of a millisecond.
        problem = platform::sharedLibraryProblem(libraryPath);
        if (problem.isEmpty()) {
            // Started directly, never through a shell; a missing or failing splash program changes nothing.
            QProcess::startDetached(platform::appFolder() + QStringLiteral("/Zendlink"), {});
            if (const auto run = reinterpret_cast<ProgramEntry>(
                    platform::loadLibrarySymbol(libraryPath, "runZendrel", problem)))
                return run(argc, argv);
        }
    }
    // Without the lock, so that a start made while the message is up tries again.
    tellStartFailure(problem);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    platform::endProcess(startProgram(argc, argv));
}
