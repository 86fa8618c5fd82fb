// The main window's unload: runs when the window is freed, by the exit command or when the program ends.

#include "shell/main_window.h"

#include "dictionary/dict_speech.h"
#include "dictionary/word_capture.h"
#include "platform/guarded_steps.h"
#include "platform/private_fonts.h"
#include "platform/program_state.h"
#include "reader/text_loader.h"
#include "shell/program_windows.h"
#include "shell/voice_word_speaker.h"

#include <QLabel>

namespace shell
{

MainWindow::~MainWindow()
{
    platform::runGuardedSteps(
        // The dictionary and recorder windows are unloaded here only when the side bar put them in use.
        [] {
            if (!platform::program::dictWindowState.isEmpty())
                windows::dictionary.unload();
        },
        [] {
            if (!platform::program::recorderWindowState.isEmpty())
                windows::recorder.unload();
        },
        // The voices the dictionary window was given go with this window.
        [] { dictionary::dictionaryVoices = {}; },
        [&] {
            if (m_phoneticFontAdded)
                platform::removePrivateFont(phoneticFontPath());
            m_phoneticFontAdded = false;
        },
        [&] {
            QFont font = phoneticLabel->font();
            font.setFamily(QStringLiteral("宋体"));
            phoneticLabel->setFont(font);
        });
}

} // namespace shell
