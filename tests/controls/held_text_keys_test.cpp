// The held-text view answers every key as a plain text box does: the same random text in a HeldTextView and a
// QPlainTextEdit of the same size, font and wrap, the same seeded run of random keys sent to both, and after
// each key the two must hold the same text, caret and anchor.

#include "controls/held_text_view.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

using controls::HeldTextView;

namespace
{

const QString kChinese =
    QStringLiteral("的一是在不了有和人这中大为上个国我以要他时来用们生到作地于出就分对成会可主发年动同工也"
                   "能下过子说产种面而方后多定行学法所民得经十三之进着等部度家电力里如水化高自二理起小");

QString letters(QRandomGenerator& random, int count)
{
    QString word;
    for (int i = 0; i < count; ++i)
        word += QChar(u'a' + random.bounded(26));
    return word;
}

// Paragraphs of English words, words too long for a row, runs of Chinese with their punctuation, runs of
// blanks, tabs and empty paragraphs.
QString randomText(QRandomGenerator& random)
{
    QStringList paragraphs;
    const int paragraphCount = random.bounded(2, 12);
    for (int p = 0; p < paragraphCount; ++p) {
        QString paragraph;
        const int pieces = random.bounded(8) == 0 ? 0 : random.bounded(1, 30);
        for (int i = 0; i < pieces; ++i) {
            const int kind = random.bounded(100);
            if (kind < 45) {
                paragraph += letters(random, random.bounded(1, 10));
            } else if (kind < 55) {
                paragraph += letters(random, random.bounded(30, 90));
            } else if (kind < 80) {
                for (int n = random.bounded(2, 40); n > 0; --n)
                    paragraph += kChinese.at(random.bounded(kChinese.size()));
                paragraph += random.bounded(3) == 0 ? QStringLiteral("，") : QStringLiteral("。");
            } else if (kind < 90) {
                paragraph += QString(random.bounded(2, 5), u' ');
            } else if (kind < 95) {
                paragraph += QStringLiteral(", ");
            } else {
                paragraph += u'\t';
            }
            if (random.bounded(4) != 0)
                paragraph += u' ';
        }
        paragraphs << paragraph;
    }
    return paragraphs.join(u'\n');
}

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text; // empty: what the key types by itself

    std::string describe() const
    {
        QString name = QKeySequence(key | modifiers).toString();
        if (!text.isEmpty())
            name = QStringLiteral("\"%1\"").arg(text);
        return name.toStdString();
    }
};

Qt::KeyboardModifiers randomModifiers(QRandomGenerator& random)
{
    static const Qt::KeyboardModifiers choices[] = {
        Qt::NoModifier,
        Qt::NoModifier,
        Qt::NoModifier,
        Qt::ShiftModifier,
        Qt::ShiftModifier,
        Qt::ControlModifier,
        Qt::ControlModifier | Qt::ShiftModifier,
        Qt::AltModifier,
    };
    return choices[random.bounded(int(std::size(choices)))];
}

Key randomKey(QRandomGenerator& random)
{
    const int kind = random.bounded(100);
    if (kind < 8) {
        const int letter = random.bounded(26);
        const bool shift = random.bounded(4) == 0;
        return {Qt::Key(Qt::Key_A + letter), shift ? Qt::ShiftModifier : Qt::NoModifier,
                QChar(shift ? u'A' + letter : u'a' + letter)};
    }
    if (kind < 12)
        return {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
    if (kind < 17)
        return {Qt::Key_unknown, Qt::NoModifier, kChinese.at(random.bounded(kChinese.size()))};
    static const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,
                                    Qt::Key_Home, Qt::Key_End,   Qt::Key_Left, Qt::Key_Right};
    if (kind < 75)
        return {moves[random.bounded(int(std::size(moves)))], randomModifiers(random), {}};
    if (kind < 83)
        return {random.bounded(2) ? Qt::Key_PageUp : Qt::Key_PageDown, randomModifiers(random), {}};
    if (kind < 92)
        return {random.bounded(2) ? Qt::Key_Backspace : Qt::Key_Delete, randomModifiers(random), {}};
    if (kind < 93) // with Shift or Ctrl: paste or copy; Shift+Delete cuts
        return {Qt::Key_Insert, randomModifiers(random), {}};
    if (kind < 97)
        return random.bounded(3) ? Key{Qt::Key_Tab, Qt::NoModifier, {}}
                                 : Key{Qt::Key_Backtab, Qt::ShiftModifier, {}};
    // Shift+Return breaks the line inside its paragraph in the text box, a break the view holds as a line
    // break; the two then count words and rows differently.
    const Qt::KeyboardModifiers modifiers = random.bounded(2) ? Qt::NoModifier : randomModifiers(random);
    return {Qt::Key_Return, modifiers == Qt::ShiftModifier ? Qt::NoModifier : modifiers, {}};
}

