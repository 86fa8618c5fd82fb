/*
 * Starts grep as a child process and returns its standard output once it has finished.
 */
#include "bench/dictionary/grep_baseline.h"

#include <QProcess>
#include <QProcessEnvironment>

QByteArray runGrep(const QStringList& arguments)
{
    QProcess grep;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    grep.setProcessEnvironment(environment);
    grep.start(QStringLiteral("grep"), arguments);
    // A timeout of -1 waits however long grep's pass over the file takes, so output is never cut
    // short.
    grep.waitForFinished(-1);
    return grep.readAllStandardOutput();
}
