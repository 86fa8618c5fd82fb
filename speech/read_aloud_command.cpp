#include "speech/read_aloud_command.h"

#include "platform/program_state.h"
#include "speech/Form33.h"

namespace speech
{

void readAloudCommand(const QString& selection, Form33& voice,
                      const std::function<void(const QString&)>& setPopupCaption)
{
    if (program::readAloudSwitch.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0)
        return;
    if (!selection.isEmpty())
        voice.cmdReadHunHe.call(selection);
    setPopupCaption(QStringLiteral("暂停朗读 "));
}

void stopReading(Form33& voice)
{
    program::stopReadingFlag = true;
    voice.cmdspeakend.press();
}

} // namespace speech
