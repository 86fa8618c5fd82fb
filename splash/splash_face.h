#pragma once
// The face of a start-up splash window, shared by the main program's splash and the splash program: the
// splash picture as the window's background and size, the bar's track with its moving strip, and the loading
// text under the bar. Geometry is designed in twips and converted to pixels here.

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace splash
{

class SplashFace : public QWidget
{
  public:
    /// A borderless window that stays out of the taskbar; designText is the loading text it starts with.
    explicit SplashFace(const QString& designText);

    /// The strip picture's width in twips on this screen; the track is half of it.
    int stripWidthTwips() const;

    /// Puts the strip's left edge leftTwips from the track's left edge (negative: left of it).
    void placeStrip(int leftTwips);

    /// Shows text as the loading text; the label keeps its left edge and fits its width to the text.
    void setLoadingText(const QString& text);

  protected:
    /// The strip at top 0 and one track width left of the track; the track half as wide as the strip and as
    /// high; the window sized to its picture.
    void layoutSplash();
    /// Centres the window on the screen, the track in the window (100 twips below the middle) and the text
    /// under the track, adds a 60-twip margin right and below, and rounds the window's corners.
    void placeOnScreen();

    void paintEvent(QPaintEvent* event) override;

    QPixmap splashPicture;
    QWidget* track;
    QLabel* strip;
    QLabel* loadingLabel;

  private:
    int toPixels(int twips) const;

    int m_twipsPerPixel;
};

} // namespace splash
