// The view over held lines: how text is cut into lines, then a generated report of a million lines in a shown
// view, driven through Qt's real mouse and key events: its text, selecting with the mouse and the keys,
// copying, a double click on a word, colouring, scrolling to the end, and editing it as a text box.

#include "controls/held_text_view.h"
#include "platform/held_text.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using controls::HeldTextView;
using platform::HeldText;

namespace
{

TEST(HeldText, CutsLinesAtEveryKindOfLineEnd)
{
    struct Case {
        const char16_t* text;
        QStringList lines;
    };
    const Case cases[] = {
        {u"", {""}},
        {u"one", {"one"}},
        {u"one\r\ntwo", {"one", "two"}},
        {u"one\ntwo\n", {"one", "two", ""}},
        {u"one\rtwo\r\r\nthree", {"one", "two", "", "three"}},
        {u"\r\n\r\n", {"", "", ""}},
        {u"中文\r\n词", {"中文", "词"}},
    };
    for (const Case& c : cases) {
        const HeldText held{QString::fromUtf16(c.text)};
        ASSERT_EQ(held.lineCount(), c.lines.size()) << QString::fromUtf16(c.text).toStdString();
        for (qsizetype i = 0; i < held.lineCount(); ++i) {
            EXPECT_EQ(held.line(i), c.lines[i]);
            EXPECT_EQ(held.lineAt(held.lineStart(i)), i);
            EXPECT_EQ(held.lineAt(held.lineStart(i) + held.line(i).size()), i)
                << "a line's end is on the line";
        }
        EXPECT_EQ(held.text(), c.lines.join(u'\n'));
        EXPECT_EQ(held.length(), held.text().size());
    }
    const HeldText lengths{QStringLiteral("ab\nabcd\na\nabc")};
    EXPECT_EQ(lengths.longestLines(), (std::vector<qsizetype>{1, 3, 0, 2}));
}

// "k) word" for k from 1, as the filter window lists distinct words, with a header line first.
QString millionLineReport()
{
    QString text = QStringLiteral("不重复的单词: 1000000个。\r\n");
    text.reserve(16 * 1000000);
    for (int k = 1; k <= 1000000; ++k) {
        text += QString::number(k) + QStringLiteral(") w");
        for (int n = k; n > 0; n /= 26)
            text += QChar(u'a' + n % 26);
        text += QStringLiteral("\r\n");
    }
    return text;
}

class MillionLineView : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { report = std::make_shared<HeldText>(millionLineReport()); }
    static void TearDownTestSuite() { report.reset(); }

    void SetUp() override
    {
        view.resize(400, 300);
        view.setLineWrap(false);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.setHeldText(report);
        view.setFocus();
    }

    // The middle of the shown line `row` (from 0 at the top) at character column.
    QPoint pointOf(int row, int column) const
    {
        const QFontMetrics metrics(view.font());
        const QString line = report->line(view.topLine() + row).toString();
        const int x =
            4 + metrics.horizontalAdvance(line.left(column)) + 1 - view.horizontalScrollBar()->value();
        // As in a plain text box, the margin above the text shows above the first line only.
        const int top = view.topLine() == 0 ? 4 : 0;
        return {x, top + row * metrics.lineSpacing() + metrics.lineSpacing() / 2};
    }

    static inline std::shared_ptr<HeldText> report;
    HeldTextView view;
};

TEST_F(MillionLineView, HoldsTheWholeTextAsLines)
{
    EXPECT_EQ(view.heldText().lineCount(), 1000002);
    EXPECT_EQ(view.heldText().line(1), QStringLiteral("1) wb"));
    EXPECT_EQ(view.heldText().line(1000000), QStringLiteral("1000000) wohxec"));
    EXPECT_TRUE(view.toPlainText().startsWith(QStringLiteral("不重复的单词: 1000000个。\n1) wb\n2) wc")));
    EXPECT_EQ(view.position(), 0);
    EXPECT_EQ(view.topLine(), 0);
}

