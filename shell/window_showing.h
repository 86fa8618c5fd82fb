#pragma once
// Showing another window of the program above the others, as the commands and the side bar do.

class QWidget;

namespace shell
{

enum class WindowStateChange {
    Keep,               // the window state is left as found (a minimised window stays minimised)
    Normal,             // minimised or maximised windows come back to normal
    RestoreIfMinimised, // only a minimised window comes back; a maximised one stays maximised
};

/// Shows window, changes its state as asked, and keeps it above other windows without moving or sizing it.
void showTopMost(QWidget& window, WindowStateChange change);

} // namespace shell
