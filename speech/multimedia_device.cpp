/*
 * Synchronous commands and asynchronous openings both end in finish(), which stores the error and,
 * only on success, the command as the last one.
 */
#include "speech/multimedia_device.h"

namespace speech
{

bool MultimediaDevice::command(DeviceCommand command)
{
    m_errorDetail.clear();
    return finish(command, run(command));
}

void MultimediaDevice::openFinished(DeviceError error)
{
    emit opened(finish(DeviceCommand::Open, error));
}

bool MultimediaDevice::finish(DeviceCommand command, DeviceError error)
{
    m_error = error;
    if (m_error != DeviceError::None)
        return false;
    m_lastCommand = command;
    return true;
}

} // namespace speech
