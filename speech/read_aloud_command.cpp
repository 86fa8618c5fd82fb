/*
 * Carries out the read-aloud commands: a selection is read through the voice service unless the
 * speech switch is "no", and a stop sets the stop flag and presses the voice's stop button.
 */
#include "speech/read_aloud_command.h"

#include "platform/program_state.h"
#include "speech/voice_service.h"

namespace speech
{

void readAloudCommand(const QString& selection, VoiceService& voice,
                      const std::function<void(const QString&)>& setPopupCaption)
{
    if (platform::program::readAloudSwitch.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return;
    if (!selection.isEmpty())
        voice.readMixedButton.call(selection);
    setPopupCaption(QStringLiteral("暂停朗读 "));
}

void stopReading(VoiceService& voice)
{
    platform::program::stopReadingFlag = true;
    voice.stopButton.press();
}

} // namespace speech
