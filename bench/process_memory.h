#pragma once
// What the benchmarks read of a process's memory from /proc: a status field (VmRSS, VmHWM) in megabytes,
// and the peak started afresh so that a later VmHWM is the peak of the work in between.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

/// A /proc status field of process `pid` in megabytes, or 0.
inline double statusMegabytes(const QString& pid, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

/// statusMegabytes() of this process.
inline double ownStatusMegabytes(const QByteArray& field)
{
    return statusMegabytes(QString::number(QCoreApplication::applicationPid()), field);
}

/// Starts the peak resident size of process `pid` afresh.
inline void resetPeak(const QString& pid)
{
    QFile clear(QStringLiteral("/proc/%1/clear_refs").arg(pid));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

/// resetPeak() of this process.
inline void resetOwnPeak()
{
    resetPeak(QString::number(QCoreApplication::applicationPid()));
}
