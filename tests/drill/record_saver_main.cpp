// The saver the study record's interruption tests start and kill: a program that saves the record the way the
// drill does, while the test cuts it short.
//
//   record_saver loop <folder> <first step>   saves the states of record_steps from the first step on, one
//   save
//                                              after another, printing each step once its save is done
//   record_saver firsts <folder> <first step>
//                                              saves the same states, each as the first record of a
//                                              folder of its own, printing each step once its save is done
//   record_saver once <folder> <seed folder> <bytes>
//                                              saves the record of the seed folder, ended by the system as
//                                              soon as it writes past the given byte of any file
//   record_saver before <folder> <seed folder> <file name>
//                                              saves the record of the seed folder, whatever its course,
//                                              killed just before the save puts the named file in place

#include "record_steps.h"

#include <QDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// The name whose file a "before" run is killed just before putting in place.
QByteArray killBefore;

} // namespace

// Every save puts its file in place by a rename; this one stands in for the system's, so that a save is cut
// at a chosen step of its own and not at a moment that only a timed kill would hit now and then.
extern "C" int rename(const char* from, const char* to) noexcept
{
    if (!killBefore.isEmpty() && QByteArrayView(to).endsWith('/' + killBefore))
        ::raise(SIGKILL);
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace
{

void say(const QByteArray& line)
{
    const QByteArray text = line + '\n';
    if (::write(STDOUT_FILENO, text.constData(), size_t(text.size())) != text.size())
        std::exit(5);
}

int saveInALoop(const QString& folder, int first, bool eachIntoAFolderOfItsOwn)
{
    recordsteps::AnswerRun run;
    run.advanceTo(first);
    say("started");
    for (int step = first;; run.advanceTo(++step)) {
        drill::DrillState state = run.markedState();
        const QString into = eachIntoAFolderOfItsOwn ? recordsteps::firstSaveFolder(folder, step) : folder;
        if (!QDir().mkpath(into))
            return 6;
        const QString error = drill::save(into, state, recordsteps::extras(), recordsteps::courseLines);
        if (!error.isEmpty()) {
            say(error.toUtf8());
            return 2;
        }
        say(QByteArray::number(step));
    }
}

int saveOnceUpTo(const QString& folder, const QString& seed, rlim_t bytes)
{
    drill::ResumeResult seeded = drill::resume(seed, drill::DrillState(), recordsteps::courseLines);
    if (!seeded.resumed)
        return 3;
    // The write past the limit ends the process at once, as a kill would, and leaves no core behind.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    return drill::save(folder, seeded.resumed->state, seeded.resumed->extras, recordsteps::courseLines)
                   .isEmpty()
               ? 0
               : 4;
}

// The cut needs no course: whatever course the seed's record names is taken as long enough for it.
std::optional<int> anyCourse(const QString&)
{
    return std::numeric_limits<int>::max() - 2;
}

int saveUntilBefore(const QString& folder, const QString& seed, const QByteArray& name)
{
    drill::ResumeResult seeded = drill::resume(seed, drill::DrillState(), anyCourse);
    if (!seeded.resumed)
        return 3;
    killBefore = name;
    return drill::save(folder, seeded.resumed->state, seeded.resumed->extras, anyCourse).isEmpty() ? 0 : 4;
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if ((mode == QStringLiteral("loop") || mode == QStringLiteral("firsts")) && argc == 4)
        return saveInALoop(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]),
                           mode == QStringLiteral("firsts"));
    if (mode == QStringLiteral("once") && argc == 5)
        return saveOnceUpTo(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                            rlim_t(std::atoll(argv[4])));
    if (mode == QStringLiteral("before") && argc == 5)
        return saveUntilBefore(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                               QByteArray(argv[4]));
    return 1;
}