// Alt+Backspace undoes here. The view keeps a run of typing with its line breaks as one step of undo where
// the text box keeps each line break apart: undo is not what these keys compare.
bool undoesOrRedoes(const Key& key)
{
    const QKeyEvent event(QEvent::KeyPress, key.key, key.modifiers, key.text);
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo);
}

void send(QWidget* widget, const Key& key)
{
    if (key.text.isEmpty())
        QTest::keyClick(widget, key.key, key.modifiers);
    else
        QTest::sendKeyEvent(QTest::Click, widget, key.key, key.text, key.modifiers);
}

// A plain text box that tells whether it shows a line from its first row at its top.
class TextBox : public QPlainTextEdit
{
  public:
    bool showsWholeTopLine() const { return contentOffset().y() >= 0; }
};

struct Layout {
    const char* name;
    bool wrap;
    qreal points;
};

class HeldTextKeys : public ::testing::TestWithParam<Layout>
{
  protected:
    // Fresh boxes for each run of keys, so that no run leaves anything to the next.
    void makeBoxes()
    {
        view = std::make_unique<HeldTextView>();
        edit = std::make_unique<TextBox>();
        const Layout layout = GetParam();
        QFont font(QStringLiteral("Noto Serif CJK SC"));
        font.setPointSizeF(layout.points);
        const Qt::ScrollBarPolicy sideways = layout.wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
        view->setLineWrap(layout.wrap);
        if (layout.wrap) {
            edit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        } else {
            edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        }
        // Scroll bars that come and go would change the width the rows wrap at.
        for (QAbstractScrollArea* box :
             {static_cast<QAbstractScrollArea*>(view.get()), static_cast<QAbstractScrollArea*>(edit.get())}) {
            box->setFont(font);
            box->setFrameShape(QFrame::NoFrame);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setHorizontalScrollBarPolicy(sideways);
            box->resize(300, 220);
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        }
        ASSERT_EQ(view->viewport()->size(), edit->viewport()->size());
        // Each scroll of the text box, also one a key makes and takes back at once.
        QObject::connect(edit.get(), &QPlainTextEdit::updateRequest,
                         [this] { scrolledInsideLine = scrolledInsideLine || !edit->showsWholeTopLine(); });
    }

    // The two show their first lines alike: the view scrolls by whole lines, the text box by rows.
    bool sameTop() const
    {
        const QTextBlock top = edit->document()->findBlockByLineNumber(edit->verticalScrollBar()->value());
        return top.blockNumber() == view->topLine() &&
               top.firstLineNumber() == edit->verticalScrollBar()->value();
    }

