#pragma once
// The widget side of the picture controls: the inner box that shows a holder picture and prints the caption
// over it, and the pointer input it hands to the control's logic in twips. The caption is measured with the
// hidden measuring label's font but printed with the inner box's own font and colour, which need not agree.

#include "controls/picture_control_logic.h"
#include "controls/plain_text.h"
#include "controls/release_place.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

namespace controls
{

class PropertyBag;

class PictureControl : public QWidget
{
    Q_OBJECT
  public:
    /// The host's font object, carrying the measuring label's face.
    QFont captionFont() const;
    void setCaptionFont(const QFont& font);
    float captionPointSize() const { return float(label_.font.pointSizeF()); }
    void setCaptionPointSize(float points);
    bool captionBold() const { return label_.font.bold(); }
    void setCaptionBold(bool bold);
    QString caption() const { return label_.text; }
    void setCaption(const QString& caption);
    QColor captionColour() const { return label_.color; }
    void setCaptionColour(const QColor& color);

    /// -1 lights the control, 0 puts it back; any value prints the caption again.
    void setLitState(int value) { logic_.setLitState(value); }
    /// The picture the inner box shows.
    PictureSlot shownPicture() const { return logic_.shownPicture(); }
    bool isLit() const { return logic_.isLit(); }

    QImage holderPicture(PictureSlot slot) const { return holders_[int(slot)]; }
    /// Where the caption was last printed, in pixels of the inner box.
    QPoint printedCaptionPosition() const { return printed_.position; }

  signals:
    /// A property changed and the host's store should keep it.
    void propertyChanged(const QString& name);

  protected:
    /// How far the control's style properties reach: the menu item keeps its own face and colour on the
    /// inner box and repaints only when its caption changes.
    struct StyleReach {
        bool faceAndColourToBox = true;
        bool reprintOnStyle = true;
    };
    enum class PictureFit { Stretched, Unscaled };

    /// Takes ownership of logic, the control's own pointer handling.
    PictureControl(PictureControlLogic* logic, PictureFit fit, int captionOffsetTwips, StyleReach reach,
                   QWidget* parent);
    PictureControlLogic& logic() const { return logic_; }

    void setHolderPicture(PictureSlot slot, const QImage& picture) { holders_[int(slot)] = picture; }
    /// The font a host window gives its controls by default.
    QFont ambientFont() const;
    /// Reads the label's font, colour and caption; the inner box gets the size, and the colour when
    /// boxTakesColour (it keeps its own face and weight until they are written at run time).
    void readLabelProperties(const PropertyBag& bag, bool boxTakesColour);
    void setBoxUnderline(bool underline);
    bool boxUnderline() const { return box_.font.underline(); }
    void setBoxToolTip(const QString& text) { QWidget::setToolTip(plainToolTip(text)); }
    void setBoxBackColor(const QColor& color);

    /// Drawn over the picture and under the caption when the caption is printed (the menu item's icon).
    virtual void printDecoration(QPainter&) {}
    /// Puts the shown picture into the inner box again and prints the caption over it.
    void printCaption();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    struct MeasuringLabel {
        QString text = QStringLiteral("Caption");
        QFont font;
        QColor color = Qt::black;
    };
    struct InnerBox {
        QFont font;
        QColor color = Qt::black;
        QColor backColor;
    };
    struct PrintedCaption {
        QImage image; // the picture with the caption and decoration printed over it
        QPoint position;
    };

    PointerArgs pointerArgs(const QPointF& position, int button) const;
    void styleChanged(const char* name);

    PictureControlLogic& logic_;
    const PictureFit fit_;
    const int captionOffsetTwips_;
    const StyleReach reach_;
    QImage holders_[4];
    QFont storedFont_;
    MeasuringLabel label_;
    InnerBox box_;
    PrintedCaption printed_;
    ReleasePlace releasePlace_;
};

/// Button and shift masks of a Qt pointer event as the controls report them (1 left, 2 right, 4 middle;
/// 1 shift, 2 ctrl, 4 alt).
int buttonMask(Qt::MouseButtons buttons);
int shiftMask(Qt::KeyboardModifiers modifiers);

} // namespace controls
