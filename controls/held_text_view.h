#pragma once
// A read-only text box over held lines: it lays out only the lines it shows, so a text of millions of lines
// is shown at once and scrolls, selects and copies as a plain text box does. Ranges can be coloured (a
// word marked where it was clicked); the colours go when new text comes.

#include "controls/held_text.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>

#include <memory>
#include <unordered_map>
#include <vector>

class QTextLayout;
class QTextLine;

namespace controls {

class HeldTextView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit HeldTextView(QWidget* parent = nullptr);
    ~HeldTextView() override;

    /// Shows text (lines made on any thread); the caret goes to the start, the view to the top.
    void setHeldText(SharedHeldText text);
    /// Shows text made here; for small texts.
    void setPlainText(const QString& text);
    void clear() { setPlainText(QString()); }
    const HeldText& heldText() const { return *m_text; }
    /// The text with LF between lines.
    const QString& toPlainText() const { return m_text->text(); }

    /// Long lines wrap at the view's width (the default) or scroll sideways.
    void setLineWrap(bool wrap);

    // Caret and selection, as positions in the text (characters before them).
    qsizetype position() const { return m_position; }
    qsizetype anchor() const { return m_anchor; }
    qsizetype selectionStart() const { return std::min(m_anchor, m_position); }
    qsizetype selectionEnd() const { return std::max(m_anchor, m_position); }
    bool hasSelection() const { return m_anchor != m_position; }
    /// The selected text, LF between lines.
    QString selectedText() const;
    /// Selects from anchor to position (equal: only the caret moves), clipped to the text, and scrolls
    /// the caret into view.
    void setSelection(qsizetype anchor, qsizetype position);
    void setCaret(qsizetype position) { setSelection(position, position); }
    void clearSelection() { setCaret(m_position); }
    void selectAll();
    /// Copies the selection to the clipboard.
    void copy() const;

    /// Colours the characters from start on; colours stay until the text is replaced.
    void colourRange(qsizetype start, qsizetype length, const QColor& colour);
    /// The colour a character is drawn in.
    QColor colourAt(qsizetype position) const;

    /// The first line shown at the top.
    qsizetype topLine() const;
    /// The position under a point of the viewport.
    qsizetype positionAt(const QPoint& point) const;

signals:
    void selectionChanged();
    void cursorPositionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct ColouredRange {
        qsizetype start;
        qsizetype end;
        QColor colour;
    };

    QTextLayout& layoutOf(qsizetype line) const;
    int lineHeight(qsizetype line) const;
    void forgetLayouts();
    void updateScrollBars();
    void ensureCaretVisible();
    void moveCaret(qsizetype position, bool keepAnchor);
    qsizetype lineMove(qsizetype lines) const;
    int linesPerPage() const;
    /// Where a position stands in what its line's layout shows.
    int shownColumn(qsizetype position) const;
    /// The position at x in a row of line's layout.
    qsizetype hitPosition(qsizetype line, const QTextLine& row, int x) const;
    /// The top line from which line is the last shown in full.
    qsizetype topShowingLast(qsizetype line) const;
    void startDragScroll(const QPoint& point);

    SharedHeldText m_text;
    qsizetype m_anchor = 0;
    qsizetype m_position = 0;
    std::vector<ColouredRange> m_colours;
    bool m_wrap = true;
    int m_widest = 0;
    mutable std::unordered_map<qsizetype, std::unique_ptr<QTextLayout>> m_layouts;
    bool m_caretShown = false;
    bool m_dragging = false;
    QPoint m_dragPoint;
    QBasicTimer m_caretTimer;
    QBasicTimer m_dragTimer;
};

} // namespace controls
