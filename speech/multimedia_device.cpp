#include "speech/multimedia_device.h"

namespace speech {

bool MultimediaDevice::command(DeviceCommand command)
{
    m_errorDetail.clear();
    m_error = run(command);
    if (m_error != DeviceError::None)
        return false;
    m_lastCommand = command;
    return true;
}

} // namespace speech
