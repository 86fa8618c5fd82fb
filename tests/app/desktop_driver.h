#pragma once
// What the end-to-end tests do to the real programs on the test display: wait, and drive the pointer,
// keyboard and windows through xdotool.

#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

/// Polls every pollMs until done() holds; false once limitMs has passed (the limit only keeps a broken run
/// from hanging).
bool waitFor(const std::function<bool()>& done, int limitMs = 60000, int pollMs = 50);

/// Runs xdotool with the arguments and returns what it printed, trimmed.
QString xdotool(const QStringList& arguments);

/// A window's place and size on the screen, as the window manager reports them.
QRect windowGeometry(const QString& window);

/// A point of a window given in twips of its design from its top left corner.
QPoint inWindow(const QRect& window, int leftTwips, int topTwips);

/// The window's place and size once the program and the window manager have stopped moving it (a window just
/// shown may still be placed by its load).
QRect settledGeometry(const QString& window);

/// The visible windows of the process `pid` whose name matches (other tests may run programs with the same
/// caption on this display, so windows are found by their process).
QStringList findProcessWindows(qint64 pid, const QString& name);

/// Gives a program to be started the runtime folder `runtime` of its own, so its single-instance lock meets
/// no other test's program, and the xcb display.
void useOwnRuntime(QProcess& program, const QString& runtime);

/// Writes into `folder` a splash program (Zendlink) that only notes each start; false when it cannot.
bool writeNotingSplashProgram(const QString& folder);
/// How many starts the splash program of writeNotingSplashProgram() in `folder` has noted.
int splashStartsNoted(const QString& folder);

/// Starts the real main program from the program folder with useOwnRuntime.
void startMainProgram(QProcess& program, const QString& programFolder, const QString& runtime);

/// The main window of the started program once start-up is over: the splash program gone and the main window
/// shown at its size; empty if that does not come within a minute.
QString waitForMainWindow(const QProcess& program);
