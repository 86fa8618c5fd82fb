#pragma once
// The main program's start-up splash as a clock: each tick moves the strip and sets the loading text; each
// wrap of the strip decides whether to show the main window, show the splash again or let the splash go.
// Plain logic; the splash window's timer drives it and does what it asks.

#include "splash/splash_strip.h"

#include <QString>
#include <array>
#include <optional>

namespace shell
{

/// What one tick asks of the splash window, to be done in this order.
struct StartupSplashActions {
    std::optional<QString> loadingText; ///< set when the loading text changes
    bool showMainWindow = false;        ///< first wrap: show, and thereby load, the main window
    bool showSplash = false;            ///< third wrap on: show the splash again
    bool unloadSplash = false;          ///< the splash is done and goes
};

class StartupSplashSequence
{
  public:
    /// readyFlags: [0] the main window has loaded, [1] a word window has loaded. The sequence clears each
    /// flag when it sees it, on every wrap from the second on.
    StartupSplashSequence(int stripWidthTwips, std::array<bool, 2>& readyFlags);

    /// One tick of the 36 ms timer. After the tick that unloads the splash, ticks do nothing.
    StartupSplashActions tick();

    int stripLeft() const { return m_strip.left(); }
    int wrapCount() const { return m_wrapCount; }
    bool mainReadySeen() const { return m_mainReadySeen; }
    bool wordWindowReadySeen() const { return m_wordWindowReadySeen; }
    bool unloaded() const { return m_unloaded; }

  private:
    void onWrap(StartupSplashActions& actions);

    splash::SplashStrip m_strip;
    std::array<bool, 2>& m_readyFlags;
    int m_tickCount = 0;
    int m_wrapCount = 0;
    bool m_mainReadySeen = false;
    bool m_wordWindowReadySeen = false;
    bool m_unloaded = false;
};

} // namespace shell
