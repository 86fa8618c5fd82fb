#pragma once
// grep as the baseline of a plain pass over a data file.

#include <QByteArray>
#include <QStringList>

/// Runs grep with the arguments in the C locale (byte comparison, as the coded keys are compared) and returns
/// its output. Patterns must come from a file (-f): an argument would reach grep re-encoded, not as the
/// data's bytes.
QByteArray runGrep(const QStringList& arguments);
