#pragma once
// The main program's library as its starter loads it from the program folder. The file is looked at before
// the system's loader maps it: a truncated library is mapped past its end, and the process dies of a bus
// error on the first page that is not there. What is wrong is said in words for the learner, naming the file.

#include <QString>

namespace platform
{

/// Why the shared library at `path` cannot be loaded, in words for the learner naming the file; empty when it
/// looks whole. Missing, unreadable, or not a whole shared library for this machine: another kind of file,
/// cut short, or with tables that reach past its end.
QString sharedLibraryProblem(const QString& path);

/// The address of `symbol` in the shared library at exactly `path` (no name added or changed), loaded once
/// sharedLibraryProblem() found nothing wrong with it. nullptr when it cannot be had, with `problem` saying
/// why for the learner. The library stays loaded.
void* loadLibrarySymbol(const QString& path, const char* symbol, QString& problem);

} // namespace platform