    // The caret goes elsewhere and back in both, so both forget its x and its place for the page keys.
    void followView()
    {
        const qsizetype anchor = view->anchor();
        const qsizetype position = view->position();
        const qsizetype elsewhere = position == 0 ? 1 : 0;
        view->setCaret(elsewhere);
        view->setSelection(anchor, position);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(int(elsewhere));
        edit->setTextCursor(cursor);
        cursor.setPosition(int(anchor));
        cursor.setPosition(int(position), QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        edit->verticalScrollBar()->setValue(
            edit->document()->findBlockByNumber(int(view->topLine())).firstLineNumber());
    }

    std::string state(const char* name, qsizetype anchor, qsizetype position, const QString& text) const
    {
        return QStringLiteral("%1: anchor %2 position %3, around the caret \"%4\"\n")
            .arg(QString::fromLatin1(name))
            .arg(anchor)
            .arg(position)
            .arg(text.mid(std::max<qsizetype>(0, position - 12), 24))
            .toStdString();
    }

    std::unique_ptr<HeldTextView> view;
    std::unique_ptr<TextBox> edit;
    bool scrolledInsideLine = false;
};

TEST_P(HeldTextKeys, RandomKeysDoWhatTheyDoInAPlainTextBox)
{
    constexpr int kKeys = 600;
    int comparedPageKeys = 0;
    for (quint32 seed = 1; seed <= 48; ++seed) {
        makeBoxes();
        if (HasFatalFailure())
            return;
        QRandomGenerator random(seed);
        const QString text = randomText(random);
        // What the keys paste: a run starts from the same clipboard, whatever runs came before.
        QApplication::clipboard()->setText(text.left(random.bounded(40)));
        view->setPlainText(text);
        edit->setPlainText(text);
        if (!GetParam().wrap) {
            ASSERT_EQ(view->verticalScrollBar()->maximum(), edit->verticalScrollBar()->maximum())
                << "seed " << seed;
        }
        std::deque<std::string> lastKeys;
        for (int step = 0; step < kKeys; ++step) {
            const Key key = randomKey(random);
            const bool pageKey = key.key == Qt::Key_PageUp || key.key == Qt::Key_PageDown;
            // A page key moves the caret by what the page shows; the view shows whole lines at its top, so
            // where the text box shows a wrapped line from a later row, the two pages differ.
            if (pageKey && !sameTop()) {
                ASSERT_TRUE(GetParam().wrap)
                    << "seed " << seed << ", key " << step << ": unwrapped, rows are lines";
                continue;
            }
            if (undoesOrRedoes(key))
                continue;
            comparedPageKeys += pageKey;
            lastKeys.push_back(key.describe());
            if (lastKeys.size() > 8)
                lastKeys.pop_front();
            scrolledInsideLine = false;
            send(edit.get(), key);
            send(view.get(), key);
            // The text box scrolled to a row inside a wrapped line, which the view cannot show at its top:
            // the text box takes the view's page and caret, and both forget the caret's x.
            if (pageKey && (scrolledInsideLine || !sameTop())) {
                ASSERT_TRUE(GetParam().wrap)
                    << "seed " << seed << ", key " << step << ": unwrapped, rows are lines";
                --comparedPageKeys;
                followView();
                continue;
            }
            const QTextCursor cursor = edit->textCursor();
            const QString editText = edit->toPlainText();
            if (view->toPlainText() != editText || view->position() != cursor.position() ||
                view->anchor() != cursor.anchor()) {
                std::string keys;
                for (const std::string& last : lastKeys)
                    keys += last + " ";
                FAIL() << "seed " << seed << ", key " << step << " " << key.describe()
                       << " (keys before: " << keys << ")\n"
                       << state("text box", cursor.anchor(), cursor.position(), editText)
                       << state("view", view->anchor(), view->position(), view->toPlainText())
                       << (view->toPlainText() == editText ? "the texts agree" : "the texts differ");
            }
        }
    }
    EXPECT_GT(comparedPageKeys, 100) << "page keys met the two views with the same top line";
}

INSTANTIATE_TEST_SUITE_P(Layouts, HeldTextKeys,
                         ::testing::Values(Layout{"Wrapped", true, 12}, Layout{"Unwrapped", false, 10.5}),
                         [](const ::testing::TestParamInfo<Layout>& info) { return info.param.name; });

} // namespace
