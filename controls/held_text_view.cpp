#include "controls/held_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

constexpr int kMargin = 4;
// A longer line is measured by its start for the first guess at the widest line.
constexpr qsizetype kMeasuredChars = 4096;
// A line is laid out up to this many characters and then shows "…": laying out a "word" of millions of
// letters would stop the window for seconds. The rest is still selected and copied with the keys.
constexpr qsizetype kLongestShownLine = 10000;
constexpr int kDragScrollMs = 50;

} // namespace

HeldTextView::HeldTextView(QWidget* parent) : QAbstractScrollArea(parent), m_text(std::make_shared<HeldText>())
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    verticalScrollBar()->setSingleStep(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

HeldTextView::~HeldTextView() = default;

void HeldTextView::setHeldText(SharedHeldText text)
{
    const bool hadSelection = hasSelection();
    m_text = text ? std::move(text) : std::make_shared<HeldText>();
    m_anchor = m_position = 0;
    m_colours.clear();
    forgetLayouts();
    m_widest = 0;
    const QFontMetrics metrics(font());
    for (const qsizetype line : m_text->longestLines()) {
        const QStringView shown = m_text->line(line).left(kLongestShownLine);
        const int width = metrics.horizontalAdvance(shown.left(kMeasuredChars).toString());
        const double scale = shown.size() > kMeasuredChars ? double(shown.size()) / kMeasuredChars : 1.0;
        m_widest = std::max(m_widest, int(std::min(width * scale, 1e9)));
    }
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
    if (hadSelection)
        emit selectionChanged();
    emit cursorPositionChanged();
}

void HeldTextView::setPlainText(const QString& text)
{
    setHeldText(std::make_shared<HeldText>(text));
}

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
    return m_text->slice(selectionStart(), selectionEnd()).toString();
}

void HeldTextView::setSelection(qsizetype anchor, qsizetype position)
{
    anchor = std::clamp<qsizetype>(anchor, 0, m_text->length());
    position = std::clamp<qsizetype>(position, 0, m_text->length());
    const bool selectionMoved =
        (anchor != m_anchor || position != m_position) && (hasSelection() || anchor != position);
    const bool caretMoved = position != m_position;
    m_anchor = anchor;
    m_position = position;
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

void HeldTextView::colourRange(qsizetype start, qsizetype length, const QColor& colour)
{
    if (length <= 0)
        return;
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
    const QStringView text = m_text->line(line);
    auto layout = std::make_unique<QTextLayout>(
        text.size() > kLongestShownLine ? text.left(kLongestShownLine).toString() + u'…' : text.toString(), font(),
        viewport());
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const qreal width = m_wrap ? std::max(1, viewport()->width() - 2 * kMargin) : 1e9;
    qreal height = 0;
    qreal widest = 0;
    layout->beginLayout();
    for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
        row.setLineWidth(width);
        row.setPosition(QPointF(0, height));
        height += row.height();
        widest = std::max(widest, row.naturalTextWidth());
    }
    layout->endLayout();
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
    return std::max(1, int(std::ceil(layoutOf(line).boundingRect().height())));
}

void HeldTextView::forgetLayouts()
{
    m_layouts.clear();
}

qsizetype HeldTextView::topShowingLast(qsizetype line) const
{
    const int room = viewport()->height() - kMargin;
    qsizetype top = line;
    for (int used = lineHeight(line); top > 0;) {
        const int above = lineHeight(top - 1);
        if (used + above > room)
            break;
        used += above;
        --top;
    }
    return top;
}

int HeldTextView::shownColumn(qsizetype position) const
{
    return int(std::min(position - m_text->lineStart(m_text->lineAt(position)), kLongestShownLine));
}

qsizetype HeldTextView::hitPosition(qsizetype line, const QTextLine& row, int x) const
{
    return m_text->lineStart(line) + std::min<qsizetype>(row.xToCursor(x), m_text->line(line).size());
}

