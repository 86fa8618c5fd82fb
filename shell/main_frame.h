#pragma once
// The main window's own frame: the painted title bar, the caption buttons with their hover looks and delayed
// tooltip pictures, moving by the title bar, resizing from every edge and corner, the minimum size and the
// region with rounded top corners. The window forwards its own surface's mouse events and its painting here.

#include "controls/release_place.h"
#include "platform/system_move.h"
#include "shell/frame_geometry.h"

#include <QImage>
#include <QObject>
#include <QPointF>

class QLabel;
class QMouseEvent;
class QPainter;
class QTimer;
class QWidget;

namespace shell
{

class MainWindow;

class MainFrame : public QObject
{
  public:
    /// Builds the frame's pieces on window; content is the window's content frame.
    MainFrame(MainWindow& window, QWidget* content);

    /// Region, minimum size, the content frame, the bottom strip, the grip and the right title piece. It
    /// never shows the window: the window loads hidden behind the splash, which shows it on the bar's first
    /// wrap.
    void shapeWindow();
    /// Paints the title bar onto the window.
    void paintTitleBar(QPainter& painter);

    // The window's own surface.
    void windowPressed(QMouseEvent* event);
    void windowMoved(QMouseEvent* event);
    void windowReleased(QMouseEvent* event);
    void windowDoubleClicked(QMouseEvent* event);

    /// Caption button clicks: 0 minimise, 1 maximise or restore, 2 close.
    void captionButtonClicked(int index);
    /// The maximise button's look follows the window state (maximise or restore).
    void showMaximiseLook();
    /// Puts a tooltip picture back out of sight and stops the tooltip clock.
    void parkTooltips();

    /// The caption button the pointer last entered: 10 minimise, 11 maximise/restore, 12 close.
    int hoverButton = 0;

    QWidget* rightTitlePiece = nullptr;
    QLabel* leftTitlePiece = nullptr;
    QLabel* captionButtons[3] = {};
    QLabel* minimiseTip = nullptr;
    QLabel* maximiseTip = nullptr;
    QLabel* closeTip = nullptr;
    QWidget* bottomStrip = nullptr;
    QWidget* grip = nullptr;
    QWidget* cornerPiece = nullptr;
    QTimer* tooltipTimer = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool surfacePressed(QWidget* surface, FrameSurface kind, QMouseEvent* event);
    void setPointerFrom(QWidget* surface, FrameSurface kind, const QPointF& position);
    bool resizeFrom(FrameZone zone);
    bool captionButtonEvent(int index, QEvent* event);
    void tooltipTick();
    QLabel* tooltipFor(int hover) const;
    QLabel* buttonFor(int hover) const;
    void park(QLabel* tip, QLabel* under);
    bool maximised() const;

    MainWindow& window_;
    QWidget* content_;
    QImage middlePiece_;
    TooltipClock clock_;
    QPointF dragOrigin_;
    bool leftPressedOnSurface_ = false;
    controls::ReleasePlace captionReleasePlaces_[3];
    platform::SystemMove systemMove_;
};

} // namespace shell
