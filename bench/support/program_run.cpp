/*
 * Runs the built program from a private copy of its folder whose DATA library holds only the given
 * files, and watches it from outside through /proc and the X desktop. RunningProgram::start ends
 * any earlier run first; waitForMainWindow and waitUntilSettled then find the window and record
 * its geometry. memory sums the program and every process descended from it, and end kills the
 * program and waits for its descendants and the folder's second executable to vanish. Waits here
 * poll every 5 ms without an event loop.
 */
#include "bench/support/program_run.h"

#include "bench/process_memory.h"
#include "build_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <map>
#include <signal.h>

namespace desktop
{

namespace
{

const QString builtProgramFolder = build_paths::programFolder();

// Recurses into folders, hidden entries included, and stops at the first failure; QFile::copy
// refuses to overwrite, so an existing target counts as a failure.
bool copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + u'/' + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// Every process's parent, read from /proc.
std::map<qint64, qint64> parents()
{
    std::map<qint64, qint64> parentOf;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const qint64 pid = entry.toLongLong();
        if (pid <= 0)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // The command name in /proc/<pid>/stat sits in parentheses and may contain spaces, so
        // fields are split after the last ')'. Skipping ') ' leaves the state first and the parent
        // second: for "42 (a b) S 7 ..." the parent is 7.
        parentOf[pid] = text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
    }
    return parentOf;
}

std::vector<qint64> descendantsOf(qint64 root)
{
    const std::map<qint64, qint64> parentOf = parents();
    std::vector<qint64> found;
    for (const auto& [pid, parent] : parentOf) {
        // Climbs each process's chain of parents until it meets root, reaches 1 or 0, or finds a
        // parent that is not listed; root itself is never found, only its descendants.
        for (qint64 at = parent; at > 1; at = parentOf.count(at) ? parentOf.at(at) : 0) {
            if (at == root) {
                found.push_back(pid);
                break;
            }
        }
    }
    return found;
}

bool waitUntil(const std::function<bool()>& done, int limitMs)
{
    const Moment end = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QThread::msleep(5);
    }
    return true;
}

// Whether a process runs the program `executable` (a path).
bool processRuns(const QString& executable)
{
    const QString wanted = QFileInfo(executable).canonicalFilePath();
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs))
        if (entry.toLongLong() > 0 &&
            QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == wanted)
            return true;
    return false;
}

} // namespace

ProgramFolder::ProgramFolder(const std::vector<LibraryFile>& library)
{
    const QString root = m_folder.path();
    // DATA is emptied and remade so the library holds only the given files. Once any step fails,
    // including a short write below, ok() stays false and the later steps are skipped by
    // short-circuit.
    m_ok = m_folder.isValid() && copyFolder(builtProgramFolder, root) &&
           QDir(root + QStringLiteral("/DATA")).removeRecursively() &&
           QDir().mkpath(root + QStringLiteral("/DATA"));
    for (const LibraryFile& file : library) {
        QFile out(libraryPath(file.name));
        m_ok = m_ok && out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size();
    }
}

QString ProgramFolder::libraryPath(const QString& name) const
{
    return m_folder.path() + QStringLiteral("/DATA/") + name;
}

void prepareDesktopProcess(QProcess& process)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(environment);
    // Nothing of it is kept: a program left behind by a benchmark that failed holds no pipe of its.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

Moment RunningProgram::start(const QString& folder)
{
    end();
    m_folder = folder;
    prepareDesktopProcess(m_process);
    m_mainWindow = 0;
    const Moment launched = Clock::now();
    m_process.start(folder + QStringLiteral("/Zendrel"), {});
    m_process.waitForStarted();
    return launched;
}

unsigned long RunningProgram::waitForMainWindow(int limitMs)
{
    waitUntil(
        [&] {
            const std::vector<unsigned long> found =
                m_desktop.windowsOf(pid(), QStringLiteral("^Zendrel 2010$"));
            m_mainWindow = found.empty() ? 0 : found.front();
            // Stops early when the process exits; a window no wider than 700 pixels does not yet
            // count as being at its start-up size.
            return (m_mainWindow && m_desktop.geometry(m_mainWindow).width() > 700) || !running();
        },
        limitMs);
    m_area = m_mainWindow ? m_desktop.geometry(m_mainWindow) : QRect();
    return m_mainWindow;
}

bool RunningProgram::waitUntilSettled()
{
    if (!waitForMainWindow())
        return false;
    // The folder's second executable must leave the process list within 15 s, and then a ping must
    // be answered in under 5 ms within 20 s.
    if (!waitUntil([&] { return !processRuns(m_folder + QStringLiteral("/Zendlink")); }, 15000))
        return false;
    // The load may still move the window, and the engine finishes its start-up in its own time.
    WindowPinger pinger;
    const bool answering = waitUntil(
        [&] {
            const auto answer = pinger.ping(m_mainWindow, std::chrono::milliseconds(1000));
            return answer && *answer < std::chrono::milliseconds(5);
        },
        20000);
    // The result says only whether pings got quick answers; the area is taken again after a
    // half-second pause.
    QThread::msleep(500);
    m_area = m_desktop.geometry(m_mainWindow);
    return answering;
}

void RunningProgram::resetPeakMemory() const
{
    std::vector<qint64> pids = descendantsOf(pid());
    // descendantsOf leaves out the program itself, so it is added here.
    pids.push_back(pid());
    for (const qint64 each : pids)
        resetPeak(QString::number(each));
}

Memory RunningProgram::memory() const
{
    Memory memory{statusMegabytes(QString::number(pid()), "VmRSS"),
                  statusMegabytes(QString::number(pid()), "VmHWM")};
    for (const qint64 each : descendantsOf(pid())) {
        const double resident = statusMegabytes(QString::number(each), "VmRSS");
        memory.engineNow += resident;
        memory.largestEngineProcessNow = std::max(memory.largestEngineProcessNow, resident);
        memory.enginePeak += statusMegabytes(QString::number(each), "VmHWM");
    }
    return memory;
}

void RunningProgram::end()
{
    if (running()) {
        // Descendants are listed before the kill, since orphaned processes are reparented and
        // would no longer trace back to the program.
        const std::vector<qint64> engine = descendantsOf(pid());
        m_process.kill();
        m_process.waitForFinished(10000);
        // Without their program the engine's processes end by themselves.
        waitUntil(
            [&] {
                // A descendant counts as gone when its /proc entry is missing, when it cannot be
                // signalled, or when its resident memory reads 0.
                for (const qint64 each : engine)
                    if (QFileInfo::exists(QStringLiteral("/proc/%1").arg(each)) &&
                        kill(pid_t(each), 0) == 0 && statusMegabytes(QString::number(each), "VmRSS") > 0)
                        return false;
                return true;
            },
            10000);
    }
    if (!m_folder.isEmpty())
        waitUntil([&] { return !processRuns(m_folder + QStringLiteral("/Zendlink")); }, 15000);
}

} // namespace desktop
