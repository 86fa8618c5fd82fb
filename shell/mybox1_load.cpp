// The main window's load, the program's start-up sequence. Each step is guarded on its own: a step that fails
// is skipped and the start-up goes on.

#include "shell/mybox1.h"

#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/twips.h"
#include "reader/reader_view.h"
#include "shell/program_state.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QUrl>

namespace {
// The window colour goes on the main window; the lookup background goes on the band and the search
// box.
const QColor kWindowColour(159, 183, 216);
const QColor kLookupBackground(221, 242, 232);
// The resize margin in pixels, converted to twips for resizeMargin during the load.
constexpr int kResizeMarginPixels = 6;

// Sets both Window and Base so that plain widgets and editable ones such as the search box take
// the colour, and turns on autoFill so it is painted.
void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

void mybox1::load()
{
    using namespace program;
    // The lookup bar is cleared in the first step and again after the phonetic font step.
    platform::runGuardedSteps(
        [&] { clearLookupBar(); },
        [&] { myweb2->setUrl(QUrl(QStringLiteral("about:blank"))); },
        [&] {
            // Each switch gets its default only while it is still empty, so a value already set is
            // kept; the page font settings below are reset every time.
            if (wordCaptureSwitch.isEmpty())
                wordCaptureSwitch = QStringLiteral("yes");
            if (readAloudSwitch.isEmpty())
                readAloudSwitch = QStringLiteral("yes");
            pageFontSize = 11;
            pageTextColor = QStringLiteral("black");
            pageFontFace = QStringLiteral("宋体");
        },
        [&] {
            realVoiceSwitch = true;
            stopReadingFlag = true;
        },
        [&] {
            myweb2->pageBodyTag();
            myweb2->writePage(QStringLiteral(" "));
        },
        [&] {
            setBackground(this, kWindowColour);
            setBackground(PicUP, kLookupBackground);
            setBackground(StText3, kLookupBackground);
        },
        [&] { centreOnScreen(); },
        [&] { resizeMargin = platform::pixelsToTwips(kResizeMarginPixels); },
        [&] { unsetCursor(); },
        [&] { paneMode = QStringLiteral("B"); },
        [&] { startupDone = true; },
        [&] { loadPhoneticFont(); },
        [&] { ignoreCaseLookup = true; },
        [&] { clearLookupBar(); },
        [&] { appFolder = m_programFolder; },
        // Last but one: the splash must not go before everything above is done.
        [&] { splashReadyFlags[0] = true; });
}

// Empties both lookup labels and hides PicDatiLB4 with a fixed width of zero.
void mybox1::clearLookupBar()
{
    stLabel4->clear();
    stLabel3->clear();
    PicDatiLB4->hide();
    PicDatiLB4->setFixedWidth(0);
}

void mybox1::centreOnScreen()
{
    // With no primary screen, the window stays where it is.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Centres the window within the screen's full geometry: for example, a screen 1920 wide and a
    // window 800 wide give x = 560.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

QString mybox1::phoneticFontPath() const
{
    // The font file is looked for directly in the program folder given to the constructor.
    return m_programFolder + QStringLiteral("/Orvanne.ttf");
}

// A missing font file adds nothing; the labels then show their text in a substituted face.
void mybox1::loadPhoneticFont()
{
    platform::runGuardedSteps(
        [&] { m_phoneticFontAdded = !platform::addPrivateFont(phoneticFontPath()).isEmpty(); },
        [&] {
            QFont font = stLabel4->font();
            font.setFamily(QStringLiteral("Orvanne"));
            stLabel4->setFont(font);
        },
        [&] {
            // PicDatiLB4 copies stLabel4's phonetic face and text colour, so this step must follow
            // the one that sets the family.
            PicDatiLB4->setFont(stLabel4->font());
            QPalette palette = PicDatiLB4->palette();
            palette.setColor(QPalette::WindowText, stLabel4->palette().color(QPalette::WindowText));
            PicDatiLB4->setPalette(palette);
        });
}
