#pragma once
// The message box that tells the learner why a file is not opened.

#include "platform/regular_file.h"

#include <QString>

namespace controls {

/// Why a refused file is not opened, as the message box says it; empty for what passes in silence
/// (nothing refused, a missing file, a read error), as opening a missing file always has.
QString refusalReason(platform::FileRefusal refusal);

/// Shows refusalReason() in the program's message box ("系统提示!", "OK") when it is not empty.
void tellRefusal(platform::FileRefusal refusal);

/// Tells that a document too large for the reader page was opened in the big-file viewer instead.
void tellOpenedInBigFileViewer();

/// Tells that a file under a picture's name holds no picture.
void tellNotAPicture();

} // namespace controls
