/*
 * Shows one Qt file dialog for a .wav file, set to open or save by mode, and returns the first
 * selected path or an empty string.
 */
#include "controls/sound_file_dialog.h"

#include "controls/file_dialog.h"

#include <QFileDialog>

namespace controls
{

static constexpr int kNameBoxLength = 255;

QString showFileDialog(const QString& mode, const QString& title, const QString& defaultName, QWidget* owner)
{
    // A default name too long for the name box gives an empty result before any dialog is built,
    // just as a cancel would.
    if (defaultName.size() > kNameBoxLength)
        return {};
    QFileDialog dialog(owner, title);
    // Qt's own dialog, the same on every desktop, so it honours the owner and the window flags alike.
    prepareFileDialog(dialog);
    dialog.setNameFilters({QStringLiteral("声音文件(*.wav)"), QStringLiteral("所有文件(*.*)")});
    if (mode.toUpper() == QLatin1String("OPEN")) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("wav"));
    }
    dialog.selectFile(defaultName);
    // An accepted dialog with no selection counts as a cancel, so constFirst below never reads an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace controls
