/*
 * A scrolling, editable view of a shared HeldText that lays out only the lines it paints. Layouts
 * are cached by line number in m_layouts and dropped or renumbered whenever text, wrapping, width,
 * font or preedit changes them; the vertical scroll bar counts whole lines, the horizontal one
 * pixels. Edits go through edit(), which records an undo step and calls replaceText(), which
 * copies the shared text on the first write, moves cached layouts and coloured ranges, and
 * refreshes the scroll bars. Mouse and word selection go through setSelection(), which scrolls the
 * caret into view and emits the change signals.
 */
#include "controls/held_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace controls
{

namespace
{

// A longer line is measured by its start for the first guess at the widest line.
constexpr qsizetype kMeasuredChars = 4096;
// Each tick of a drag outside the view scrolls one line and extends the selection to the pointer.
constexpr int kDragScrollMs = 50;

} // namespace

// Starts with a one-empty-line text so m_text always points at a text; a vertical step of one is
// one line, since the vertical value is a line number.
HeldTextView::HeldTextView(QWidget* parent)
    : QAbstractScrollArea(parent), m_text(std::make_shared<platform::HeldText>())
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

HeldTextView::~HeldTextView() = default;

// Swapping the text drops everything tied to the old one (own copy, undo history, selection,
// coloured ranges, cached layouts), then guesses the widest line for the horizontal range before
// any line is laid out.
void HeldTextView::setHeldText(platform::SharedHeldText text)
{
    const bool hadSelection = hasSelection();
    m_text = text ? std::move(text) : std::make_shared<platform::HeldText>();
    m_ownText.reset();
    m_history.clear();
    m_anchor = m_position = 0;
    m_rowX.reset();
    m_pageY.reset();
    m_colours.clear();
    forgetLayouts();
    m_widest = 0;
    const QFontMetrics metrics(font());
    for (const qsizetype line : m_text->longestLines()) {
        const QStringView shown = m_text->line(line).left(kLongestShownLine);
        const int width = metrics.horizontalAdvance(shown.left(kMeasuredChars).toString());
        // Past kMeasuredChars the width is scaled by length: a shown part of 10000 characters
        // whose first 4096 measure 30000 pixels counts as about 73240 pixels; the 1e9 cap keeps it
        // within int.
        const double scale = shown.size() > kMeasuredChars ? double(shown.size()) / kMeasuredChars : 1.0;
        m_widest = std::max(m_widest, int(std::min(width * scale, 1e9)));
    }
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    // The reset to position 0 removes any selection, so only a view that had one reports a change.
    if (hadSelection)
        emit selectionChanged();
    emit cursorPositionChanged();
    emit textChanged();
}

void HeldTextView::setPlainText(const QString& text)
{
    setHeldText(std::make_shared<platform::HeldText>(text));
}

// Every layout depends on the wrap mode, so all are laid out again; the horizontal bar can appear
// only without wrapping.
void HeldTextView::setLineWrap(bool wrap)
{
    m_wrap = wrap;
    setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    forgetLayouts();
    updateScrollBars();
    viewport()->update();
}

QString HeldTextView::selectedText() const
{
    return m_text->slice(selectionStart(), selectionEnd());
}

void HeldTextView::setSelection(qsizetype anchor, qsizetype position)
{
    anchor = std::clamp<qsizetype>(anchor, 0, m_text->length());
    position = std::clamp<qsizetype>(position, 0, m_text->length());
    // A moved caret with no selection before or after is not a selection change: caret 3 to caret
    // 5 has no selection before and anchor equal to position after.
    const bool selectionMoved =
        (anchor != m_anchor || position != m_position) && (hasSelection() || anchor != position);
    const bool caretMoved = position != m_position;
    m_anchor = anchor;
    m_position = position;
    // m_rowX goes on any change, m_pageY only when the caret moved; the caret is shown at once, so
    // its blinking restarts visible.
    m_rowX.reset();
    if (caretMoved)
        m_pageY.reset();
    m_caretShown = true;
    ensureCaretVisible();
    viewport()->update();
    if (selectionMoved)
        emit selectionChanged();
    if (caretMoved)
        emit cursorPositionChanged();
}

void HeldTextView::selectAll()
{
    setSelection(0, m_text->length());
}

void HeldTextView::copy() const
{
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

void HeldTextView::cut()
{
    if (!hasSelection())
        return;
    copy();
    deleteSelection();
}

// Pasting replaces the selection as a step of its own, never merged with typing.
void HeldTextView::paste()
{
    const QString text = QApplication::clipboard()->text();
    if (!text.isEmpty())
        edit(selectionStart(), selectionEnd(), text, EditHistory::Kind::Other);
}

void HeldTextView::undo()
{
    const std::optional<TextEdit> step = m_history.undo();
    if (!step)
        return;
    // The step's inserted text runs from start for its own length; it gives way to the removed
    // text, and the selection from before the edit comes back.
    replaceText(step->start, step->start + step->inserted.size(), step->removed);
    setSelection(step->anchorBefore, step->positionBefore);
    emit textChanged();
}

void HeldTextView::redo()
{
    const std::optional<TextEdit> step = m_history.redo();
    if (!step)
        return;
    // Redo puts the caret after the reinserted text.
    setCaret(replaceText(step->start, step->start + step->removed.size(), step->inserted));
    emit textChanged();
}

platform::HeldText& HeldTextView::ownText()
{
    // The text given may be shared with its maker: the first edit copies its index (the characters stay
    // shared until a block of them changes).
    if (!m_ownText) {
        // Made once; setHeldText() drops it, so the first edit of a new text copies again.
        m_ownText = std::make_shared<platform::HeldText>(*m_text);
        m_text = m_ownText;
    }
    return *m_ownText;
}

void HeldTextView::edit(qsizetype start, qsizetype end, const QString& text, EditHistory::Kind kind)
{
    // An empty replacement of nothing records no step.
    if (start == end && text.isEmpty())
        return;
    // The removed text is read before replaceText() overwrites it.
    TextEdit step{start, m_text->slice(start, end), QString(), m_anchor, m_position};
    const qsizetype newEnd = replaceText(start, end, text);
    step.inserted = m_text->slice(start, newEnd); // its line ends made LF
    m_history.record(std::move(step), kind);
    setCaret(newEnd);
    emit textChanged();
}

qsizetype HeldTextView::replaceText(qsizetype start, qsizetype end, const QString& text)
{
    // Line numbers are taken before the replace, as the cached layouts are keyed by them.
    const qsizetype firstLine = m_text->lineAt(start);
    const qsizetype lastLine = m_text->lineAt(end);
    const qsizetype linesBefore = m_text->lineCount();
    const qsizetype newEnd = ownText().replace(start, end, text);
    const qsizetype movedLines = m_text->lineCount() - linesBefore;
    const qsizetype movedCharacters = newEnd - end;

    // The changed lines are laid out again when shown; those after them keep their layouts under new numbers.
    decltype(m_layouts) kept;
    for (auto& [line, layout] : m_layouts) {
        if (line < firstLine)
            kept.emplace(line, std::move(layout));
        else if (line > lastLine)
            kept.emplace(line + movedLines, std::move(layout));
    }
    m_layouts = std::move(kept);

    // Colours move with their characters; text typed at a coloured range's end takes its colour.
    const auto moved = [&](qsizetype position) {
        // Positions at or after the replaced end shift by the change in length; those inside the
        // replaced span fall to its start. Replacing 4 to 6 with four characters moves 8 to 10 and
        // 5 to 4.
        return position >= end ? position + movedCharacters : std::min(position, start);
    };
    for (ColouredRange& range : m_colours) {
        // An insertion at a range's start pushes the range right, one at its end makes it grow: a
        // range 0 to 4 with text inserted at 4 then ends where the inserted text ends.
        const bool grows = range.start < start && range.end == start;
        range.start = moved(range.start);
        range.end = grows ? newEnd : moved(range.end);
    }
    // Ranges squeezed to nothing, such as one lying wholly inside the replaced span, are dropped.
    std::erase_if(m_colours, [](const ColouredRange& range) { return range.start >= range.end; });

    updateScrollBars();
    viewport()->update();
    return newEnd;
}

void HeldTextView::colourRange(qsizetype start, qsizetype length, const QColor& colour)
{
    if (length <= 0)
        return;
    // Ranges added later win where they overlap, as colourAt() searches from the back.
    m_colours.push_back({start, start + length, colour});
    viewport()->update();
}

QColor HeldTextView::colourAt(qsizetype position) const
{
    for (auto range = m_colours.rbegin(); range != m_colours.rend(); ++range) {
        if (position >= range->start && position < range->end)
            return range->colour;
    }
    return palette().color(QPalette::Text);
}

qsizetype HeldTextView::topLine() const
{
    // The vertical value is the top line's number, kept within the text.
    return std::clamp<qsizetype>(verticalScrollBar()->value(), 0, m_text->lineCount() - 1);
}

QTextLayout& HeldTextView::layoutOf(qsizetype line) const
{
    const auto found = m_layouts.find(line);
    if (found != m_layouts.end())
        return *found->second;
    // Only the lines around the view are kept laid out.
    if (m_layouts.size() > size_t(8 * linesPerPage() + 64))
        m_layouts.clear();
    // A line longer than kLongestShownLine is cut there and ends with an ellipsis; columns given
    // to a layout therefore go through shownColumn().
    const QStringView text = m_text->line(line);
    auto layout = std::make_unique<QTextLayout>(
        text.size() > kLongestShownLine ? text.left(kLongestShownLine).toString() + u'…' : text.toString(),
        font(), viewport());
    // Only the caret's line carries the preedit text; setPreedit() drops that layout so it is made
    // again here.
    if (!m_preedit.isEmpty() && line == m_text->lineAt(m_position))
        layout->setPreeditArea(shownColumn(m_position), m_preedit);
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    // Unwrapped rows get a width of 1e9 pixels so they never break.
    const qreal width = m_wrap ? std::max(1, viewport()->width() - 2 * kMargin) : 1e9;
    qreal height = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(width);
        // The margin is part of the layout, as in a plain text box: tab stops count from the layout's edge.
        row.setPosition(QPointF(kMargin, height));
        height += row.height();
        widest = std::max(widest, row.naturalTextWidth());
    }
    layout->endLayout();
    // A laid-out line wider than the guess widens the horizontal range; the scroll bars are
    // updated from the event loop, since this can run during painting.
    if (!m_wrap && int(std::ceil(widest)) > m_widest) {
        auto* self = const_cast<HeldTextView*>(this);
        self->m_widest = int(std::ceil(widest));
        QMetaObject::invokeMethod(
            self, [self] { self->updateScrollBars(); }, Qt::QueuedConnection);
    }
    return *m_layouts.emplace(line, std::move(layout)).first->second;
}

int HeldTextView::lineHeight(qsizetype line) const
{
    // The height of all rows of the line, wrapped rows included, rounded up and at least one
    // pixel.
    return std::max(1, int(std::ceil(layoutOf(line).boundingRect().height())));
}

void HeldTextView::forgetLayouts()
{
    m_layouts.clear();
}

qsizetype HeldTextView::topShowing(qsizetype line, int bottom, int room, bool withInset) const
{
    qsizetype top = line;
    for (int used = bottom; top > 0;) {
        const int above = lineHeight(top - 1) + (withInset && top == 1 ? kMargin : 0);
        if (used + above > room)
            break;
        used += above;
        --top;
    }
    return top;
}

int HeldTextView::topInset() const
{
    // The top margin shows only while the first line is at the top.
    return topLine() == 0 ? kMargin : 0;
}

// Pixels from the top line's top to line's top, negative for lines above it; the top margin is not
// counted.
int HeldTextView::lineTop(qsizetype line) const
{
    int y = 0;
    for (qsizetype above = line; above < topLine(); ++above)
        y -= lineHeight(above);
    for (qsizetype above = topLine(); above < line; ++above)
        y += lineHeight(above);
    return y;
}

int HeldTextView::shownColumn(qsizetype position) const
{
    // Columns past the cut of a long line are held at kLongestShownLine, the ellipsis's place in
    // the layout.
    return int(std::min(position - m_text->lineStart(m_text->lineAt(position)), kLongestShownLine));
}

qsizetype HeldTextView::hitPosition(qsizetype line, const QTextLine& row, qreal x) const
{
    // The layout's cursor index is held at the line's own length, so a hit never runs past the
    // line's last character.
    return m_text->lineStart(line) + std::min<qsizetype>(row.xToCursor(x), m_text->line(line).size());
}

int HeldTextView::linesPerPage() const
{
    // Counts by the font's line spacing, not the laid-out heights, and is at least one.
    return std::max(1, (viewport()->height() - kMargin) / std::max(1, fontMetrics().lineSpacing()));
}

void HeldTextView::updateScrollBars()
{
    // As in a plain text box, the last line can come up to the margin below it, a pixel short of the bottom.
    const qsizetype last = m_text->lineCount() - 1;
    // topShowing() finds the top line at which the last line plus the margin below it fills the
    // view up to one pixel short; that top line is the vertical maximum.
    const qsizetype lastTop =
        topShowing(last, lineHeight(last) + kMargin, viewport()->height() - kMargin - 1, false);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::min<qsizetype>(lastTop, std::numeric_limits<int>::max())));
    vertical->setPageStep(linesPerPage());
    QScrollBar* horizontal = horizontalScrollBar();
    // The pixels by which the widest line and both margins exceed the view; none when wrapping.
    horizontal->setRange(0, m_wrap ? 0 : std::max(0, m_widest + 2 * kMargin - viewport()->width()));
    horizontal->setPageStep(viewport()->width());
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth() * 2));
}

