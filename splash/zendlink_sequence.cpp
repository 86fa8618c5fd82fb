/*
 * Turns ticks into window actions: each tick advances the strip, counts itself, picks the loading
 * text and counts wraps. Once two wraps are counted, tick returns empty actions.
 */
#include "splash/zendlink_sequence.h"

namespace splash
{

namespace
{
constexpr int kEndOfControlsTick = 16;
constexpr int kEndOfDataTick = 32;
constexpr int kLastWrap = 2;
} // namespace

SplashSequence::SplashSequence(int stripWidthTwips) : m_strip(stripWidthTwips) {}

TickActions SplashSequence::tick()
{
    TickActions actions;
    if (splashWrapCount >= kLastWrap)
        return actions;
    const bool wrapped = m_strip.advance();
    ++splashTickCount;
    actions.loadingText = loadingTextForTick();
    // The count is raised only on a wrap, so unload is set once, on the tick of the second wrap,
    // and never again.
    if (wrapped && ++splashWrapCount == kLastWrap)
        actions.unload = true;
    return actions;
}

// Ticks 16 and 32 keep the text before them.
std::optional<QString> SplashSequence::loadingTextForTick()
{
    if (splashTickCount < kEndOfControlsTick)
        return QStringLiteral("加载控件 ...");
    if (splashTickCount > kEndOfControlsTick && splashTickCount < kEndOfDataTick)
        return QStringLiteral("加载数据 ...");
    if (splashTickCount > kEndOfDataTick && !splashDoneShown) {
        splashDoneShown = true;
        return QStringLiteral("加载完毕 ...");
    }
    return std::nullopt;
}

} // namespace splash
