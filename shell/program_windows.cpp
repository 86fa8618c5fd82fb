#include "shell/program_windows.h"

#include <QApplication>
#include <QList>

namespace windows {

void destroyAllWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Guarded pointers: freeing one window may free another that is on the list.
    QList<QPointer<QWidget>> remaining;
    for (QWidget* window : QApplication::topLevelWidgets())
        remaining.append(window);
    for (const QPointer<QWidget>& window : remaining)
        delete window.data();
}

} // namespace windows
