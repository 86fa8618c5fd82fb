#pragma once
// A text box over held lines: it lays out only the lines it shows, so a text of millions of lines is shown
// at once and scrolls, selects, copies and is edited as a plain text box is. An edit lays out again only
// the lines it changed. Ranges can be coloured (a word marked where it was clicked); text typed after a
// coloured character takes its colour, and the colours go when new text comes.

#include "controls/edit_history.h"
#include "platform/held_text.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QTextLayout;
class QTextLine;

namespace controls
{

class HeldTextView : public QAbstractScrollArea
{
    Q_OBJECT
  public:
    explicit HeldTextView(QWidget* parent = nullptr);
    ~HeldTextView() override;

    /// Shows text (lines made on any thread); the caret goes to the start, the view to the top, and the
    /// edits made before can no longer be undone. The view edits a copy of its own.
    void setHeldText(platform::SharedHeldText text);
    /// Shows text made here; for small texts.
    void setPlainText(const QString& text);
    void clear() { setPlainText(QString()); }
    const platform::HeldText& heldText() const { return *m_text; }
    /// The text with LF between lines.
    QString toPlainText() const { return m_text->text(); }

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
    /// Copies the selection to the clipboard and deletes it.
    void cut();
    /// Puts the clipboard's text in place of the selection.
    void paste();
    /// Undoes the learner's last step of editing, or makes the last one undone again.
    void undo();
    void redo();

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
    /// The text has changed: new text was set, or the learner edited it.
    void textChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Tab types a tab here rather than moving the focus, as in a plain text box.
    bool focusNextPrevChild(bool next) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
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
    // A line is laid out up to this many characters and then shows "…": laying out a "word" of millions of
    // letters would stop the window for seconds. The rest is still selected and copied with the keys.
    static constexpr qsizetype kLongestShownLine = 10000;
    static constexpr int kMargin = 4;

    struct ColouredRange {
        qsizetype start;
        qsizetype end;
        QColor colour;
    };

    /// Whether the key types its text.
    static bool isTyping(const QKeyEvent& event);
    /// Moves the caret as a key of a plain text box does; false for a key that moves nothing.
    bool moveCaretByKey(const QKeyEvent& event);
    /// Deletes as a key of a plain text box does; false for a key that deletes nothing.
    bool deleteByKey(const QKeyEvent& event);
    /// The text to edit: the view's own copy, made at the first edit.
    platform::HeldText& ownText();
    /// The learner's edit: the range's text gives way to `text` and the caret goes after it.
    void edit(qsizetype start, qsizetype end, const QString& text, EditHistory::Kind kind);
    /// Replaces a range and brings the view's layouts and colours along; returns the end of the new text.
    /// The caret stays where it stood until the caller places it, so that placing it tells of the move
    /// even where the new text ends at the old caret's place.
    qsizetype replaceText(qsizetype start, qsizetype end, const QString& text);
    void deleteSelection() { edit(selectionStart(), selectionEnd(), QString(), EditHistory::Kind::Other); }
    /// The caret's neighbours one character (grapheme) left and right.
    qsizetype previousPosition() const;
    qsizetype nextPosition() const;
    /// The start of the word before the caret, or of the next word after it.
    qsizetype previousWordPosition() const;
    qsizetype nextWordPosition() const;
    /// The start and end of the caret's row; a row wrapped at a blank ends before the blank.
    qsizetype rowStart() const;
    qsizetype rowEnd() const;
    /// Where the caret goes a row up (-1) or down (1) at x; nothing from the first or last row.
    std::optional<qsizetype> rowStep(qsizetype position, int direction, qreal x) const;
    /// The caret's x in its row.
    qreal caretX() const;
    /// Moves the caret a row up or down, keeping its x.
    void moveRow(int direction, bool keepAnchor);
    /// Scrolls a page up or down; the caret keeps its place on the screen.
    void movePage(int direction, bool keepAnchor);
    /// Where the caret is drawn, in the viewport.
    QRect caretRect() const;
    /// Shows what an input method composes at the caret (empty: nothing), its own caret at `cursor`.
    void setPreedit(const QString& text, int cursor);

    QTextLayout& layoutOf(qsizetype line) const;
    int lineHeight(qsizetype line) const;
    void forgetLayouts();
    void updateScrollBars();
    void ensureCaretVisible();
    void moveCaret(qsizetype position, bool keepAnchor);
    int linesPerPage() const;
    /// The margin above the text, shown above the first line only, as a plain text box does.
    int topInset() const;
    /// The y of line's top below the top line's top (negative above it).
    int lineTop(qsizetype line) const;
    /// Where a position stands in what its line's layout shows.
    int shownColumn(qsizetype position) const;
    /// The position at x in a row of line's layout.
    qsizetype hitPosition(qsizetype line, const QTextLine& row, qreal x) const;
    /// The first top line from which line shows down to `bottom` below its top within `room` of the
    /// viewport's top; the margin above the first line counts when `withInset`.
    qsizetype topShowing(qsizetype line, int bottom, int room, bool withInset) const;

    platform::SharedHeldText m_text;
    std::shared_ptr<platform::HeldText> m_ownText; // m_text once the view edits it
    EditHistory m_history;
    // What an input method is composing at the caret, not yet part of the text.
    QString m_preedit;
    int m_preeditCursor = 0;
    qsizetype m_anchor = 0;
    qsizetype m_position = 0;
    // The x the caret keeps going up and down rows, and the place on the screen it keeps going a page up
    // or down; both forgotten when the caret moves otherwise.
    std::optional<qreal> m_rowX;
    std::optional<int> m_pageY;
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
