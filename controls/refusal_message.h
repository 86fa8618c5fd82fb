#pragma once
// The message box that tells the learner why a file is not opened.

#include "platform/regular_file.h"

#include <QString>

namespace controls
{

/// Why a refused file is not opened, as the message box says it; empty only when nothing was refused.
QString refusalReason(platform::FileRefusal refusal);

/// Shows refusalReason() in the program's message box ("系统提示!", "OK") for every refusal.
void tellRefusal(platform::FileRefusal refusal);

/// tellRefusal() for a file the library names, except one that is missing or cannot be read, which
/// passes in silence there: an entry of the library that vanished meanwhile has always changed nothing.
void tellLibraryRefusal(platform::FileRefusal refusal);

/// Tells that a document too large for the reader page was opened in the big-file viewer instead.
void tellOpenedInBigFileViewer();

/// Tells that a file under a picture's name holds no picture.
void tellNotAPicture();

} // namespace controls
