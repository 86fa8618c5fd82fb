// Pointer input that the program reads late: the pointer is pressed, released and moved on by xdotool while
// the window thread waits for it, as while a busy handler runs. Each release must still end what its press
// began.

#include "controls/picture_button.h"
#include "controls/tool_window_frame.h"
#include "platform/twips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace controls;
using platform::twipsToPixels;

namespace
{

// Runs xdotool and waits for it without handling any event meanwhile.
void xdotoolWhileBusy(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0);
}

QStringList at(const QPoint& point)
{
    return {QString::number(point.x()), QString::number(point.y())};
}

// Runs xdotool while the window thread goes on handling events.
void xdotoolMeanwhile(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    while (xdotool.state() != QProcess::NotRunning)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(xdotool.exitCode(), 0);
}

// Handles events for a while: long enough for the window manager and the program to act on what came in. Only
// where nothing must happen, which no condition can wait for.
void handleEventsFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(LateRelease, AReleaseOnTheButtonClicksItThoughThePointerMovedOnAtOnce)
{
    QWidget host;
    host.setWindowFlags(Qt::FramelessWindowHint);
    auto* button = new PictureButton(&host);
    button->setGeometry(10, 10, twipsToPixels(1290), twipsToPixels(345));
    host.setGeometry(100, 100, 400, 200);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicks(button, &PictureButton::clicked);

    // The window system sometimes reports such a release where the pointer went after it; a few clicks meet
    // that at least once.
    const QPoint centre = button->mapToGlobal(button->rect().center());
    for (int click = 1; click <= 4; ++click) {
        xdotoolWhileBusy(QStringList{QStringLiteral("mousemove")} + at(centre));
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->shownPicture() == PictureSlot::Hover; }));
        xdotoolWhileBusy(QStringList{QStringLiteral("mousedown"), QStringLiteral("1"),
                                     QStringLiteral("mouseup"), QStringLiteral("1"),
                                     QStringLiteral("mousemove")} +
                         at(centre + QPoint(300, 150)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == click; }, 3000)) << "click " << click;
        EXPECT_EQ(button->shownPicture(), PictureSlot::Normal);
    }
}

class FramedWindow : public QWidget
{
  public:
    FramedWindow() : frame(this) { resize(twipsToPixels(6000), twipsToPixels(4000)); }
    ToolWindowFrame frame;
};

// A drag of the title strip moves the window with the pointer until the release; quick clicks on the strip,
// each released before the window manager took the pointer for the move its press asked for, move it nowhere.
TEST(LateRelease, TheTitleStripMovesTheWindowOnlyWhileTheButtonIsDown)
{
    FramedWindow window;
    window.show();
    window.frame.placeAtLoad();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    handleEventsFor(300);
    const QPoint start = window.pos();
    const QWidget* strip = window.frame.titleStrip();
    const QPoint onStrip = strip->mapToGlobal(QPoint(twipsToPixels(600), strip->height() / 2));
    const QPoint aside(120, 90);

    xdotoolMeanwhile(QStringList{QStringLiteral("mousemove")} + at(onStrip) +
                     QStringList{QStringLiteral("mousedown"), QStringLiteral("1")});
    handleEventsFor(300);
    xdotoolMeanwhile(QStringList{QStringLiteral("mousemove")} + at(onStrip + aside));
    xdotoolMeanwhile({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.pos() == start + aside; }));

    const QPoint place = window.pos();
    const QPoint onMovedStrip = onStrip + aside;
    for (int click = 1; click <= 3; ++click) {
        xdotoolMeanwhile(QStringList{QStringLiteral("mousemove")} + at(onMovedStrip) +
                         QStringList{QStringLiteral("mousedown"), QStringLiteral("1"),
                                     QStringLiteral("mouseup"), QStringLiteral("1")});
        handleEventsFor(300);
        // The button is up: a window still being moved would follow the pointer now.
        xdotoolMeanwhile(QStringList{QStringLiteral("mousemove")} + at(onMovedStrip + aside));
        handleEventsFor(300);
        EXPECT_EQ(window.pos(), place) << "after click " << click;
    }
}

} // namespace
