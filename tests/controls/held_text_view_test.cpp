// The view over held lines: how text is cut into lines, then a generated report of a million lines in a shown
// view, driven through Qt's real mouse and key events: its text, selecting with the mouse and the keys,
// copying, a double click on a word, colouring and scrolling to the end.

#include "controls/held_text.h"
#include "controls/held_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using controls::HeldText;
using controls::HeldTextView;

namespace {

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
            EXPECT_EQ(held.lineAt(held.lineStart(i) + held.line(i).size()), i) << "a line's end is on the line";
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

class MillionLineView : public ::testing::Test {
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
        const int x = 4 + metrics.horizontalAdvance(line.left(column)) + 1 - view.horizontalScrollBar()->value();
        return {x, 4 + row * metrics.lineSpacing() + metrics.lineSpacing() / 2};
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
    const int shown = (view.viewport()->height() - 4) / QFontMetrics(view.font()).lineSpacing();
    EXPECT_EQ(bar->maximum(), 1000002 - shown);

    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.position(), report->length());
    EXPECT_EQ(bar->value(), bar->maximum());
    // The last lines are on the screen: the one above the empty last line is under the second row from the end.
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
    QWheelEvent wheel(QPointF(50, 50), view.viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton,
                      {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_EQ(view.topLine(), 3);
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