void HeldTextView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.setPen(colours.color(QPalette::Text));
    const qsizetype start = selectionStart();
    const qsizetype end = selectionEnd();
    const int left = -horizontalScrollBar()->value();
    const int breakWidth = fontMetrics().horizontalAdvance(u' ');
    int y = topInset();
    // Lines are painted from the top line until one would start below the view.
    for (qsizetype line = topLine(); line < m_text->lineCount() && y < viewport()->height(); ++line) {
        QTextLayout& layout = layoutOf(line);
        const qsizetype lineStart = m_text->lineStart(line);
        const qsizetype lineEnd = lineStart + m_text->line(line).size();
        // A range of the line as a range of what the layout shows.
        const auto shownRange = [&](qsizetype from, qsizetype to) {
            // shownRange clamps a range to this line and to what its layout shows: with the line
            // at 100 to 110, the range 95 to 105 becomes start 0, length 5.
            const qsizetype shownEnd = layout.text().size();
            QTextLayout::FormatRange format;
            format.start = int(std::min(std::max(from, lineStart) - lineStart, shownEnd));
            format.length = int(std::min(std::min(to, lineEnd) - lineStart, shownEnd)) - format.start;
            return format;
        };
        QList<QTextLayout::FormatRange> formats;
        for (const ColouredRange& range : m_colours) {
            if (range.end <= lineStart || range.start >= lineEnd)
                continue;
            QTextLayout::FormatRange format = shownRange(range.start, range.end);
            format.format.setForeground(range.colour);
            formats << format;
        }
        // Whatever part of the selection lies on this line is drawn in the highlight colours.
        if (start < lineEnd && end > lineStart) {
            QTextLayout::FormatRange format = shownRange(start, end);
            format.format.setBackground(colours.brush(QPalette::Highlight));
            format.format.setForeground(colours.brush(QPalette::HighlightedText));
            formats << format;
        }
        layout.draw(&painter, QPointF(left, y), formats);
        // A selected line break shows as a blank's width of selection after the line.
        if (start <= lineEnd && end > lineEnd) {
            const QTextLine last = layout.lineAt(layout.lineCount() - 1);
            const QRectF lineBreak(left + last.x() + last.naturalTextWidth(), y + last.y(), breakWidth,
                                   last.height());
            painter.fillRect(lineBreak, colours.brush(QPalette::Highlight));
        }
        // The caret is drawn only in a focused view in its shown blink phase; with preedit text it
        // stands at the preedit's own cursor.
        if (m_caretShown && hasFocus() && m_position >= lineStart && m_position <= lineEnd)
            layout.drawCursor(&painter, QPointF(left, y),
                              shownColumn(m_position) + (m_preedit.isEmpty() ? 0 : m_preeditCursor));
        y += lineHeight(line);
    }
}

