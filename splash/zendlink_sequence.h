#pragma once
// The splash program's clock: the loading text by tick and the end after two wraps of the strip. Plain logic;
// the window's timer drives it.

#include "splash/splash_strip.h"

#include <QString>
#include <optional>

namespace splash
{

/// What one tick asks of the window.
struct TickActions {
    std::optional<QString> loadingText; ///< set when the loading text changes
    bool unload = false;                ///< the second wrap: the window goes and the program ends
};

class SplashSequence
{
  public:
    explicit SplashSequence(int stripWidthTwips);

    /// One tick of the 36 ms timer: moves the strip, counts the tick, and says what the window must do.
    TickActions tick();

    int stripLeft() const { return m_strip.left(); }
    int tickCount() const { return splashTickCount; }
    int wrapCount() const { return splashWrapCount; }

  private:
    std::optional<QString> loadingTextForTick();

    SplashStrip m_strip;
    int splashTickCount = 0;
    int splashWrapCount = 0;
    bool splashDoneShown = false;
};

} // namespace splash
