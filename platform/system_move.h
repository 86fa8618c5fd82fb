#pragma once
// The window manager's move or resize of a borderless window by the pointer, as a press on a caption or a
// frame edge starts it. The press that starts it may be handled only after its release was made (a quick
// click while the program was busy): the window manager then never sees that release and would go on moving
// the window with the pointer until the next click. So the release, when it reaches the program, ends what
// the press started.

#include <QPointer>
#include <QWindow>

namespace platform
{

class SystemMove
{
  public:
    /// Starts the window manager's move of window, or its resize from edges when they are given.
    void start(QWindow* window, Qt::Edges edges = {});
    /// A mouse button's release reached the program. A release the window manager takes while it moves the
    /// window never reaches the program, so a move or resize started since is one it has not seen end: it
    /// ends now.
    void released();

  private:
    QPointer<QWindow> window_;
};

} // namespace platform
