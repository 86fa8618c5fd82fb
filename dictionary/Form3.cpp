/*
 * Sizes the dictionary window to its design twips and runs its load as guarded steps: park it,
 * show it top-most, add the phonetic font from the program folder, then centre it on the primary
 * screen. The destructor removes the font only when adding it returned a name.
 */
#include "dictionary/Form3.h"

#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/twips.h"
#include "platform/program_state.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kDesignWidthTwips = 9135;
constexpr int kDesignHeightTwips = 6930;
} // namespace

Form3::Form3()
    : m_phoneticFontPath(program::appFolder + QStringLiteral("/Orvanne.ttf"))
{
    setWindowTitle(QStringLiteral("中英文词典"));
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen the area is an empty QRect, whose right() is -1, so the park step
    // moves the window to x 0.
    const QRect area = screen ? screen->geometry() : QRect();
    platform::runGuardedSteps(
        // Parked beyond the right edge while it is built, so the first showing does not flash in place.
        [&] { move(area.right() + 1, area.top()); },
        [&] {
            setWindowFlag(Qt::WindowStaysOnTopHint);
            show();
        },
        [&] { m_phoneticFontAdded = !platform::addPrivateFont(m_phoneticFontPath).isEmpty(); },
        [&] { move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2); });
}

Form3::~Form3()
{
    platform::runGuardedSteps(
        [&] {
            if (m_phoneticFontAdded)
                platform::removePrivateFont(m_phoneticFontPath);
        },
        [] { program::dictWindowState.clear(); });
}
