/*
 * Titles the drill window, sizes it from its design size in twips converted to pixels, and sets
 * one splash-ready flag.
 */
#include "drill/remword.h"

#include "platform/twips.h"
#include "platform/program_state.h"

namespace {
constexpr int kDesignWidthTwips = 8685;
constexpr int kDesignHeightTwips = 6675;
} // namespace

remword::remword()
{
    setWindowTitle(QStringLiteral("单词-智能速记"));
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));
    program::splashReadyFlags[1] = true;
}
