#include "drill/speed_panel.h"

#include "controls/picture_button.h"
#include "controls/twips_place.h"
#include "platform/guarded_steps.h"
#include "platform/twips.h"
#include "speech/english_voice.h"

#include <algorithm>

using platform::pixelsToTwips;
using platform::twipsToPixels;

namespace drill {

SpeedPanel::SpeedPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wPicture1"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#wPicture1 { background: rgb(192, 192, 255); }"));
    const SliderPlaces design;
    PicChDu = new QWidget(this);
    PicChDu->setObjectName(QStringLiteral("PicChDu"));
    PicChDu->setAttribute(Qt::WA_StyledBackground);
    PicChDu->setStyleSheet(QStringLiteral("#PicChDu { background: rgb(192, 255, 192); }"));
    controls::placeTwips(PicChDu, 240, 120, 675, 25);
    auto part = [this](int left, int width, const QString& caption) {
        auto* created = new controls::PictureButton(this);
        created->setCaption(caption);
        controls::placeTwips(created, left, 0, width, 270);
        return created;
    };
    LLLt = part(design.leftArrowLeft, design.leftArrowWidth, QStringLiteral("<"));
    MMMd = part(design.thumbLeft, design.thumbWidth, QString());
    RRRt = part(design.rightArrowLeft, 270, QStringLiteral(">"));
    MMMd->Tag = QString::number(m_percent);
    connect(LLLt, &controls::PictureButton::Click, this, &SpeedPanel::leftArrow);
    connect(RRRt, &controls::PictureButton::Click, this, &SpeedPanel::rightArrow);
    connect(MMMd, &controls::PictureButton::MouseDownA, this,
            [this](int, int, float x, float) { m_grip = int(x); });
    connect(MMMd, &controls::PictureButton::MouseMoveA, this, [this](int button, int, float x, float) {
        if (button != 1)
            return;
        const SliderPlaces now = places();
        const int left = thumbDraggedTo(now, now.thumbLeft + int(x) - m_grip);
        moveThumb(left, std::min(sliderPercent(now, left), 100));
    });
}

SliderPlaces SpeedPanel::places() const
{
    return {pixelsToTwips(LLLt->x()), pixelsToTwips(LLLt->width()), m_thumbTwips,
            pixelsToTwips(MMMd->width()), pixelsToTwips(RRRt->x())};
}

void SpeedPanel::leftArrow()
{
    const SliderPlaces now = places();
    const int left = leftArrowClicked(now);
    if (left == now.thumbLeft)
        return;
    moveThumb(left, std::max(sliderPercent(now, left), 0));
}

void SpeedPanel::rightArrow()
{
    const SliderPlaces now = places();
    const int left = rightArrowClicked(now);
    if (left == now.thumbLeft)
        return;
    moveThumb(left, std::min(sliderPercent(now, left), 100));
}

void SpeedPanel::moveThumb(int leftTwips, int percent)
{
    m_thumbTwips = leftTwips;
    MMMd->move(twipsToPixels(leftTwips), MMMd->y());
    const int fill = twipsToPixels(leftTwips) - PicChDu->x();
    if (fill >= 0)
        PicChDu->resize(fill, PicChDu->height());
    m_percent = percent;
    MMMd->Tag = QString::number(percent);
    emit percentChanged(percent);
}

void applyEnglishSpeed(int percent)
{
    if (appliesSpeed(percent))
        platform::runGuarded([&] { speech::englishVoice().setSpeed(percent * 3); });
}

} // namespace drill
