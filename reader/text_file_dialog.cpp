/*
 * Lets the user pick one existing ".txt" file in Qt's dialog, starting in the remembered folder,
 * and remembers the chosen file's folder for later dialogs.
 */
#include "reader/text_file_dialog.h"

#include "controls/file_dialog.h"
#include "platform/program_state.h"

#include <QDir>
#include <QFileDialog>

namespace reader
{

QString dialogFolderOf(const QString& path)
{
    // Only the index comes from the normalised path; the folder is cut from the path as given. For
    // example "/home/a/b.txt" gives "/home/a/", while "/b.txt" has its separator at 0 and gives
    // "".
    const qsizetype separator = QDir::fromNativeSeparators(path).lastIndexOf(u'/');
    return separator >= 1 ? path.left(separator + 1) : QString();
}

QString openTextFileDialog(QWidget* owner, const QString& startFolder)
{
    const QString folder =
        platform::program::lastDialogFolder.isEmpty() ? startFolder : platform::program::lastDialogFolder;
    QFileDialog dialog(owner, QStringLiteral("打开文件"), folder);
    // Qt's own dialog, so it stays above a top-most owner on every desktop.
    controls::prepareFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("文本文件 (*.txt)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Surrounding spaces are trimmed before the path is remembered and returned.
    const QString path = dialog.selectedFiles().constFirst().trimmed();
    const QString chosenFolder = dialogFolderOf(path);
    // A path with no usable folder leaves the remembered folder as it was.
    if (!chosenFolder.isEmpty())
        platform::program::lastDialogFolder = chosenFolder;
    return path;
}

} // namespace reader
