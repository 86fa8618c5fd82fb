// The main program itself, a library its starter (main.cpp) loads once the splash program is on its way. Its
// start object is the start-up splash, which brings up everything else.

#include "dictionary/lookup_warmup.h"
#include "platform/font_substitutions.h"
#include "platform/private_fonts.h"
#include "platform/program_folder.h"
#include "platform/qt_translations.h"
#include "reader/page_scheme.h"
#include "shell/program_windows.h"
#include "shell/startup_window.h"

#include <QApplication>

#include <algorithm>
#include <vector>

/// The program from its start to its exit command, run while the starter holds the single-instance lock;
/// everything it made is gone on return.
extern "C" Q_DECL_EXPORT int runZendrel(int argc, char** argv)
{
    reader::registerPageScheme();
    // The web engine shares GL contexts with the widgets; it must be set before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The program's own name, whatever name it was started by (a link's): the window system groups its
    // windows by it (their class and instance names), and the learner's data folder is named after it.
    QCoreApplication::setApplicationName(QStringLiteral("Zendrel"));
    char ownName[] = "Zendrel";
    std::vector<char*> arguments{ownName};
    arguments.insert(arguments.end(), argv + std::min(argc, 1), argv + argc);
    arguments.push_back(nullptr);
    int argumentCount = int(arguments.size()) - 1;
    QApplication app(argumentCount, arguments.data());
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
