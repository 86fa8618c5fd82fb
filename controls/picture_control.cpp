/*
 * Holds the widget half of every picture control: four holder pictures, a measuring label whose
 * font sizes the caption, and an inner box whose font and colour print it. Drawing goes into a
 * cached image, and paintEvent only copies that image to the screen. The logic decides which
 * picture is shown, and its pictureShown and captionPrinted signals call printCaption, which
 * redraws the whole cached image. Caption setters update the label and the box as StyleReach
 * allows, then report propertyChanged. Mouse events become twip coordinates with button and
 * modifier masks, and go to the logic together with the box size in twips.
 */
#include "controls/picture_control.h"

#include "controls/property_bag.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace controls
{

// logic is dereferenced at once and reparented to this widget below, so it must not be null and it
// is deleted with the control.
PictureControl::PictureControl(PictureControlLogic* logic, PictureFit fit, int captionOffsetTwips,
                               StyleReach reach, QWidget* parent)
    : QWidget(parent), logic_(*logic), fit_(fit), captionOffsetTwips_(captionOffsetTwips), reach_(reach)
{
    // The inner box's own face; the caption prints in it until the host sets the caption font.
    box_.font = QFont(QStringLiteral("宋体"));
    // The box starts at 12 points and the label at 14.25, so until the host sets a size the
    // caption is measured with a larger font than it is printed with.
    box_.font.setPointSizeF(12);
    label_.font = box_.font;
    label_.font.setPointSizeF(14.25);
    logic_.setParent(this);
    setMouseTracking(true);
    // A stretched picture covers the whole widget, so Qt may skip erasing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent, fit == PictureFit::Stretched);
    // The logic signals arrive while the host's handlers run; the printed image follows at once.
    connect(&logic_, &PictureControlLogic::pictureShown, this, &PictureControl::printCaption);
    connect(&logic_, &PictureControlLogic::captionPrinted, this, &PictureControl::printCaption);
}

// Keeps what the host stored but takes the families from the measuring label.
QFont PictureControl::captionFont() const
{
    QFont font = storedFont_;
    font.setFamilies(label_.font.families());
    return font;
}

void PictureControl::setCaptionFont(const QFont& font)
{
    storedFont_ = font;
    label_.font.setFamilies(font.families());
    // With faceAndColourToBox false, the inner box keeps its own face.
    if (reach_.faceAndColourToBox)
        box_.font.setFamilies(font.families());
    styleChanged("Font");
}

void PictureControl::setCaptionPointSize(float points)
{
    // A size of zero or less is ignored, and no signal is emitted.
    if (points <= 0)
        return;
    label_.font.setPointSizeF(points);
    // The size reaches both fonts whatever StyleReach says.
    box_.font.setPointSizeF(points);
    styleChanged("FontSize");
}

void PictureControl::setCaptionBold(bool bold)
{
    label_.font.setBold(bold);
    box_.font.setBold(bold);
    styleChanged("FontBold");
}

void PictureControl::setCaption(const QString& caption)
{
    label_.text = caption;
    logic_.drawCaption();
    emit propertyChanged(QStringLiteral("Caption"));
}

void PictureControl::setCaptionColour(const QColor& color)
{
    label_.color = color;
    if (reach_.faceAndColourToBox)
        box_.color = color;
    styleChanged("ForeColor");
}

void PictureControl::styleChanged(const char* name)
{
    // With reprintOnStyle false, a style change shows only at the next caption print.
    if (reach_.reprintOnStyle)
        logic_.drawCaption();
    emit propertyChanged(QString::fromLatin1(name));
}

QFont PictureControl::ambientFont() const
{
    // A control without a parent falls back to the application font.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void PictureControl::readLabelProperties(const PropertyBag& bag, bool boxTakesColour)
{
    storedFont_ = bag.read(QStringLiteral("Font"), ambientFont()).value<QFont>();
    const QColor color = bag.read(QStringLiteral("ForeColor"), QColor(Qt::black)).value<QColor>();
    label_.text = bag.read(QStringLiteral("Caption"), QStringLiteral("MyCommand")).toString();
    const float size = bag.read(QStringLiteral("FontSize"), 12.0f).toFloat();
    label_.font.setFamilies(storedFont_.families());
    // A stored size of zero or less falls back to 12 points.
    label_.font.setPointSizeF(size > 0 ? size : 12);
    label_.font.setBold(bag.read(QStringLiteral("FontBold"), false).toBool());
    label_.color = color;
    // Only the size reaches the inner box here; its face and weight stay as they were.
    box_.font.setPointSizeF(label_.font.pointSizeF());
    if (boxTakesColour)
        box_.color = color;
}

void PictureControl::setBoxUnderline(bool underline)
{
    box_.font.setUnderline(underline);
}

void PictureControl::setBoxBackColor(const QColor& color)
{
    box_.backColor = color;
}

void PictureControl::printCaption()
{
    // shownPicture's enum value indexes holders_, so it must lie in 0..3.
    const QImage& picture = holders_[int(logic_.shownPicture())];
    // setFixedSize also stops the host from resizing an unscaled control to anything but its
    // picture.
    if (fit_ == PictureFit::Unscaled && !picture.isNull() && picture.size() != size())
        setFixedSize(picture.size()); // the inner box sizes itself to its picture; the control follows

    // expandedTo keeps the image at least 1 by 1, so a zero-size control still gets a valid image
    // to paint into.
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // An invalid back colour, which is the state until setBoxBackColor is called, leaves the
    // background transparent.
    image.fill(box_.backColor.isValid() ? box_.backColor : Qt::transparent);
    QPainter p(&image);
    if (fit_ == PictureFit::Stretched)
        p.drawImage(image.rect(), picture);
    else
        p.drawImage(0, 0, picture);
    printDecoration(p);

    const QSize labelSize = QFontMetrics(label_.font).size(Qt::TextSingleLine, label_.text);
    const int offset = platform::twipsToPixels(captionOffsetTwips_);
    // Centred from the label font's size. Example: a 100 by 30 px control, a 40 by 14 px caption
    // and an offset of 4 px give (34, 8).
    printed_.position =
        QPoint((width() - labelSize.width()) / 2 + offset, (height() - labelSize.height()) / 2);
    p.setFont(box_.font);
    // A disabled button shows the pressed picture; the greyed caption tells it from a pressed one.
    p.setPen(isEnabled() ? box_.color : QColor(128, 128, 128));
    // drawText takes a baseline, so the box font's ascent is added to a position measured with the
    // label font.
    p.drawText(printed_.position + QPoint(0, QFontMetrics(box_.font).ascent()), label_.text);
    p.end();
    // Only the cached image changes here; update schedules paintEvent to copy it.
    printed_.image = image;
    update();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, printed_.image);
}

PointerArgs PictureControl::pointerArgs(const QPointF& position, int button) const
{
    const float tpp = float(platform::twipsPerPixel());
    // The logic is given the current size in twips before every event, so it always has the size
    // the coordinates refer to.
    logic_.setBoxSize(float(width()) * tpp, float(height()) * tpp);
    return {button, shiftMask(QApplication::keyboardModifiers()), float(position.x()) * tpp,
            float(position.y()) * tpp};
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    // releasePlace_ records press and move positions, and release asks it for the place instead of
    // using the release event's own position.
    releasePlace_.seen(*event);
    logic_.press(pointerArgs(event->position(), buttonMask(event->button())));
}

void PictureControl::mouseMoveEvent(QMouseEvent* event)
{
    releasePlace_.seen(*event);
    logic_.move(pointerArgs(event->position(), buttonMask(event->buttons())));
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    // release passes the button that was released, while move passes every button held.
    logic_.release(pointerArgs(releasePlace_.of(*event), buttonMask(event->button())));
}

void PictureControl::leaveEvent(QEvent*)
{
    // A control holding the capture still hears the move that takes the pointer away; Qt reports only the
    // leaving, so the move is made up at the pointer's place (or just off the box if that is unknown).
    if (!logic_.hasCapture() || QApplication::mouseButtons() != Qt::NoButton)
        return;
    QPointF outside = mapFromGlobal(QCursor::pos());
    // If the cursor still maps inside, (-1, -1) is used, which is just outside the top-left
    // corner.
    if (rect().contains(outside.toPoint()))
        outside = QPointF(-1, -1);
    logic_.move(pointerArgs(outside, 0));
}

int buttonMask(Qt::MouseButtons buttons)
{
    // Example: left plus middle gives 1 | 4 = 5.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    // Example: shift plus alt gives 1 | 4 = 5.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace controls
