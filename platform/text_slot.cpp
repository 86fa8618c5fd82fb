/*
 * Stores text and runs the handler only when the text changes.
 */
#include "platform/text_slot.h"

#include "platform/guarded_steps.h"

namespace platform
{

void TextSlot::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    if (!m_handler)
        return;
    // Copied so that a handler which replaces itself stays alive while it runs.
    const Handler handler = m_handler;
    runGuarded(handler);
}

} // namespace platform
