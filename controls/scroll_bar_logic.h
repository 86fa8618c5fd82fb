#pragma once
// The picture scroll bar's numbers and pointer handling, in twips: the thumb's fit for a maximum, dragging
// and track clicks, the arrows (which only report; the host moves the thumb through setValue), the keys, and
// the one-shot scroll notice that the widget's timer runs at the interval chosen here. Its values are whole
// numbers, exact however large: the big-file viewer's line numbers run far past what a float holds.

#include "controls/picture_control_logic.h"

#include <QObject>
#include <QRectF>

namespace controls
{

enum class ScrollPart { None, UpArrow, DownArrow, Track, Thumb, Grip };

class ScrollBarLogic : public QObject
{
    Q_OBJECT
  public:
    explicit ScrollBarLogic(QObject* parent = nullptr);
    ~ScrollBarLogic() override;

    /// The control's layout for its height: the track between the arrows, then the fit for 200 with the
    /// thumb half the track, whatever the maximum is.
    void layout(double controlHeightTwips);
    double controlHeight() const { return controlHeight_; }
    /// The fit for the maximum: a tenth of the usual thumb when it is above 300 (divisor 300, else 30).
    void refitThumb();
    /// The fit a new maximum gets (divisor 30).
    void setMaximum(qint64 max);
    qint64 maximum() const { return max_; }
    /// Shows v when 0 <= v <= the sizing maximum and raises valueSet; any other value changes nothing
    /// and gives false.
    bool setValue(qint64 value);
    qint64 value() const { return value_; }
    qint64 committedValue() const { return committedValue_; }
    qint64 sizingMax() const { return sizingMax_; }

    double thumbTop() const { return thumbTop_; }
    double thumbHeight() const { return thumbHeight_; }
    double ratio() const { return ratio_; }
    bool gripVisible() const { return gripVisible_; }
    double gripTop() const { return thumbHeight_ / 2 - kGripHeightTwips / 2.0; }
    /// A part's rectangle in the control, twips.
    QRectF partRect(ScrollPart part) const;
    /// The part under a point of the control (the grip over the thumb over the track).
    ScrollPart partAt(double x, double y) const;
    /// The part pointer events go to: the one holding the capture, else the one under the pointer.
    ScrollPart receiver(ScrollPart underPointer) const;

    PictureSlot arrowsPicture() const { return arrows_; }
    PictureSlot thumbPicture() const { return thumb_; }
    PictureSlot gripPicture() const { return grip_; }
    /// 0 while no scroll notice is pending, else its delay in ms.
    int noticeInterval() const { return interval_; }

    /// Pointer input on a part, in the part's own twips; buttons as masks (1 left).
    void press(ScrollPart part, int button, double x, double y);
    void move(ScrollPart part, int buttons, double x, double y);
    void release(ScrollPart part, int button, double x, double y);
    /// Keys on the part that has the focus (Windows virtual-key numbers).
    void keyDown(ScrollPart focus, int virtualKey);
    void keyUp(ScrollPart focus, int virtualKey);
    /// The scroll notice's timer fired.
    void noticeFired();

    /// The pictures' sizes: every part is as wide as the grip.
    static constexpr int kWidthTwips = 255;
    static constexpr int kUpArrowHeightTwips = 255;
    static constexpr int kDownArrowHeightTwips = 240;
    static constexpr int kGripHeightTwips = 90;

  signals:
    void pointerMoved();
    void actionTriggered();
    void valueSet();
    void upArrowClicked();
    void downArrowClicked();
    void thumbClicked();
    void scrolled();
    /// The pictures, the thumb or the notice interval changed.
    void stateChanged();

  private:
    void fit(qint64 max, double divisor);
    qint64 thumbValue() const;
    double freeTravel() const { return trackHeight_ - thumbHeight_; }
    void setInterval(int ms);
    void setPictures(PictureSlot arrows, PictureSlot thumb, PictureSlot grip);
    void thumbLit(bool lit);
    void arrowClick(ScrollPart arrow);
    void drag(double d);
    void trackClick(double y);
    bool inside(ScrollPart part, double x, double y) const;
    const void* captureOwner(ScrollPart part) const { return &captureOwners_[int(part)]; }

    double controlHeight_ = 1200;
    double trackHeight_ = 0;
    double thumbTop_ = 0;
    double thumbHeight_ = 0;
    double ratio_ = 0;
    bool gripVisible_ = true;
    qint64 max_ = 200;
    qint64 sizingMax_ = 200;
    qint64 value_ = 0;
    qint64 committedValue_ = 0;
    bool pressed_ = false;
    double grabOffset_ = 0;
    int interval_ = 0;
    PictureSlot arrows_ = PictureSlot::Normal;
    PictureSlot thumb_ = PictureSlot::Normal;
    PictureSlot grip_ = PictureSlot::Normal;
    char captureOwners_[6] = {};
};

} // namespace controls
