#pragma once
// The open dialog for one ".txt" file, shared by the big-file viewer, the reading pacer and the
// duplicate-word filter. It starts in the folder of the last file chosen in any dialog.

#include <QString>

class QWidget;

namespace reader
{

/// Shows the dialog above owner, starting in lastDialogFolder or, while that is empty, in startFolder.
/// Returns the chosen path, or "" when nothing was chosen; a choice updates lastDialogFolder.
QString openTextFileDialog(QWidget* owner, const QString& startFolder);

/// The folder, with its trailing separator, that a chosen path leaves in lastDialogFolder; "" when the
/// path's last separator stands at its very start (nothing to remember).
QString dialogFolderOf(const QString& path);

} // namespace reader
