/*
 * Shared helpers for the end-to-end tests: a polling wait, xdotool runs and the parsing of their
 * output, twip-to-pixel points, and starting the real main program with a runtime folder of its
 * own. waitForMainWindow combines them, waiting first for the main window and then for the splash
 * program to go.
 */
#include "desktop_driver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

bool waitFor(const std::function<bool()>& done, int limitMs, int pollMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // The limit is checked only after done() fails, so a condition that already holds returns
        // true even with a limit of 0.
        if (clock.elapsed() > limitMs)
            return false;
        QThread::msleep(pollMs);
    }
    return true;
}

QString xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // Output printed before a 10-second timeout is still returned; a failed start returns an empty
    // string.
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QRect windowGeometry(const QString& window)
{
    QRect rect;
    for (const QString& line :
         xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})
             .split(QLatin1Char('\n'))) {
        // --shell prints KEY=value lines; a value that does not parse becomes 0, and a key that is
        // absent leaves that part of the empty rectangle unchanged.
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (line.startsWith(QLatin1String("X=")))
            rect.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            rect.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            rect.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            rect.setHeight(value);
    }
    return rect;
}

QPoint inWindow(const QRect& window, int leftTwips, int topTwips)
{
    // 15 twips per pixel is the 96 DPI ratio: (1500, 720) twips is 100 pixels right of the corner
    // and 48 below it.
    return window.topLeft() + QPoint(leftTwips / 15, topTwips / 15);
}

QRect settledGeometry(const QString& window)
{
    QRect last = windowGeometry(window);
    waitFor(
        [&] {
            // Sleeping inside the check means two reads 400 ms apart must agree before the window
            // counts as settled; after 10 seconds the last read is returned even if the window
            // still moved.
            QThread::msleep(400);
            const QRect now = windowGeometry(window);
            const bool still = now == last;
            last = now;
            return still;
        },
        10000);
    return last;
}

QStringList findProcessWindows(qint64 pid, const QString& name)
{
    // --all makes a window match only if both the process and the name match.
    return xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), name})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void useOwnRuntime(QProcess& program, const QString& runtime)
{
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

bool writeNotingSplashProgram(const QString& folder)
{
    QFile splashProgram(folder + QStringLiteral("/Zendlink"));
    // The script appends one line per start, which splashStartsNoted counts by its newlines.
    const bool written =
        splashProgram.open(QIODevice::WriteOnly) &&
        splashProgram.write(
            QStringLiteral("#!/bin/sh\necho started >> '%1/splash-starts.txt'\n").arg(folder).toLocal8Bit()) >
            0;
    splashProgram.close();
    return written && splashProgram.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

int splashStartsNoted(const QString& folder)
{
    QFile file(folder + QStringLiteral("/splash-starts.txt"));
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

void startMainProgram(QProcess& program, const QString& programFolder, const QString& runtime)
{
    useOwnRuntime(program, runtime);
    program.start(programFolder + QStringLiteral("/Zendrel"), {});
}

QString waitForMainWindow(const QProcess& program)
{
    const auto mainWindowShown = [&] {
        const QString window =
            findProcessWindows(program.processId(), QStringLiteral("^Zendrel 2010$")).value(0);
        // The window counts only once it exists and is wider than 700 pixels.
        return !window.isEmpty() && windowGeometry(window).width() > 700;
    };
    const auto splashGone = [] {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--classname"), QStringLiteral("Zendlink")})
            .isEmpty();
    };
    if (!waitFor(mainWindowShown))
        return {};
    // The splash program goes after its second wrap; a test goes on after a while even if it has not.
    waitFor(splashGone, 15000);
    // Let the main window's load write its page before a test points at it.
    QThread::msleep(1000);
    return findProcessWindows(program.processId(), QStringLiteral("^Zendrel 2010$")).value(0);
}