qsizetype HeldTextView::positionAt(const QPoint& point) const
{
    // x in layout coordinates: the horizontal scroll is added back.
    const int x = point.x() + horizontalScrollBar()->value();
    int y = topInset();
    qsizetype line = topLine();
    if (point.y() < y) {
        // Above the view: the line before the top one, so dragging up selects upward.
        line = std::max<qsizetype>(0, line - 1);
        return hitPosition(line, layoutOf(line).lineAt(0), x);
    }
    // Any point within a line's height hits one of its rows, the last row taking whatever lies
    // below the others.
    for (; line < m_text->lineCount(); ++line) {
        const int height = lineHeight(line);
        if (point.y() < y + height) {
            const QTextLayout& layout = layoutOf(line);
            for (int i = 0; i < layout.lineCount(); ++i) {
                const QTextLine row = layout.lineAt(i);
                if (point.y() < y + row.y() + row.height() || i == layout.lineCount() - 1)
                    return hitPosition(line, row, x);
            }
        }
        y += height;
        // Below the view: the line after the last one shown.
        if (y >= viewport()->height() && line + 1 < m_text->lineCount() &&
            point.y() >= viewport()->height()) {
            return hitPosition(line + 1, layoutOf(line + 1).lineAt(0), x);
        }
    }
    // Below the text's last line: the text's end.
    return m_text->length();
}

