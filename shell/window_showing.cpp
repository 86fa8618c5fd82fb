/*
 * Shows a window, clears its minimised or maximised bits as asked, and raises it with the
 * stay-on-top flag.
 */
#include "shell/window_showing.h"

#include <QWidget>

namespace shell
{

void showTopMost(QWidget& window, WindowStateChange change)
{
    // Qt hides a widget whose window flags change, so the flag is set only when absent, and show()
    // follows.
    if (!(window.windowFlags() & Qt::WindowStaysOnTopHint))
        window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.show();
    Qt::WindowStates state = window.windowState();
    if (change == WindowStateChange::Normal)
        state &= ~(Qt::WindowMinimized | Qt::WindowMaximized);
    else if (change == WindowStateChange::RestoreIfMinimised)
        state &= ~Qt::WindowMinimized;
    if (state != window.windowState())
        window.setWindowState(state);
    window.raise();
}

} // namespace shell