int HeldTextView::linesPerPage() const
{
    return std::max(1, (viewport()->height() - kMargin) / std::max(1, fontMetrics().lineSpacing()));
}

void HeldTextView::updateScrollBars()
{
    const qsizetype lastTop = topShowingLast(m_text->lineCount() - 1);
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, int(std::min<qsizetype>(lastTop, std::numeric_limits<int>::max())));
    vertical->setPageStep(linesPerPage());
    QScrollBar* horizontal = horizontalScrollBar();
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
    const int left = kMargin - horizontalScrollBar()->value();
    const int breakWidth = fontMetrics().horizontalAdvance(u' ');
    int y = kMargin;
    for (qsizetype line = topLine(); line < m_text->lineCount() && y < viewport()->height(); ++line) {
        QTextLayout& layout = layoutOf(line);
        const qsizetype lineStart = m_text->lineStart(line);
        const qsizetype lineEnd = lineStart + m_text->line(line).size();
        // A range of the line as a range of what the layout shows.
        const auto shownRange = [&](qsizetype from, qsizetype to) {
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
            painter.fillRect(QRectF(left + last.naturalTextWidth(), y + last.y(), breakWidth, last.height()),
                             colours.brush(QPalette::Highlight));
        }
        if (m_caretShown && hasFocus() && m_position >= lineStart && m_position <= lineEnd)
            layout.drawCursor(&painter, QPointF(left, y), shownColumn(m_position));
        y += lineHeight(line);
    }
}

qsizetype HeldTextView::positionAt(const QPoint& point) const
{
    const int x = point.x() - kMargin + horizontalScrollBar()->value();
    int y = kMargin;
    qsizetype line = topLine();
    if (point.y() < y) {
        // Above the view: the line before the top one, so dragging up selects upward.
        line = std::max<qsizetype>(0, line - 1);
        return hitPosition(line, layoutOf(line).lineAt(0), x);
    }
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
        if (y >= viewport()->height() && line + 1 < m_text->lineCount() && point.y() >= viewport()->height()) {
            return hitPosition(line + 1, layoutOf(line + 1).lineAt(0), x);
        }
    }
    return m_text->length();
}

void HeldTextView::ensureCaretVisible()
{
    const qsizetype line = m_text->lineAt(m_position);
    QScrollBar* vertical = verticalScrollBar();
    if (line < topLine()) {
        vertical->setValue(int(line));
    } else if (const qsizetype top = topShowingLast(line); top > topLine()) {
        vertical->setValue(int(top));
    }
    if (m_wrap)
        return;
    const QTextLayout& layout = layoutOf(line);
    const int caretX = int(layout.lineAt(0).cursorToX(shownColumn(m_position)));
    QScrollBar* horizontal = horizontalScrollBar();
    const int shownWidth = viewport()->width() - 2 * kMargin;
    if (caretX < horizontal->value())
        horizontal->setValue(caretX);
    else if (caretX > horizontal->value() + shownWidth)
        horizontal->setValue(caretX - shownWidth + 1);
}

void HeldTextView::moveCaret(qsizetype position, bool keepAnchor)
{
    setSelection(keepAnchor ? m_anchor : position, position);
}

// The position lines rows up (negative) or down from the caret, at the caret's x where it can be.
qsizetype HeldTextView::lineMove(qsizetype rows) const
{
    qsizetype line = m_text->lineAt(m_position);
    const QTextLayout* layout = &layoutOf(line);
    const int column = shownColumn(m_position);
    int row = layout->lineForTextPosition(column).lineNumber();
    const qreal x = layout->lineAt(row).cursorToX(column);
    for (; rows < 0; ++rows) {
        if (row > 0) {
            --row;
        } else if (line > 0) {
            layout = &layoutOf(--line);
            row = layout->lineCount() - 1;
        } else {
            return 0;
        }
    }
    for (; rows > 0; --rows) {
        if (row + 1 < layout->lineCount()) {
            ++row;
        } else if (line + 1 < m_text->lineCount()) {
            layout = &layoutOf(++line);
            row = 0;
        } else {
            return m_text->length();
        }
    }
    return hitPosition(line, layout->lineAt(row), int(x));
}