void HeldTextView::ensureCaretVisible()
{
    // The caret's row shows in full, at the bottom when the view scrolls down to it.
    const qsizetype line = m_text->lineAt(m_position);
    QScrollBar* vertical = verticalScrollBar();
    const QTextLine row = layoutOf(line).lineForTextPosition(shownColumn(m_position));
    const int rowBottom = int(std::ceil(row.y() + row.height()));
    // Scrolling up puts the caret's line at the top; scrolling down picks the highest top line
    // that still shows the bottom of the caret's row.
    if (line < topLine()) {
        vertical->setValue(int(line));
    } else if (const qsizetype top = topShowing(line, rowBottom, viewport()->height(), true);
               top > topLine()) {
        vertical->setValue(int(top));
    }
    if (m_wrap)
        return;
    const QTextLayout& layout = layoutOf(line);
    // The caret's x less the margin is compared with the scrolled window of shown width, and the
    // view scrolls just far enough to show it.
    const int caretX = int(layout.lineAt(0).cursorToX(shownColumn(m_position))) - kMargin;
    QScrollBar* horizontal = horizontalScrollBar();
    const int shownWidth = viewport()->width() - 2 * kMargin;
    if (caretX < horizontal->value())
        horizontal->setValue(caretX);
    else if (caretX > horizontal->value() + shownWidth)
        horizontal->setValue(caretX - shownWidth + 1);
}

