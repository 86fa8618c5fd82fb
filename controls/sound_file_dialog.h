#pragma once
// Asks the user for one sound file with the open or save dialog and gives back its path.

#include <QString>

class QWidget;

namespace controls
{

/// mode "OPEN" in any case shows the open dialog (the file must exist); any other mode the save dialog,
/// which adds ".wav" to a name typed without one and asks before overwriting. The name box starts with
/// defaultName; the filters offer sound files first, then all files. Returns the chosen path, or "" when
/// the user cancels or defaultName is longer than the 255 characters the name box holds. owner is the
/// window that asks, so the dialog stays above it even when it is top-most.
QString showFileDialog(const QString& mode, const QString& title, const QString& defaultName, QWidget* owner);

} // namespace controls
