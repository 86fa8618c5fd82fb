#pragma once
// The test display as a learner meets it, for the benchmarks that time a program from outside: input
// sent through the X server's test extension as a hand's would come, the screen read back from the
// server as the learner sees it, and the program's windows found and pinged the way a window manager
// does. One connection of its own, so nothing of it runs in the program measured.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

typedef struct _XDisplay Display;

namespace desktop
{

using Clock = std::chrono::steady_clock;
using Moment = Clock::time_point;

/// Milliseconds from `from` to `to`.
inline double msBetween(Moment from, Moment to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class XDesktop
{
  public:
    /// Connects to the display named by DISPLAY.
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    bool connected() const { return m_display != nullptr; }

    // Input. Each returns the moment just before it went to the server.
    Moment movePointer(QPoint at);
    Moment click(QPoint at, int button = 1);
    Moment pressButton(QPoint at, int button = 1);
    Moment releaseButton(QPoint at, int button = 1);
    /// A key given by its X name ("End", "F2", "a"), with Control held when `control`.
    Moment key(const char* name, bool control = false);
    /// Types plain ASCII letters and digits.
    Moment type(const QString& letters);

    /// The whole screen.
    QRect screen() const;
    /// What the screen shows in `area` now.
    QImage grab(const QRect& area);

    struct ClientWindow {
        unsigned long window = 0;
        qint64 pid = 0;
        QString name;
    };
    /// The mapped top-level windows the window manager manages.
    std::vector<ClientWindow> clientWindows();
    /// The mapped top-level windows of process `pid` whose name matches `name` (a regular expression).
    std::vector<unsigned long> windowsOf(qint64 pid, const QString& name);
    /// A window's place on the screen, its frame left out.
    QRect geometry(unsigned long window);
    /// The window that has the keyboard, or the top-level window holding it.
    unsigned long focusedTopLevel();

  private:
    Moment button(QPoint at, int button, bool down);
    unsigned long topLevelOf(unsigned long window);

    Display* m_display = nullptr;
    unsigned long m_root = 0;
    unsigned long m_pidAtom = 0;
    unsigned long m_nameAtom = 0;
    unsigned long m_utf8Atom = 0;
};

/// Asks a window whether it answers, as a window manager does (_NET_WM_PING), over a connection of its
/// own that hears the answers. A program answers only from its window thread, so the time to an answer
/// is how long its window is frozen.
class WindowPinger
{
  public:
    WindowPinger();
    ~WindowPinger();
    WindowPinger(const WindowPinger&) = delete;
    WindowPinger& operator=(const WindowPinger&) = delete;

    /// The time until `window` answered, or nullopt when it did not within `limit`.
    std::optional<Clock::duration> ping(unsigned long window, std::chrono::milliseconds limit);

  private:
    Display* m_display = nullptr;
    unsigned long m_root = 0;
    unsigned long m_pingAtom = 0;
    unsigned long m_protocolsAtom = 0;
    unsigned long m_serial = 0;
};

/// A pause between two readings of the screen, so that a benchmark waiting leaves the processors to the
/// program it waits for; short beside what it measures.
void idle();

/// Colours of what the program paints: text on the page and in the lookup bar is dark, the marks of the
/// full-text search red, the phonetics in the lookup bar orange.
bool isDark(QRgb pixel);
bool isRed(QRgb pixel);
bool isOrange(QRgb pixel);
/// How many pixels of `image` are of the colour.
int pixelsOf(const QImage& image, bool (*colour)(QRgb));
/// Whether `image` shows text: some dark pixels, but not a mostly dark area (a window not painted yet
/// shows black).
bool showsText(const QImage& image, int atLeast = 20);
/// How many pixels differ between two images of the same size.
int differingPixels(const QImage& a, const QImage& b);

} // namespace desktop
