#pragma once
// The baseline the lookup benchmarks compare against: grep over the same files, comparing bytes.

#include <QByteArray>
#include <QProcess>
#include <QStringList>

/// Runs grep with the arguments in the C locale and returns what it printed.
inline QByteArray runGrep(const QStringList& arguments)
{
    QProcess grep;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    grep.setProcessEnvironment(environment);
    grep.start(QStringLiteral("grep"), arguments);
    grep.waitForFinished(-1);
    return grep.readAllStandardOutput();
}
