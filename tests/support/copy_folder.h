#pragma once
#include <QString>

/// Copies every file under the folder `from` to the same place under `to`, with its permissions: a test
/// runs the programs from a copy of the built program folder, so that what they write stays in a folder of
/// its own.
void copyFolder(const QString& from, const QString& to);
