/*
 * A single file-wide pointer records the capture holder. take overwrites it, giveBack clears it
 * only for the holder, and a null owner never holds it.
 */
#include "controls/mouse_capture.h"

namespace controls
{

static const void* holder = nullptr;

void MouseCapture::take(const void* owner)
{
    holder = owner;
}

void MouseCapture::giveBack(const void* owner)
{
    if (holder == owner)
        holder = nullptr;
}

bool MouseCapture::heldBy(const void* owner)
{
    return owner && holder == owner;
}

bool MouseCapture::reaches(const void* owner, bool pointerOverOwner)
{
    return pointerOverOwner || heldBy(owner);
}

} // namespace controls
