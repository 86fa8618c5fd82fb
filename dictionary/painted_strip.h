#pragma once
// A picture box of the quick-lookup bar: the strip's background picture stretched over the box, and
// one line of text printed on it at a given height.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace dictionary
{

class PaintedStrip : public QWidget
{
  public:
    explicit PaintedStrip(QWidget* parent = nullptr);

    /// The background stretched under the text; without one the box's window colour is used.
    void setBackgroundPicture(const QPixmap& picture);
    /// Prints text at the left edge with its top at textTop pixels; replaces what was printed.
    void printText(const QString& text, int textTop);
    /// Clears the printed text, leaving the background.
    void clearText();
    const QString& printedText() const { return m_text; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap m_background;
    QString m_text;
    int m_textTop = 0;
};

} // namespace dictionary
