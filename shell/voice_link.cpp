/*
 * Forwards the main window's voice commands to the Chinese voice window's buttons, looking the
 * window up with loaded() on each call, so none of them creates it.
 */
#include "shell/voice_link.h"

#include "controls/picture_button.h"
#include "platform/program_state.h"
#include "shell/program_windows.h"
#include "shell/reader_popup_menu.h"
#include "speech/read_aloud_command.h"

namespace shell
{

void stopVoice()
{
    if (speech::VoiceService* voice = windows::voice.loaded())
        voice->stopButton.press();
}

void pauseVoice()
{
    if (speech::VoiceService* voice = windows::voice.loaded())
        voice->pauseButton.press();
}

void resumeVoice()
{
    if (speech::VoiceService* voice = windows::voice.loaded())
        voice->resumeButton.press();
}

void applyVoiceRate()
{
    if (speech::VoiceService* voice = windows::voice.loaded())
        voice->applyRateButton.press();
}

void stopReading()
{
    if (speech::VoiceService* voice = windows::voice.loaded())
        speech::stopReading(*voice);
    else
        platform::program::stopReadingFlag = true;
}

void readSelectionAloud(const QString& selection, ReaderPopupMenu* popup)
{
    speech::VoiceService* voice = windows::voice.loaded();
    if (!voice)
        return;
    // The callback reaches the popup's pause item whenever readAloudCommand calls it; a null popup
    // or item just skips the caption.
    speech::readAloudCommand(selection, *voice, [popup](const QString& caption) {
        if (popup && popup->pauseReadingItem)
            popup->pauseReadingItem->setCaption(caption);
    });
}

} // namespace shell
