/*
 * Sets the filter window's title and its design size, given in twips and converted to pixels.
 */
#include "wordlists/NotRepeat.h"

#include "platform/twips.h"

namespace {
constexpr int kDesignWidthTwips = 10530;
constexpr int kDesignHeightTwips = 7470;
} // namespace

NotRepeat::NotRepeat()
{
    setWindowTitle(QStringLiteral("过滤重复词"));
    resize(platform::twipsToPixels(kDesignWidthTwips), platform::twipsToPixels(kDesignHeightTwips));
}
