#pragma once
// The program's file dialogs are Qt's own dialog, the same on every desktop, and list their files as the rest
// of the program speaks: folders, sizes, types and dates in Chinese, in columns wide enough for their texts.

class QFileDialog;

namespace controls
{

/// Gets `dialog` ready to be shown: Qt's own dialog, its file list in Chinese, its columns fitted to their
/// texts whenever a folder has been read (the dialog grows for them, as far as the screen allows).
void prepareFileDialog(QFileDialog& dialog);

} // namespace controls
