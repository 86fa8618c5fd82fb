#pragma once
// The drill window's colours and fonts.

#include "controls/widget_look.h"

#include <QColor>
#include <QWidget>

namespace drill::look
{

inline const QColor kWindowColour(221, 242, 232);
inline const QColor kForeColour(0, 64, 64);
inline const QColor kExplanationColour(192, 192, 255);
inline const QColor kAnswerFrameColour(192, 192, 255);
inline const QColor kAnswerFrameLitColour(255, 192, 192);
inline const QColor kGreen(0, 128, 0);
inline const QColor kGrey(128, 128, 128);
inline const QColor kClickedWordColour(0, 192, 0);
inline const QColor kPanelColour(64, 96, 128);
inline const QColor kNumberedLabelColour(255, 224, 192);
inline const QColor kRestartLabelColour(255, 255, 192);
inline const QColor kPressedRestartColour(128, 255, 128);

using controls::setColour;
using controls::songFont;

} // namespace drill::look

namespace drill
{
/// A text with CR LF line breaks as a text box shows it.
inline QString onScreen(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
/// Draws an answer button's frame in colour.
void setFrameColour(QWidget* frame, const QColor& colour);
} // namespace drill
