/*
 * Drives and inspects the X display the benchmarks run on. XDesktop fakes pointer, button and key
 * events with XTest, grabs screen pixels, and finds client windows by process id and title from
 * the window manager's properties. WindowPinger sends _NET_WM_PING on a connection of its own and
 * times the answer. Both connect through openDisplay, which readies Xlib for threads and installs
 * an error handler that ignores failures, once per process; the free functions at the end classify
 * and count pixels of grabbed images.
 */
#include "bench/support/x_desktop.h"

#include <QRegularExpression>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <mutex>
#include <poll.h>
#include <thread>

namespace desktop
{

namespace
{

// One property of a window as its raw items; empty when it has none.
template <typename Item> std::vector<Item> property(Display* display, Window window, Atom name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::vector<Item> values;
    // Asks for up to 1<<20 32-bit units without deleting the property. Xlib hands format-32 data
    // over as longs whatever their size on the wire, so they are read as unsigned long; format 16
    // yields nothing.
    if (XGetWindowProperty(display, window, name, 0, 1 << 20, False, type, &actualType, &format, &items,
                           &left, &data) == Success &&
        data) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < items; ++i)
                values.push_back(Item(longs[i]));
        } else if (format == 8) {
            for (unsigned long i = 0; i < items; ++i)
                values.push_back(Item(data[i]));
        }
        XFree(data);
    }
    return values;
}

// Another program's window may go at any moment, between finding it and asking about it: the request
// then fails and its answer is empty, which is no reason to end the benchmark.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// A connection of its own; the pinger's runs on a thread of its own, so the library is made ready for
// threads before its first use.
Display* openDisplay()
{
    static std::once_flag ready;
    // XInitThreads only helps if it comes before other Xlib calls, so it runs once, before the
    // first connection opens.
    std::call_once(ready, [] {
        XInitThreads();
        XSetErrorHandler(ignoreError);
    });
    return XOpenDisplay(nullptr);
}

} // namespace

XDesktop::XDesktop()
{
    m_display = openDisplay();
    if (!m_display)
        return;
    m_root = DefaultRootWindow(m_display);
    m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
    m_nameAtom = XInternAtom(m_display, "_NET_WM_NAME", False);
    m_utf8Atom = XInternAtom(m_display, "UTF8_STRING", False);
}

XDesktop::~XDesktop()
{
    if (m_display)
        XCloseDisplay(m_display);
}

Moment XDesktop::movePointer(QPoint at)
{
    const Moment sent = Clock::now();
    // Screen -1 means the pointer's current screen. XSync returns once the server has handled the
    // event, and the moment was taken before it was sent.
    XTestFakeMotionEvent(m_display, -1, at.x(), at.y(), CurrentTime);
    XSync(m_display, False);
    return sent;
}

Moment XDesktop::button(QPoint at, int button, bool down)
{
    // The pointer moves first so the button acts at `at`; the moment returned is the button's, not
    // the move's.
    movePointer(at);
    const Moment sent = Clock::now();
    XTestFakeButtonEvent(m_display, unsigned(button), down ? True : False, CurrentTime);
    XSync(m_display, False);
    return sent;
}

Moment XDesktop::pressButton(QPoint at, int button)
{
    return this->button(at, button, true);
}

Moment XDesktop::releaseButton(QPoint at, int button)
{
    return this->button(at, button, false);
}

// A program acts on a click when the button goes up.
Moment XDesktop::click(QPoint at, int button)
{
    pressButton(at, button);
    QThread::msleep(30);
    return releaseButton(at, button);
}

Moment XDesktop::key(const char* name, bool control)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(name));
    const KeyCode controlCode = XKeysymToKeycode(m_display, XK_Control_L);
    // Control goes down and is synced before the moment is taken, so the time covers only the key
    // itself.
    if (control) {
        XTestFakeKeyEvent(m_display, controlCode, True, CurrentTime);
        XSync(m_display, False);
    }
    const Moment sent = Clock::now();
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (control)
        XTestFakeKeyEvent(m_display, controlCode, False, CurrentTime);
    XSync(m_display, False);
    return sent;
}

// As one burst, so that the program takes the whole text before it paints again.
Moment XDesktop::type(const QString& letters)
{
    const Moment sent = Clock::now();
    for (const QChar letter : letters) {
        // Each character's Latin-1 text is taken as its keysym name, so 'a' looks up the keysym
        // named a; no shift is sent.
        const KeyCode code =
            XKeysymToKeycode(m_display, XStringToKeysym(QString(letter).toLatin1().constData()));
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    }
    XSync(m_display, False);
    return sent;
}

QRect XDesktop::screen() const
{
    return QRect(0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
                 DisplayHeight(m_display, DefaultScreen(m_display)));
}

QImage XDesktop::grab(const QRect& area)
{
    // Read from the root window, so the area is in screen coordinates and shows whatever lies on
    // top.
    XImage* shot = XGetImage(m_display, m_root, area.x(), area.y(), unsigned(area.width()),
                             unsigned(area.height()), AllPlanes, ZPixmap);
    if (!shot)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    // At 32 bits per pixel, rows are copied as they are, taking the server's layout to match
    // RGB32; other depths go pixel by pixel through XGetPixel.
    if (shot->bits_per_pixel == 32) {
        for (int y = 0; y < area.height(); ++y)
            memcpy(image.scanLine(y), shot->data + qsizetype(y) * shot->bytes_per_line,
                   size_t(area.width()) * 4);
    } else {
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                image.setPixel(x, y, uint(XGetPixel(shot, x, y)));
    }
    XDestroyImage(shot);
    return image;
}