TEST_F(MillionLineView, MouseSelectsAndTheKeysCopy)
{
    QSignalSpy selectionChanges(&view, &HeldTextView::selectionChanged);
    // From "1" of line "1) wb" to after "3" of line "3) wd".
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, pointOf(1, 0));
    QTest::mouseMove(view.viewport(), pointOf(3, 1));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, pointOf(3, 1));
    EXPECT_EQ(view.selectedText(), QStringLiteral("1) wb\n2) wc\n3"));
    EXPECT_GE(selectionChanges.count(), 1);

    // Shift with a click extends the selection; shift with the arrows moves its end.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, pointOf(4, 2));
    EXPECT_EQ(view.selectedText(), QStringLiteral("1) wb\n2) wc\n3) wd\n4)"));
    QTest::keyClick(&view, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText(), QStringLiteral("1) wb\n2) wc\n3"));

    QApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1) wb\n2) wc\n3"));

    // All of it: a million lines on the clipboard.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), report->text());
}

TEST_F(MillionLineView, ClicksPlaceTheCaretAndADoubleClickTakesTheWord)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(2, 4));
    EXPECT_EQ(view.position(), report->lineStart(2) + 4);
    EXPECT_FALSE(view.hasSelection());

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, pointOf(2, 4));
    EXPECT_EQ(view.selectedText(), QStringLiteral("wc"));

    view.colourRange(report->lineStart(2) + 3, 2, QColor(0, 192, 0));
    EXPECT_EQ(view.colourAt(report->lineStart(2) + 4), QColor(0, 192, 0));
    EXPECT_EQ(view.colourAt(report->lineStart(2) + 2), view.palette().color(QPalette::Text));
    view.setHeldText(report);
    EXPECT_EQ(view.colourAt(report->lineStart(2) + 4), view.palette().color(QPalette::Text))
        << "new text drops the colours";
}

TEST_F(MillionLineView, ScrollsToTheEndAndBack)
{
    QScrollBar* bar = view.verticalScrollBar();
    // The caret's line comes to the bottom edge; the bar goes on to the margin below the last line.
    const int spacing = QFontMetrics(view.font()).lineSpacing();
    const int shown = view.viewport()->height() / spacing;
    EXPECT_EQ(bar->maximum(), 1000002 - (view.viewport()->height() - 9) / spacing);

    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.position(), report->length());
    EXPECT_EQ(bar->value(), 1000002 - shown);
    // The last lines are on the screen: the one above the empty last line is under the second row from the
    // end.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(shown - 2, 3));
    EXPECT_EQ(view.heldText().lineAt(view.position()), 1000000);

    // The bar drags anywhere at once; a page down moves the caret a page of lines.
    bar->setValue(500000);
    EXPECT_EQ(view.topLine(), 500000);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(0, 0));
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(view.heldText().lineAt(view.position()), 500000 + shown);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view.position(), 0);
    EXPECT_EQ(bar->value(), 0);

    // The wheel scrolls three lines a notch, as a plain text box does.
    QWheelEvent wheel(QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(view.topLine(), 3);
}

// Typing, line breaks, Backspace, Delete, an input method's Chinese and undoing it all, half way down a
// million lines; the report the view was given stays as it was.
TEST_F(MillionLineView, TypingEditsTheTextWhereTheCaretIs)
{
    QSignalSpy changes(&view, &HeldTextView::textChanged);
    view.verticalScrollBar()->setValue(500000);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(0, 3)); // "499999) |w..."
    QTest::keyClicks(&view, QStringLiteral("ab"));
    QTest::keyClick(&view, Qt::Key_Return);
    QTest::keyClick(&view, Qt::Key_Left);
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Delete);
    QTest::keyClick(&view, Qt::Key_Q, Qt::AltModifier); // a window's key: types nothing
    QInputMethodEvent chinese(QString(), {});
    chinese.setCommitString(QStringLiteral("中文"));
    QApplication::sendEvent(&view, &chinese);
    const QString before = report->line(500000).toString();
    const QStringList shown = {view.heldText().line(500000).toString(),
                               view.heldText().line(500001).toString()};
    EXPECT_EQ(shown,
              QStringList({before.left(3) + QStringLiteral("a"), QStringLiteral("中文") + before.mid(4)}));
    EXPECT_EQ(view.heldText().lineCount(), report->lineCount() + 1);
    EXPECT_EQ(view.heldText().line(999999), report->line(999998)) << "the lines after it moved down one";
    EXPECT_EQ(changes.count(), 6);
    EXPECT_EQ(report->line(500000), before) << "the view edits its own copy";

    // Each run of one kind is one undo step: the input method, Delete, Backspace, the typing with its line
    // break; a fifth undo finds nothing left.
    for (int step = 0; step < 5; ++step)
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view.heldText().line(500000), before);
    EXPECT_EQ(view.position(), report->lineStart(500000) + 3);
    EXPECT_EQ(view.heldText().lineCount(), report->lineCount());
    QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(view.heldText().line(500001), before.mid(3));
    EXPECT_EQ(view.position(), report->lineStart(500000) + 6) << "after the redone line break";
}

