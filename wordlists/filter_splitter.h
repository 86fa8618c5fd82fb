#pragma once
// The filter window's splitter bar between its two text areas. Pressing it shows a drag line that follows
// the pointer within clamps; the release moves the bar to the line and the window lays the areas out again.
// While a scan runs the bar does not move.

#include <QString>
#include <QWidget>
#include <functional>

namespace wordlists
{

/// Where a drag leaves the bar's left edge, twips: p = barLeft + pointerX - grabX, kept between 2980 and
/// frameWidth - 2920 (a p below 3000 goes to 2980, one above frameWidth - 2900 to 20 less than that).
int clampedSplitterLeft(double barLeft, double pointerX, double grabX, int frameWidth);

class FilterSplitter : public QWidget
{
    Q_OBJECT
  public:
    /// dragLine: the hidden line shown while the bar is dragged, a sibling of the bar.
    FilterSplitter(QWidget* parent, QWidget* dragLine);

    /// The content frame the bar spans (top and height) and clamps against (width), twips.
    void setFrame(int topTwips, int heightTwips, int widthTwips);
    /// Asked before every press, move and release: true freezes the bar.
    void setFrozen(std::function<bool()> frozen) { m_frozen = std::move(frozen); }

    int leftTwips() const { return m_leftTwips; }
    void setLeftTwips(int left);
    static constexpr int kWidthTwips = 60;

    /// The pointer's x within the bar at the last press, twips, as text ("" before the first press).
    QString grabX;

  signals:
    /// A release moved the bar; the window lays its areas out again.
    void moved();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool frozen() const { return m_frozen && m_frozen(); }
    void spanFrame();

    QWidget* m_dragLine;
    std::function<bool()> m_frozen;
    int m_leftTwips = 0;
    int m_dragLineLeftTwips = 0;
    int m_frameTop = 0;
    int m_frameHeight = 0;
    int m_frameWidth = 0;
};

} // namespace wordlists
