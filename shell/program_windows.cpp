/*
 * Gives access to two windows that unload themselves, and frees every top-level window at
 * shutdown.
 */
#include "shell/program_windows.h"

#include <QApplication>
#include <QList>

namespace shell::windows
{

namespace
{

template <class Window> Window& unloadableWindow(WindowInstance<Window>& instance)
{
    // Read before get() loads the window, so the unload connection is made once per load and never
    // stacks.
    const bool loading = !instance.loaded();
    Window& window = instance.get();
    if (loading)
        QObject::connect(&window, &Window::unloadRequested, &window, [&instance] { instance.unload(); });
    return window;
}

} // namespace

reader::BigFileViewer& bigFileViewerWindow()
{
    return unloadableWindow(bigFileViewer);
}

reader::ReadingPacer& pacerWindow()
{
    return unloadableWindow(pacer);
}

void destroyAllWindows()
{
    // Windows already given deleteLater are freed first, so they are not on the list taken next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Guarded pointers: freeing one window may free another that is on the list.
    QList<QPointer<QWidget>> remaining;
    for (QWidget* window : QApplication::topLevelWidgets())
        remaining.append(window);
    for (const QPointer<QWidget>& window : remaining)
        delete window.data();
}

} // namespace shell::windows
