/*
 * Sizes the recorder window from its designed twips and centres it on the primary screen;
 * destroying it empties the shared recorderWindowState.
 */
#include "shell/services/newluyin.h"

#include "platform/twips.h"
#include "platform/program_state.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kDesignWidthTwips = 5010;
constexpr int kDesignHeightTwips = 2835;
} // namespace

newluyin::newluyin()
{
    setWindowTitle(QStringLiteral("录音机"));
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect();
    // With no primary screen the area is an empty rectangle at the origin, so the window goes to
    // minus half its size.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

newluyin::~newluyin()
{
    program::recorderWindowState.clear();
}
