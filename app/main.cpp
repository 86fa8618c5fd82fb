// Zendrel: the main program. Its start object is the start-up splash, which brings up everything else.

#include "dictionary/lookup_warmup.h"
#include "platform/font_substitutions.h"
#include "platform/private_fonts.h"
#include "platform/process_end.h"
#include "platform/program_folder.h"
#include "platform/qt_translations.h"
#include "platform/single_instance.h"
#include "reader/page_scheme.h"
#include "shell/program_windows.h"
#include "shell/startup_window.h"

#include <QApplication>
#include <QProcess>

namespace
{

/// The program from its start to its exit command; everything it made, its lock among them, is gone on
/// return.
int runProgram(int argc, char** argv)
{
    // A second start ends at once: no window, no splash program.
    platform::SingleInstanceLock instanceLock;
    if (!instanceLock.tryAcquire())
        return 0;
    // Before anything else, so that the splash is on the screen while the toolkit, the fonts and the indexes
    // come up. Started directly, never through a shell; a missing or failing splash program changes nothing.
    QProcess::startDetached(platform::appFolder() + QStringLiteral("/Zendlink"), {});

    reader::registerPageScheme();
    // The web engine shares GL contexts with the widgets; it must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Only the exit command ends the program; closing or unloading a window never does.
    app.setQuitOnLastWindowClosed(false);
    platform::installFontSubstitutions();
    // Before the web engine draws any page (see private_fonts.h).
    platform::preloadPrivateFont(platform::phoneticFontFile(platform::appFolder()));
    dictionary::prepareIndexesInBackground(platform::appFolder());
    platform::installQtTranslations();

    auto* splash = new shell::StartupWindow([] { shell::windows::mainWindow.get(); },
                                            [] { shell::windows::mainWindow.get().show(); });
    splash->load();

    const int exitCode = app.exec();
    shell::windows::destroyAllWindows();
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    platform::endProcess(runProgram(argc, argv));
}
