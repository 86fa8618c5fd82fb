#pragma once
// The moving strip of a start-up splash: a picture twice as wide as its track that crosses the track a fixed
// step per tick and jumps back to its start when its left edge reaches the track's. Both splash windows (the
// main program's and the splash program's) count their wraps with one.

namespace splash
{

class SplashStrip
{
  public:
    static constexpr int stepTwips = 100;

    /// stripWidthTwips: the strip picture's width; the track is half as wide and the strip starts one track
    /// width to the left of it.
    explicit SplashStrip(int stripWidthTwips);

    /// Moves the strip one step to the right; returns true when that made it wrap.
    bool advance();

    /// The strip's left edge in twips, relative to the track (negative while it moves).
    int left() const { return m_left; }

  private:
    int m_trackWidth;
    int m_left;
};

} // namespace splash
