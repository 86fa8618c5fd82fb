#include "shell/exit_program.h"

#include "platform/guarded_steps.h"
#include "platform/program_state.h"
#include "shell/program_windows.h"

#include <QCoreApplication>

namespace shell
{

void exitProgram()
{
    platform::runGuardedSteps(
        // A mixed reading in progress stops at its next run.
        [] { platform::program::stopReadingFlag = true; },
        // Unsaved drill answers: the learner chooses whether to keep them before the windows go.
        [] {
            if (drill::DrillWindow* drill = windows::drill.loaded())
                drill->askToSaveBeforeExit();
        },
        [] { windows::voice.unload(); }, [] { windows::englishReader.unload(); },
        [] { windows::mainWindow.unload(); },
        // exit, not quit: quit asks every window to close first and gives up when a tool window only hides.
        [] { QCoreApplication::exit(0); });
}

} // namespace shell
