#pragma once
// The real program, started from a program folder of the benchmark's own on the test display, with the
// test environment's sound server and runtime folder (its single-instance lock lives there, so no other
// copy of the program may run in that environment meanwhile).

#include "bench/support/x_desktop.h"

#include <QByteArray>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace desktop
{

struct LibraryFile {
    QString name;
    QByteArray bytes;
};

/// A copy of the built program folder whose library holds the given files and nothing else, so that the
/// book tree lists them alone, in name order.
class ProgramFolder
{
  public:
    explicit ProgramFolder(const std::vector<LibraryFile>& library);
    bool ok() const { return m_ok; }
    QString path() const { return m_folder.path(); }
    QString libraryPath(const QString& name) const;

  private:
    QTemporaryDir m_folder;
    bool m_ok = false;
};

/// The resident and peak memory, in megabytes, of a process and of all its descendants (the web
/// engine's processes), and the resident memory of the largest of those (the page's renderer, once a
/// page of some size is shown).
struct Memory {
    double programNow = 0;
    double programPeak = 0;
    double engineNow = 0;
    double enginePeak = 0;
    double largestEngineProcessNow = 0;
};

/// Readies `process` to start a program on the test display as the benchmarks start the real one: the test
/// environment's variables, the X platform, and its output thrown away.
void prepareDesktopProcess(QProcess& process);

class RunningProgram
{
  public:
    explicit RunningProgram(XDesktop& desktop) : m_desktop(desktop) {}
    ~RunningProgram() { end(); }

    /// Starts the main program of `folder`; the moment it was asked to start.
    Moment start(const QString& folder);
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }

    /// The main window once it is on the screen at its start-up size; 0 when it is not within `limitMs`.
    unsigned long waitForMainWindow(int limitMs = 60000);
    /// Start-up over: the main window shown, the splash program gone, the window answering at once.
    bool waitUntilSettled();
    unsigned long mainWindow() const { return m_mainWindow; }
    /// The main window's place on the screen.
    QRect area() const { return m_area; }

    /// Starts the peaks of the program's memory and of its engine's afresh.
    void resetPeakMemory() const;
    Memory memory() const;

    /// Ends the program and waits until it, its engine and its splash program are gone.
    void end();

  private:
    XDesktop& m_desktop;
    QProcess m_process;
    QString m_folder;
    unsigned long m_mainWindow = 0;
    QRect m_area;
};

} // namespace desktop