void HeldTextView::moveCaret(qsizetype position, bool keepAnchor)
{
    // Keeping the anchor extends the selection; otherwise the selection collapses to the caret.
    setSelection(keepAnchor ? m_anchor : position, position);
}

void HeldTextView::inputMethodEvent(QInputMethodEvent* event)
{
    qsizetype start = selectionStart();
    qsizetype end = selectionEnd();
    // A replacement is given relative to the caret and replaces that span instead of the
    // selection.
    if (event->replacementLength() > 0) {
        start = std::max<qsizetype>(0, m_position + event->replacementStart());
        end = start + event->replacementLength();
    }
    // Committed text is recorded as typing, so a run of commits at one place undoes as one step.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0)
        edit(start, end, event->commitString(), EditHistory::Kind::Typing);
    // The preedit cursor is at the preedit's end unless a Cursor attribute places it.
    int cursor = int(event->preeditString().size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            cursor = attribute.start;
    }
    setPreedit(event->preeditString(), cursor);
    event->accept();
}

QVariant HeldTextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Positions are reported within the caret's line and capped at its shown length, as the
    // surrounding text given is that line's shown part.
    const qsizetype lineStart = m_text->lineStart(m_text->lineAt(m_position));
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return caretRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return shownColumn(m_position);
    case Qt::ImAnchorPosition:
        return int(std::clamp(m_anchor - lineStart, qsizetype(0), kLongestShownLine));
    case Qt::ImSurroundingText:
        return m_text->line(m_text->lineAt(m_position)).left(kLongestShownLine).toString();
    case Qt::ImCurrentSelection:
        return selectedText().left(kLongestShownLine);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void HeldTextView::setPreedit(const QString& text, int cursor)
{
    if (text == m_preedit && cursor == m_preeditCursor)
        return;
    m_preedit = text;
    m_preeditCursor = cursor;
    // The caret line's layout is dropped so layoutOf() makes it again with the preedit.
    m_layouts.erase(m_text->lineAt(m_position));
    viewport()->update();
}

QRect HeldTextView::caretRect() const
{
    const qsizetype line = m_text->lineAt(m_position);
    int y = topInset();
    // Sums line heights from the top line down to the caret's line, stopping once past the view.
    for (qsizetype above = topLine(); above < line && y < viewport()->height(); ++above)
        y += lineHeight(above);
    const QTextLayout& layout = layoutOf(line);
    const int column = shownColumn(m_position) + (m_preedit.isEmpty() ? 0 : m_preeditCursor);
    const QTextLine row = layout.lineForTextPosition(column);
    // No rectangle for a caret above the view.
    if (line < topLine() || !row.isValid())
        return {};
    const int x = -horizontalScrollBar()->value() + int(row.cursorToX(column));
    return QRect(x, y + int(row.y()), 1, int(std::ceil(row.height())));
}

