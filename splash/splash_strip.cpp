#include "splash/splash_strip.h"

namespace splash
{

SplashStrip::SplashStrip(int stripWidthTwips) : m_trackWidth(stripWidthTwips / 2), m_left(-m_trackWidth) {}

bool SplashStrip::advance()
{
    m_left += stepTwips;
    if (m_left < 0)
        return false;
    // One step further back than the start, so every later pass takes one tick longer than the first.
    m_left = -m_trackWidth - stepTwips;
    return true;
}

} // namespace splash