std::vector<XDesktop::ClientWindow> XDesktop::clientWindows()
{
    std::vector<ClientWindow> found;
    const Atom clientList = XInternAtom(m_display, "_NET_CLIENT_LIST", False);
    for (const unsigned long window : property<unsigned long>(m_display, m_root, clientList, XA_WINDOW)) {
        XWindowAttributes attributes;
        // A window that has gone makes the query fail and is skipped; windows that are not
        // viewable are skipped too.
        if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.map_state != IsViewable)
            continue;
        const auto pids = property<unsigned long>(m_display, window, m_pidAtom, XA_CARDINAL);
        const auto name = property<char>(m_display, window, m_nameAtom, m_utf8Atom);
        // A window without _NET_WM_PID gets pid 0.
        found.push_back({window, pids.empty() ? 0 : qint64(pids.front()),
                         QString::fromUtf8(name.data(), qsizetype(name.size()))});
    }
    return found;
}

std::vector<unsigned long> XDesktop::windowsOf(qint64 pid, const QString& name)
{
    // name is a regular expression that matches anywhere in the title unless it is anchored, as
    // the main-window search anchors it.
    const QRegularExpression wanted(name);
    std::vector<unsigned long> found;
    for (const ClientWindow& client : clientWindows())
        if (client.pid == pid && wanted.match(client.name).hasMatch())
            found.push_back(client.window);
    return found;
}

QRect XDesktop::geometry(unsigned long window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return {};
    int x = 0;
    int y = 0;
    Window child = 0;
    // Translating the origin to the root gives the window's place on the screen; width and height
    // are its own, without the border.
    XTranslateCoordinates(m_display, window, m_root, 0, 0, &x, &y, &child);
    return QRect(x, y, attributes.width, attributes.height);
}

unsigned long XDesktop::topLevelOf(unsigned long window)
{
    // Climbs parents until it finds a window carrying _NET_WM_PID, taken as the client's top
    // level; reaching the root or a failed query gives 0.
    for (Window at = window; at && at != m_root;) {
        if (!property<unsigned long>(m_display, at, m_pidAtom, XA_CARDINAL).empty())
            return at;
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, at, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        at = parent;
    }
    return 0;
}

unsigned long XDesktop::focusedTopLevel()
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    // None (0) and PointerRoot (1) are not windows, hence the comparison.
    return focus > PointerRoot ? topLevelOf(focus) : 0;
}

WindowPinger::WindowPinger()
{
    m_display = openDisplay();
    if (!m_display)
        return;
    m_root = DefaultRootWindow(m_display);
    m_pingAtom = XInternAtom(m_display, "_NET_WM_PING", False);
    m_protocolsAtom = XInternAtom(m_display, "WM_PROTOCOLS", False);
    // Answers go to the root window, to those who listen to changes of it or who manage its children.
    XSelectInput(m_display, m_root, StructureNotifyMask | SubstructureNotifyMask);
    XSync(m_display, False);
}

WindowPinger::~WindowPinger()
{
    if (m_display)
        XCloseDisplay(m_display);
}

std::optional<Clock::duration> WindowPinger::ping(unsigned long window, std::chrono::milliseconds limit)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_protocolsAtom;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(m_pingAtom);
    // A fresh serial per ping keeps a late answer to an earlier ping from counting for this one;
    // data.l[2] names the window, as the protocol asks.
    event.xclient.data.l[1] = long(++m_serial);
    event.xclient.data.l[2] = long(window);
    const Moment sent = Clock::now();
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
    const Moment end = sent + limit;
    // Drains every queued event, then waits at most 1 ms on the connection's socket, so an answer
    // is noticed within about a millisecond and the limit is checked in between.
    while (Clock::now() < end) {
        while (XPending(m_display)) {
            XEvent answer;
            XNextEvent(m_display, &answer);
            if (answer.type == ClientMessage && answer.xclient.message_type == m_protocolsAtom &&
                answer.xclient.data.l[0] == long(m_pingAtom) && answer.xclient.data.l[1] == long(m_serial))
                return Clock::now() - sent;
        }
        pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
        poll(&connection, 1, 1);
    }
    return std::nullopt;
}

void idle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

bool isDark(QRgb pixel)
{
    // Fixed thresholds on 0–255 channels: all three below 110 is dark; isRed and isOrange use
    // similar bands.
    return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 180 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isOrange(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 90 && qGreen(pixel) < 190 && qBlue(pixel) < 90;
}

int pixelsOf(const QImage& image, bool (*colour)(QRgb))
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += colour(line[x]);
    }
    return count;
}

bool showsText(const QImage& image, int atLeast)
{
    const int dark = pixelsOf(image, isDark);
    // Dark pixels must reach atLeast but stay under half the image, so a wholly dark area fails: a
    // 100×40 image with 2500 dark pixels does not count as text.
    return dark >= atLeast && dark < image.width() * image.height() / 2;
}

int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += (lineA[x] & 0xffffff) != (lineB[x] & 0xffffff);
    }
    return differing;
}

} // namespace desktop
