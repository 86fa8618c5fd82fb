#include "controls/alt_f4_sequence.h"

namespace controls {

static constexpr int kAlt = 18;
static constexpr int kF4 = 115;
static const QString kAltThenF4 = QStringLiteral("18115");

bool AltF4Sequence::keyDown(int virtualKey)
{
    if (virtualKey == kAlt)
        tag_ = QStringLiteral("18");
    if (virtualKey == kF4)
        tag_ += QStringLiteral("115");
    if (virtualKey != kAlt && tag_ != kAltThenF4)
        tag_ = QString::number(virtualKey);
    return tag_ == kAltThenF4;
}

} // namespace controls
