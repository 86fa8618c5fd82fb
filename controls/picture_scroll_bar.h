#pragma once
// The program's own vertical scroll bar, drawn from pictures: up arrow, track, thumb with a grip, down
// arrow. It holds a value from 0 to its maximum; the arrows only report, and the host moves the thumb by
// setValue.

#include "controls/release_place.h"
#include "controls/scroll_bar_logic.h"

#include <QImage>
#include <QWidget>

class QTimer;

namespace controls
{

class PropertyBag;

class PictureScrollBar : public QWidget
{
    Q_OBJECT
  public:
    explicit PictureScrollBar(QWidget* parent = nullptr);

    /// Stored only; it disables nothing.
    bool enabledFlag() const { return enabled_; }
    void setEnabledFlag(bool enabled);
    qint64 maximum() const { return logic_.maximum(); }
    void setMaximum(qint64 max);
    /// The value that follows the thumb.
    qint64 value();
    void setValue(qint64 value);
    /// The control's height in twips.
    int heightInTwips();
    void setHeightInTwips(int heightTwips);
    /// Shows the value as the track's tooltip.
    bool showTip() const { return showTip_; }
    void setShowTip(bool show);

    const ScrollBarLogic& logic() const { return logic_; }

    void readProperties(const PropertyBag& bag);
    void writeProperties(PropertyBag& bag) const;

  signals:
    void pointerMoved();
    void actionTriggered();
    void valueSet();
    void upArrowClicked();
    void downArrowClicked();
    void thumbClicked();
    void characterTyped(int character);
    void scrolled();
    void propertyChanged(const QString& name);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

  private:
    struct PartPoint {
        ScrollPart part;
        double x;
        double y;
    };
    PartPoint partPoint(ScrollPart part, const QPointF& position) const;
    ScrollPart partUnderPointer(const QPointF& position) const;
    void followLogic();

    ScrollBarLogic logic_;
    QTimer* notice_;
    ScrollPart focusPart_ = ScrollPart::None;
    ReleasePlace releasePlace_;
    QImage pictures_[4][3]; // up, down, thumb, grip by normal, hover, pressed
    QImage track_;
    bool enabled_ = true;
    bool showTip_ = false;
    qint64 persistedValue_ = 0;
    int storedHeight_ = 1200;
    int minimum_ = 0; // persisted, never used
};

} // namespace controls
