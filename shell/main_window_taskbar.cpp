// Fitting the window to the work area, and its taskbar entry: the window is borderless but keeps a taskbar
// entry of its own, and what the user does to that entry (minimise, restore, maximise, close) arrives as a
// window state change, relayed through the slot taskbarRequest as the words the window acts on.

#include "shell/main_window.h"

#include "platform/guarded_steps.h"
#include "platform/twips.h"
#include "shell/main_frame.h"
#include "shell/twips_rect.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindowStateChangeEvent>

namespace shell
{

namespace
{
constexpr int kDesignWidthTwips = 11775;
constexpr int kDesignHeightTwips = 8670;

const QScreen* screenOf(const QWidget& widget)
{
    if (const QScreen* screen = widget.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}
} // namespace

QRect MainWindow::geometryInTwips() const
{
    return pixelsToTwips(isMaximized() || isMinimized() ? normalGeometry() : geometry());
}

void MainWindow::setGeometryInTwips(const QRect& twips)
{
    setGeometry(twipsToPixels(twips));
}

void MainWindow::toggleWorkAreaMax()
{
    platform::runGuarded([&] {
        const QScreen* screen = screenOf(*this);
        const QRect workArea = pixelsToTwips(screen->availableGeometry());
        const QRect fallback =
            centredIn({kDesignWidthTwips, kDesignHeightTwips}, pixelsToTwips(screen->geometry()));
        setGeometryInTwips(workArea_.toggle(geometryInTwips(), workArea, fallback));
    });
}

void MainWindow::maximiseByButton()
{
    workArea_.enterFitted(geometryInTwips());
    maximisedByButton_ = true;
    showMaximized();
    frame_->shapeWindow();
}

void MainWindow::restoreFromMaximised()
{
    showNormal();
    maximisedByButton_ = false;
    frame_->shapeWindow();
}

void MainWindow::minimiseOperation()
{
    platform::runGuardedSteps([&] { hidePopup(); },
                              [&] {
                                  if (!isMinimized())
                                      showMinimized();
                              });
}

void MainWindow::restoreOperation()
{
    platform::runGuardedSteps(
        [&] { setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); },
        [&] { maximisedByButton_ = false; }, [&] { frame_->shapeWindow(); },
        [&] { frame_->showMaximiseLook(); });
}

void MainWindow::relayTaskbarRequest()
{
    const QString word = taskbarRequest.text();
    if (word.compare(QLatin1String("zuixiao"), Qt::CaseInsensitive) == 0) {
        minimiseOperation();
        frame_->parkTooltips();
    } else if (word.compare(QLatin1String("zuida"), Qt::CaseInsensitive) == 0) {
        platform::runGuardedSteps([&] { workArea_.enterFitted(geometryInTwips()); },
                                  [&] {
                                      setWindowState(Qt::WindowNoState);
                                      show();
                                      setGeometry(screenOf(*this)->availableGeometry());
                                  },
                                  [&] { frame_->shapeWindow(); }, [&] { frame_->parkTooltips(); });
        // The next maximise must be a change of the slot's text again.
        taskbarRequest.setText(QStringLiteral("zuida2"));
    } else if (word.compare(QLatin1String("huanyuan"), Qt::CaseInsensitive) == 0) {
        restoreOperation();
        frame_->parkTooltips();
    }
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // An Alt pressed before the window lost the keyboard (Alt+Tab) must not pair with a later F4.
        shortcutKeys_.forgetKeys();
        return;
    }
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const Qt::WindowStates now = windowState();
    if (now & Qt::WindowMinimized && !(before & Qt::WindowMinimized))
        taskbarRequest.setText(QStringLiteral("zuixiao"));
    else if (before & Qt::WindowMinimized && !(now & Qt::WindowMinimized))
        taskbarRequest.setText(QStringLiteral("huanyuan"));
    else if (now & Qt::WindowMaximized && !(before & Qt::WindowMaximized) && !maximisedByButton_)
        taskbarRequest.setText(QStringLiteral("zuida"));
}

} // namespace shell
