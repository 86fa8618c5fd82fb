#include "shell/startup_splash_sequence.h"

namespace shell
{

namespace
{
constexpr int kLastFormsTick = 15;
constexpr int kFirstWrapShowingSplash = 3;
// The splash goes at this wrap even when the main window never said it was ready.
constexpr int kLastWrap = 11;
} // namespace

StartupSplashSequence::StartupSplashSequence(int stripWidthTwips, std::array<bool, 2>& readyFlags)
    : m_strip(stripWidthTwips), m_readyFlags(readyFlags)
{
}

StartupSplashActions StartupSplashSequence::tick()
{
    StartupSplashActions actions;
    if (m_unloaded)
        return actions;
    const bool wrapped = m_strip.advance();
    ++m_tickCount;
    // Tick 15 keeps the text it had.
    if (m_tickCount < kLastFormsTick)
        actions.loadingText = QStringLiteral("加载窗体 ...");
    else if (m_tickCount > kLastFormsTick)
        actions.loadingText = QStringLiteral("加载数据 ...");
    if (wrapped)
        onWrap(actions);
    m_unloaded = actions.unloadSplash;
    return actions;
}

void StartupSplashSequence::onWrap(StartupSplashActions& actions)
{
    ++m_wrapCount;
    if (m_wrapCount == 1)
        actions.showMainWindow = true;
    if (m_wrapCount > 1) {
        if (m_readyFlags[0]) {
            m_readyFlags[0] = false;
            m_mainReadySeen = true;
        }
        // The word windows' flag is only noted; it never decides anything.
        if (m_readyFlags[1]) {
            m_readyFlags[1] = false;
            m_wordWindowReadySeen = true;
        }
        actions.showSplash = m_wrapCount >= kFirstWrapShowingSplash;
        actions.unloadSplash = m_mainReadySeen;
    }
    if (m_wrapCount == kLastWrap)
        actions.unloadSplash = true;
}

} // namespace shell