void HeldTextView::mousePressEvent(QMouseEvent* event)
{
    // A pending composition is committed first, so it lands at the old caret before the press
    // moves it.
    if (!m_preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype position = positionAt(event->position().toPoint());
    // Shift extends the selection from the current anchor.
    moveCaret(position, event->modifiers() & Qt::ShiftModifier);
    m_dragging = true;
}

void HeldTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    m_dragPoint = event->position().toPoint();
    moveCaret(positionAt(m_dragPoint), true);
    // Leaving the view starts the drag timer; coming back stops it.
    if (viewport()->rect().contains(m_dragPoint))
        m_dragTimer.stop();
    else if (!m_dragTimer.isActive())
        m_dragTimer.start(kDragScrollMs, this);
}

void HeldTextView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    m_dragTimer.stop();
    // Where the platform has a selection clipboard, a finished drag puts the selected text there.
    if (hasSelection() && QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void HeldTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype position = positionAt(event->position().toPoint());
    const qsizetype line = m_text->lineAt(position);
    const QString text = m_text->line(line).left(kLongestShownLine).toString();
    const qsizetype column = std::min(position - m_text->lineStart(line), qsizetype(text.size()));
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    words.setPosition(column);
    qsizetype start = column;
    qsizetype end = column;
    // Goes back to the previous word boundary unless the column already starts a word, then
    // forward to the next boundary; in "hello world", column 2 gives 0 to 5. Only the shown part
    // of the line is searched.
    if (!(words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)))
        start = std::max<qsizetype>(0, words.toPreviousBoundary());
    words.setPosition(column);
    end = words.toNextBoundary();
    // At the line's end there is no next boundary, so the word runs to the end.
    if (end < 0)
        end = text.size();
    setSelection(m_text->lineStart(line) + start, m_text->lineStart(line) + end);
    m_dragging = false;
}

void HeldTextView::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu of a plain text box, in the toolkit's own words.
    const auto words = [](const char* text) {
        return QCoreApplication::translate("QWidgetTextControl", text);
    };
    QMenu menu(this);
    // Each entry is enabled from the state when the menu opens.
    menu.addAction(words("&Undo"), this, &HeldTextView::undo)->setEnabled(m_history.canUndo());
    menu.addAction(words("&Redo"), this, &HeldTextView::redo)->setEnabled(m_history.canRedo());
    menu.addSeparator();
    menu.addAction(words("Cu&t"), this, &HeldTextView::cut)->setEnabled(hasSelection());
    menu.addAction(words("&Copy"), this, &HeldTextView::copy)->setEnabled(hasSelection());
    menu.addAction(words("&Paste"), this, &HeldTextView::paste)
        ->setEnabled(!QApplication::clipboard()->text().isEmpty());
    menu.addAction(words("Delete"), this, &HeldTextView::deleteSelection)->setEnabled(hasSelection());
    menu.addSeparator();
    menu.addAction(words("Select All"), this, &HeldTextView::selectAll)->setEnabled(m_text->length() > 0);
    menu.exec(event->globalPos());
}

void HeldTextView::focusInEvent(QFocusEvent* event)
{
    m_caretShown = true;
    // The caret toggles every half flash time; a flash time of 0 leaves it steady.
    if (QApplication::cursorFlashTime() > 0)
        m_caretTimer.start(QApplication::cursorFlashTime() / 2, this);
    viewport()->update();
    QAbstractScrollArea::focusInEvent(event);
}

void HeldTextView::focusOutEvent(QFocusEvent* event)
{
    m_caretTimer.stop();
    viewport()->update();
    QAbstractScrollArea::focusOutEvent(event);
}

void HeldTextView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_caretTimer.timerId()) {
        m_caretShown = !m_caretShown;
        viewport()->update();
    } else if (event->timerId() == m_dragTimer.timerId()) {
        QScrollBar* vertical = verticalScrollBar();
        // Each tick scrolls one line toward the pointer, above or below the view, and extends the
        // selection to it.
        if (m_dragPoint.y() < 0)
            vertical->setValue(vertical->value() - 1);
        else if (m_dragPoint.y() >= viewport()->height())
            vertical->setValue(vertical->value() + 1);
        moveCaret(positionAt(m_dragPoint), true);
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void HeldTextView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Wrapped layouts depend on the view's width.
    if (m_wrap)
        forgetLayouts();
    updateScrollBars();
}

void HeldTextView::scrollContentsBy(int, int)
{
    // Painting reads the scroll values itself, so scrolling only repaints.
    viewport()->update();
}

void HeldTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes every layout and the page height.
    if (event->type() == QEvent::FontChange) {
        forgetLayouts();
        updateScrollBars();
        viewport()->update();
    }
}

} // namespace controls