void HeldTextView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        copy();
        return;
    }
    if (event == QKeySequence::SelectAll) {
        selectAll();
        return;
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool control = event->modifiers() & Qt::ControlModifier;
    const qsizetype line = m_text->lineAt(m_position);
    const qsizetype lineStart = m_text->lineStart(line);
    const QTextLayout& layout = layoutOf(line);
    const qsizetype column = m_position - lineStart;
    // Beyond what a long line shows, the caret steps a character at a time.
    const bool shown = column < kLongestShownLine;
    switch (event->key()) {
    case Qt::Key_Left:
        if (hasSelection() && !extend)
            moveCaret(selectionStart(), false);
        else
            moveCaret(column > 0 && shown ? lineStart + layout.previousCursorPosition(int(column)) : m_position - 1,
                      extend);
        return;
    case Qt::Key_Right:
        if (hasSelection() && !extend)
            moveCaret(selectionEnd(), false);
        else
            moveCaret(column < m_text->line(line).size() && shown ? lineStart + layout.nextCursorPosition(int(column))
                                                                  : m_position + 1,
                      extend);
        return;
    case Qt::Key_Up:
        moveCaret(lineMove(-1), extend);
        return;
    case Qt::Key_Down:
        moveCaret(lineMove(1), extend);
        return;
    case Qt::Key_PageUp:
        moveCaret(lineMove(-linesPerPage()), extend);
        return;
    case Qt::Key_PageDown:
        moveCaret(lineMove(linesPerPage()), extend);
        return;
    case Qt::Key_Home:
        if (control) {
            moveCaret(0, extend);
        } else {
            const QTextLine row = layout.lineForTextPosition(shownColumn(m_position));
            moveCaret(lineStart + row.textStart(), extend);
        }
        return;
    case Qt::Key_End:
        if (control) {
            moveCaret(m_text->length(), extend);
        } else {
            const QTextLine row = layout.lineForTextPosition(shownColumn(m_position));
            // A wrapped row ends before the blank it wrapped at; the last row at the line's end.
            moveCaret(row.lineNumber() == layout.lineCount() - 1 ? lineStart + m_text->line(line).size()
                                                                 : lineStart + row.textStart() + row.textLength() - 1,
                      extend);
        }
        return;
    default:
        event->ignore();
    }
}

void HeldTextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const qsizetype position = positionAt(event->position().toPoint());
    moveCaret(position, event->modifiers() & Qt::ShiftModifier);
    m_dragging = true;
}

void HeldTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton))
        return;
    m_dragPoint = event->position().toPoint();
    moveCaret(positionAt(m_dragPoint), true);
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
    if (!(words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem)))
        start = std::max<qsizetype>(0, words.toPreviousBoundary());
    words.setPosition(column);
    end = words.toNextBoundary();
    if (end < 0)
        end = text.size();
    setSelection(m_text->lineStart(line) + start, m_text->lineStart(line) + end);
    m_dragging = false;
}

void HeldTextView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copyAction =
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, &HeldTextView::copy);
    copyAction->setEnabled(hasSelection());
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("QWidgetTextControl", "Select All"), this, &HeldTextView::selectAll)
        ->setEnabled(m_text->length() > 0);
    menu.exec(event->globalPos());
}

void HeldTextView::focusInEvent(QFocusEvent* event)
{
    m_caretShown = true;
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
    if (m_wrap)
        forgetLayouts();
    updateScrollBars();
}

void HeldTextView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void HeldTextView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        forgetLayouts();
        updateScrollBars();
        viewport()->update();
    }
}

} // namespace controls
