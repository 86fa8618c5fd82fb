// The keys of the held-text view. Each does what it does in a plain text box with the same wrap: the
// platform's standard keys, characters and words as the text's layout finds them, rows that keep the caret's
// x, and pages that keep the caret's place on the screen.

#include "controls/held_text_view.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace controls
{

namespace
{

enum class Move {
    PreviousCharacter,
    NextCharacter,
    PreviousWord,
    NextWord,
    RowStart,
    RowEnd,
    Start,
    End,
    PreviousRow,
    NextRow,
    PreviousPage,
    NextPage,
};

struct KeyMove {
    QKeySequence::StandardKey key;
    Move move;
    bool select;
};

constexpr KeyMove kKeyMoves[] = {
    {QKeySequence::MoveToPreviousChar, Move::PreviousCharacter, false},
    {QKeySequence::MoveToNextChar, Move::NextCharacter, false},
    {QKeySequence::SelectPreviousChar, Move::PreviousCharacter, true},
    {QKeySequence::SelectNextChar, Move::NextCharacter, true},
    {QKeySequence::MoveToPreviousWord, Move::PreviousWord, false},
    {QKeySequence::MoveToNextWord, Move::NextWord, false},
    {QKeySequence::SelectPreviousWord, Move::PreviousWord, true},
    {QKeySequence::SelectNextWord, Move::NextWord, true},
    {QKeySequence::MoveToStartOfLine, Move::RowStart, false},
    {QKeySequence::MoveToEndOfLine, Move::RowEnd, false},
    {QKeySequence::SelectStartOfLine, Move::RowStart, true},
    {QKeySequence::SelectEndOfLine, Move::RowEnd, true},
    {QKeySequence::MoveToStartOfDocument, Move::Start, false},
    {QKeySequence::MoveToEndOfDocument, Move::End, false},
    {QKeySequence::SelectStartOfDocument, Move::Start, true},
    {QKeySequence::SelectEndOfDocument, Move::End, true},
    {QKeySequence::MoveToPreviousLine, Move::PreviousRow, false},
    {QKeySequence::MoveToNextLine, Move::NextRow, false},
    {QKeySequence::SelectPreviousLine, Move::PreviousRow, true},
    {QKeySequence::SelectNextLine, Move::NextRow, true},
    {QKeySequence::MoveToPreviousPage, Move::PreviousPage, false},
    {QKeySequence::MoveToNextPage, Move::NextPage, false},
    {QKeySequence::SelectPreviousPage, Move::PreviousPage, true},
    {QKeySequence::SelectNextPage, Move::NextPage, true},
};

} // namespace

// The keys a text box keeps from the window's shortcuts.
bool HeldTextView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key == QKeySequence::Copy || key == QKeySequence::Cut || key == QKeySequence::Paste ||
            key == QKeySequence::Undo || key == QKeySequence::Redo || key == QKeySequence::SelectAll ||
            isTyping(*key)) {
            event->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool HeldTextView::focusNextPrevChild(bool)
{
    return false;
}

bool HeldTextView::isTyping(const QKeyEvent& event)
{
    // Ctrl or Alt with a letter is a command, not text.
    const QString text = event.text();
    if (text.isEmpty() || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar first = text.front();
    return first.isPrint() || first == u'\t' || first.category() == QChar::Other_Format ||
           first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

void HeldTextView::keyPressEvent(QKeyEvent* event)
{
    // Each key does what a plain text box does with it.
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    const std::pair<QKeySequence::StandardKey, void (HeldTextView::*)()> commands[] = {
        {QKeySequence::Cut, &HeldTextView::cut},
        {QKeySequence::Paste, &HeldTextView::paste},
        {QKeySequence::Undo, &HeldTextView::undo},
        {QKeySequence::Redo, &HeldTextView::redo},
        {QKeySequence::SelectAll, &HeldTextView::selectAll},
    };
    for (const auto& [keys, command] : commands) {
        if (event == keys) {
            (this->*command)();
            return;
        }
    }
    if (moveCaretByKey(*event) || deleteByKey(*event))
        return;
    // The text is held as lines: a break inside a line (Shift+Return) is a line break as well.
    if (event == QKeySequence::InsertParagraphSeparator || event == QKeySequence::InsertLineSeparator) {
        edit(selectionStart(), selectionEnd(), QStringLiteral("\n"), EditHistory::Kind::Typing);
        return;
    }
    if (isTyping(*event)) {
        edit(selectionStart(), selectionEnd(), event->text(), EditHistory::Kind::Typing);
        return;
    }
    event->ignore();
}

bool HeldTextView::moveCaretByKey(const QKeyEvent& event)
{
    const auto found = std::find_if(std::begin(kKeyMoves), std::end(kKeyMoves),
                                    [&](const KeyMove& move) { return event.matches(move.key); });
    if (found == std::end(kKeyMoves))
        return false;
    const bool select = found->select;
    // Left or Right without Shift first drops the selection at its side.
    const bool dropSelection = hasSelection() && !select;
    switch (found->move) {
    case Move::PreviousCharacter:
        moveCaret(dropSelection ? selectionStart() : previousPosition(), select);
        break;
    case Move::NextCharacter:
        moveCaret(dropSelection ? selectionEnd() : nextPosition(), select);
        break;
    case Move::PreviousWord:
        moveCaret(previousWordPosition(), select);
        break;
    case Move::NextWord:
        moveCaret(nextWordPosition(), select);
        break;
    case Move::RowStart:
        moveCaret(rowStart(), select);
        break;
    case Move::RowEnd:
        moveCaret(rowEnd(), select);
        break;
    case Move::Start:
        moveCaret(0, select);
        break;
    case Move::End:
        moveCaret(m_text->length(), select);
        break;
    case Move::PreviousRow:
    case Move::NextRow:
        moveRow(found->move == Move::PreviousRow ? -1 : 1, select);
        break;
    case Move::PreviousPage:
    case Move::NextPage:
        movePage(found->move == Move::PreviousPage ? -1 : 1, select);
        break;
    }
    return true;
}

bool HeldTextView::deleteByKey(const QKeyEvent& event)
{
    qsizetype start = selectionStart();
    qsizetype end = selectionEnd();
    EditHistory::Kind kind = EditHistory::Kind::Other;
    // Backspace takes Shift as well; it deletes one character, not the whole cluster Delete takes, so an
    // accent typed after its letter goes alone.
    if (event.key() == Qt::Key_Backspace &&
        !(event.modifiers() & ~(Qt::ShiftModifier | Qt::GroupSwitchModifier))) {
        if (!hasSelection()) {
            start = std::max<qsizetype>(0, m_position - 1);
            if (start > 0 && m_text->slice(start - 1, m_position).front().isHighSurrogate() &&
                m_text->slice(start, m_position).front().isLowSurrogate())
                --start;
            kind = EditHistory::Kind::Backspace;
        }
    } else if (event.matches(QKeySequence::Delete)) {
        if (!hasSelection()) {
            end = nextPosition();
            kind = EditHistory::Kind::Delete;
        }
    } else if (event.matches(QKeySequence::DeleteStartOfWord)) {
        if (!hasSelection()) {
            start = previousWordPosition();
            kind = EditHistory::Kind::Backspace;
        }
    } else if (event.matches(QKeySequence::DeleteEndOfWord)) {
        if (!hasSelection()) {
            end = nextWordPosition();
            kind = EditHistory::Kind::Delete;
            // The word is taken as a text box takes it, by selecting it: the caret went to its end and back,
            // and the page keys measure from it again.
            m_pageY.reset();
        }
    } else {
        return false;
    }
    // Up and Down go on from the caret's x again after these keys, even where they found nothing to delete.
    m_rowX.reset();
    edit(start, end, QString(), kind);
    return true;
}

qsizetype HeldTextView::previousPosition() const
{
    const qsizetype lineStart = m_text->lineStart(m_text->lineAt(m_position));
    const qsizetype column = m_position - lineStart;
    // Beyond what a long line shows, the caret steps a character at a time.
    if (column == 0 || column >= kLongestShownLine)
        return std::max<qsizetype>(0, m_position - 1);
    return lineStart + layoutOf(m_text->lineAt(m_position)).previousCursorPosition(int(column));
}

qsizetype HeldTextView::nextPosition() const
{
    const qsizetype line = m_text->lineAt(m_position);
    const qsizetype column = m_position - m_text->lineStart(line);
    if (column == m_text->line(line).size() || column >= kLongestShownLine)
        return std::min(m_text->length(), m_position + 1);
    return m_text->lineStart(line) + layoutOf(line).nextCursorPosition(int(column));
}

// Words as the layout finds them: a run of Chinese is one word. From a line's start the word before is the
// line break; beyond what a long line shows, a step is a character.
qsizetype HeldTextView::previousWordPosition() const
{
    const qsizetype line = m_text->lineAt(m_position);
    const qsizetype column = m_position - m_text->lineStart(line);
    if (column == 0 || column >= kLongestShownLine)
        return std::max<qsizetype>(0, m_position - 1);
    return m_text->lineStart(line) +
           layoutOf(line).previousCursorPosition(int(column), QTextLayout::SkipWords);
}

qsizetype HeldTextView::nextWordPosition() const
{
    const qsizetype line = m_text->lineAt(m_position);
    const qsizetype column = m_position - m_text->lineStart(line);
    const qsizetype lineLength = m_text->line(line).size();
    if (column == lineLength || column >= kLongestShownLine)
        return std::min(m_text->length(), m_position + 1);
    const int next = layoutOf(line).nextCursorPosition(int(column), QTextLayout::SkipWords);
    return m_text->lineStart(line) + std::min<qsizetype>(next, lineLength);
}

qsizetype HeldTextView::rowStart() const
{
    const qsizetype line = m_text->lineAt(m_position);
    return m_text->lineStart(line) + layoutOf(line).lineForTextPosition(shownColumn(m_position)).textStart();
}

qsizetype HeldTextView::rowEnd() const
{
    const qsizetype line = m_text->lineAt(m_position);
    const qsizetype lineStart = m_text->lineStart(line);
    const QTextLayout& layout = layoutOf(line);
    const QTextLine row = layout.lineForTextPosition(shownColumn(m_position));
    // The last row ends at the line's end, also where the line is longer than it shows.
    if (row.lineNumber() == layout.lineCount() - 1 || row.textLength() == 0)
        return lineStart + m_text->line(line).size();
    // A row wrapped at a blank ends before the blank, so that typing stays on the row; a row broken after a
    // Chinese character or inside a long word ends after its last character, where the next row starts.
    const int end = row.textStart() + row.textLength();
    return lineStart + end - (layout.text().at(end - 1).isSpace() ? 1 : 0);
}

qreal HeldTextView::caretX() const
{
    const int column = shownColumn(m_position);
    return layoutOf(m_text->lineAt(m_position)).lineForTextPosition(column).cursorToX(column);
}

std::optional<qsizetype> HeldTextView::rowStep(qsizetype position, int direction, qreal x) const
{
    qsizetype line = m_text->lineAt(position);
    int row = layoutOf(line).lineForTextPosition(shownColumn(position)).lineNumber() + direction;
    if (row < 0) {
        if (line == 0)
            return std::nullopt;
        row = layoutOf(--line).lineCount() - 1;
    } else if (row >= layoutOf(line).lineCount()) {
        if (line + 1 == m_text->lineCount())
            return std::nullopt;
        ++line;
        row = 0;
    }
    return hitPosition(line, layoutOf(line).lineAt(row), x);
}

void HeldTextView::moveRow(int direction, bool keepAnchor)
{
    const qreal x = m_rowX.value_or(caretX());
    if (const std::optional<qsizetype> position = rowStep(m_position, direction, x)) {
        moveCaret(*position, keepAnchor);
        m_rowX = x;
    } else if (keepAnchor) {
        // Shift with Up on the first row selects to the start, with Down on the last row to the end; without
        // Shift nothing moves.
        moveCaret(direction < 0 ? 0 : m_text->length(), true);
    }
}

void HeldTextView::movePage(int direction, bool keepAnchor)
{
    ensureCaretVisible();
    const qreal x = m_rowX.value_or(caretX());
    // The top of a position's row below the top line's top. (Measuring lines may drop layouts kept
    // before, so the row is taken after.)
    const auto rowTop = [this](qsizetype position) {
        const qsizetype line = m_text->lineAt(position);
        const int top = lineTop(line);
        return top + int(layoutOf(line).lineForTextPosition(shownColumn(position)).y());
    };
    // Pressed again, the page keys keep the place the caret had on the screen at the first press, which
    // near the ends it could not keep.
    const int caretY = m_pageY ? *m_pageY : rowTop(m_position) + topInset();
    int targetY = caretY;
    const int height = viewport()->height();
    const qsizetype last = m_text->lineCount() - 1;
    const auto heightOf = [&](qsizetype line) { return lineHeight(line) + (line == last ? kMargin : 0); };
    QScrollBar* vertical = verticalScrollBar();
    qsizetype top = topLine();
    if (direction > 0) {
        // The first line the page does not show in full comes to the top; when the page shows the last
        // line, the view stays and the caret goes down to the last row.
        const int pageBottom = height - topInset();
        for (int y = 0;; y += heightOf(top++)) {
            if (y + heightOf(top) > pageBottom) {
                vertical->setValue(int(top));
                break;
            }
            if (top == last) {
                targetY = pageBottom;
                break;
            }
        }
    } else {
        // The line a page above the top comes to the top; at the top the caret goes up to the first row.
        const int pageTop = -topInset() - height;
        int y = 0;
        while (y >= pageTop) {
            if (top == 0) {
                if (topLine() == 0)
                    targetY = 0;
                break;
            }
            y -= heightOf(--top);
        }
        const QTextLayout& layout = layoutOf(top);
        int row = 0;
        while (row < layout.lineCount() && layout.lineAt(row).y() < pageTop - y)
            ++row;
        if (row == layout.lineCount() && top + 1 < topLine())
            ++top;
        vertical->setValue(int(top));
    }
    // The caret goes row by row at its x, at least one row, until its row is where it was on the screen.
    const int target = targetY - topInset();
    qsizetype position = m_position;
    bool stepped = false;
    while (const std::optional<qsizetype> next = rowStep(position, direction, x)) {
        stepped = true;
        // At x past the end of a row that ends in blanks the caret may stay where it is.
        if (*next == position)
            break;
        position = *next;
        const int y = rowTop(position);
        if (direction > 0 ? y >= target : y <= target)
            break;
    }
    if (stepped)
        moveCaret(position, keepAnchor);
    else
        ensureCaretVisible();
    viewport()->update();
    m_rowX = x;
    m_pageY = caretY;
}

} // namespace controls
