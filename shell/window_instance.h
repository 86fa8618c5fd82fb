#pragma once
// Every window exists once and is created on first use: a WindowInstance holds that one instance.

#include <QObject>
#include <QPointer>

namespace shell
{

template <class Window> class WindowInstance
{
  public:
    /// The window, created (and thereby loaded) when it is not loaded yet. A window that asks to be unloaded
    /// (its own close button) is unloaded through here, so the next get() loads a new one.
    Window& get()
    {
        if (!m_window) {
            m_window = new Window;
            if constexpr (requires { &Window::unloadRequested; })
                QObject::connect(m_window.data(), &Window::unloadRequested, m_window.data(),
                                 [this] { unload(); });
        }
        return *m_window;
    }

    /// The window when it is loaded, else nullptr; never creates it.
    Window* loaded() const { return m_window.data(); }

    /// Hides the window and frees it once control is back in the event loop, so a window may be unloaded from
    /// inside one of its own handlers. Its destructor is its unload handler. The next get() loads a new one.
    void unload()
    {
        if (!m_window)
            return;
        Window* window = m_window.data();
        m_window.clear();
        window->hide();
        window->deleteLater();
    }

  private:
    QPointer<Window> m_window;
};

} // namespace shell
