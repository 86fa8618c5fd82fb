#include "shell/voice_link.h"

#include "controls/mybianButon.h"
#include "shell/mybox1popCaiD.h"
#include "platform/program_state.h"
#include "shell/program_windows.h"
#include "speech/read_aloud_command.h"

namespace shell {

void stopVoice()
{
    if (Form33* voice = windows::voice.loaded())
        voice->cmdspeakend.press();
}

void pauseVoice()
{
    if (Form33* voice = windows::voice.loaded())
        voice->CmdspeakZting.press();
}

void resumeVoice()
{
    if (Form33* voice = windows::voice.loaded())
        voice->CmdspeakJxu.press();
}

void applyVoiceRate()
{
    if (Form33* voice = windows::voice.loaded())
        voice->CmdVoRte.press();
}

void stopReading()
{
    if (Form33* voice = windows::voice.loaded())
        speech::stopReading(*voice);
    else
        program::stopReadingFlag = true;
}

void readSelectionAloud(const QString& selection, mybox1popCaiD* popup)
{
    Form33* voice = windows::voice.loaded();
    if (!voice)
        return;
    speech::readAloudCommand(selection, *voice, [popup](const QString& caption) {
        if (popup && popup->cdd8)
            popup->cdd8->setCaption(caption);
    });
}

} // namespace shell