TEST_F(MillionLineView, CutAndPasteMoveTextAndTheyUndo)
{
    // Lines 1 to 3 cut and pasted after the last line.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, pointOf(1, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, pointOf(4, 0));
    QTest::keyClick(&view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1) wb\n2) wc\n3) wd\n"));
    EXPECT_EQ(view.heldText().line(1), QStringLiteral("4) we"));
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&view, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(view.heldText().line(view.heldText().lineCount() - 2), QStringLiteral("3) wd"));
    EXPECT_EQ(view.position(), view.heldText().length());

    // Typing over a selection of everything leaves just what was typed; undoing all gives the report back.
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&view, QStringLiteral("x"));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("x"));
    for (int step = 0; step < 3; ++step)
        QTest::keyClick(&view, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view.toPlainText(), report->text());
}

// Text typed at the end of a coloured word takes its colour; colours after an edit move with their text.
TEST(HeldTextViewEdit, ColoursMoveWithTheirText)
{
    HeldTextView view;
    view.setPlainText(QStringLiteral("one two\nthree"));
    view.colourRange(4, 3, QColor(0, 192, 0)); // "two"
    view.colourRange(8, 5, QColor(0, 0, 255)); // "three"
    view.setCaret(7);
    view.setFocus();
    QTest::keyClicks(&view, QStringLiteral("s"));
    view.setCaret(0);
    QTest::keyClick(&view, Qt::Key_Delete);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("ne twos\nthree"));
    EXPECT_EQ(view.colourAt(6), QColor(0, 192, 0)) << "the typed s";
    EXPECT_EQ(view.colourAt(8), QColor(0, 0, 255)) << "the t of three";
    EXPECT_EQ(view.colourAt(2), view.palette().color(QPalette::Text));
}

TEST(HeldTextViewWrap, LongLinesWrapAndTheDownKeyWalksTheirRows)
{
    HeldTextView view;
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString longLine = QStringLiteral("word ").repeated(40).trimmed();
    view.setPlainText(longLine + QStringLiteral("\r\nnext"));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_GT(view.position(), 0) << "the caret stays in the wrapped line";
    EXPECT_LT(view.position(), longLine.size());
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.position(), longLine.size() + 5);
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
}

// End on a wrapped row stops after its last character where the row breaks after Chinese or inside a long
// word, and before the blank where it wraps at one: Shift with End takes the whole row, and what is typed
// after End lands at the row's end.
TEST(HeldTextViewWrap, EndStopsAtTheRowsEnd)
{
    HeldTextView view;
    view.resize(200, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    struct Case {
        QString line;
        int blankAtBreak;
    };
    const Case cases[] = {
        {QStringLiteral("中文的句子").repeated(20), 0},
        {QString(200, u'x'), 0},
        {QStringLiteral("word ").repeated(40), 1},
    };
    for (const Case& c : cases) {
        view.setPlainText(c.line);
        QTest::keyClick(&view, Qt::Key_Down);
        const qsizetype secondRow = view.position(); // Down from the start lands at the next row's start
        ASSERT_GT(secondRow, 0) << c.line.toStdString();
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
        EXPECT_EQ(view.selectedText(), c.line.left(secondRow - c.blankAtBreak)) << c.line.toStdString();
        QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClicks(&view, QStringLiteral("|"));
        EXPECT_EQ(view.toPlainText().indexOf(u'|'), secondRow - c.blankAtBreak);
    }
}

// A "word" of two million letters is laid out only in part, so showing it costs no more than a short line;
// the keys still reach its end and copy all of it.
TEST(HeldTextViewLongLine, IsShownInPartButSelectedAndCopiedWhole)
{
    HeldTextView view;
    view.resize(300, 200);
    view.setLineWrap(false);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QString word(2000000, u'q');
    view.setPlainText(QStringLiteral("1) ") + word + QStringLiteral("\r\n2) b"));
    view.setFocus();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(view.viewport()->width() - 2, 10));
    EXPECT_LT(view.position(), 10001) << "a click lands in the part that is shown";

    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(view.selectedText().size(), 3 + word.size());
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1) ") + word);

    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.position(), 3 + word.size() - 1) << "beyond the shown part the caret steps one character";
    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.heldText().lineAt(view.position()), 1);
}

} // namespace
