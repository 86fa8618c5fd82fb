#include "platform/button_call.h"

#include "platform/guarded_steps.h"

namespace platform
{

ButtonCall::ButtonCall(QString name, QString caption) : m_name(std::move(name)), m_caption(std::move(caption))
{
}

void ButtonCall::press()
{
    if (!m_handler)
        return;
    // A copy, so a handler that replaces itself finishes the press it started.
    const Handler handler = m_handler;
    runGuarded(handler);
}

void ButtonCall::call(const QString& argument)
{
    setArgument(argument);
    press();
}

} // namespace platform
