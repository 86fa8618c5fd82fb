/*
 * Tracks a window's key-downs as a string of key codes, so that Alt followed at once by F4 can be
 * spotted across separate key presses.
 */
#include "controls/alt_f4_sequence.h"

namespace controls
{

static constexpr int kAlt = 18;
static constexpr int kF4 = 115;
static const QString kAltThenF4 = QStringLiteral("18115");

bool AltF4Sequence::keyDown(int virtualKey)
{
    if (virtualKey == kAlt)
        keysSoFar_ = QStringLiteral("18");
    if (virtualKey == kF4)
        keysSoFar_ += QStringLiteral("115");
    // Any other key, or an F4 not right after Alt, leaves only its own code: "65" then F4 gives
    // "65115", which falls back to "115".
    if (virtualKey != kAlt && keysSoFar_ != kAltThenF4)
        keysSoFar_ = QString::number(virtualKey);
    return keysSoFar_ == kAltThenF4;
}

} // namespace controls
