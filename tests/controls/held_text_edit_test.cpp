// Editing held lines without a window: replacements checked against the same edits made to a plain string,
// on a text of several blocks, and the undo steps a run of typing, Backspace or Delete makes.

#include "controls/edit_history.h"
#include "platform/held_text.h"

#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

using controls::EditHistory;
using controls::TextEdit;
using platform::HeldText;

namespace
{

// 3000 lines of different lengths and one of 70,000 characters, so the text is held in several blocks cut
// both by their number of lines and by their number of characters.
QString severalBlocks()
{
    QStringList lines;
    for (int i = 0; i < 3000; ++i)
        lines << QStringLiteral("%1) %2").arg(i).arg(QString(i % 37, QChar(u'a' + i % 26)));
    lines[1700] = QString(70000, u'z');
    return lines.join(u'\n');
}

// The held text holds exactly `expected`: its lines, where they start and which line holds each position.
void expectHolds(const HeldText& held, const QString& expected, const std::string& what)
{
    const QStringList lines = expected.split(u'\n');
    ASSERT_EQ(held.text(), expected) << what;
    ASSERT_EQ(held.length(), expected.size()) << what;
    ASSERT_EQ(held.lineCount(), lines.size()) << what;
    qsizetype start = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        ASSERT_EQ(held.line(i), lines[i]) << what << " line " << i;
        ASSERT_EQ(held.lineStart(i), start) << what << " line " << i;
        ASSERT_EQ(held.lineAt(start), i) << what << " line " << i;
        ASSERT_EQ(held.lineAt(start + lines[i].size()), i) << what << " end of line " << i;
        start += lines[i].size() + 1;
    }
}

TEST(HeldTextEdit, ReplacementsGiveTheSameTextAsAPlainString)
{
    const QString base = severalBlocks();
    const HeldText original{base};
    const auto at = [&](qsizetype line, qsizetype column) { return original.lineStart(line) + column; };
    struct Case {
        const char* what;
        qsizetype start;
        qsizetype end;
        QString text;
    };
    const Case cases[] = {
        {"a letter typed into a line", at(10, 3), at(10, 3), QStringLiteral("x")},
        {"a letter typed at the very start", 0, 0, QStringLiteral("x")},
        {"a line broken in two", at(1500, 2), at(1500, 2), QStringLiteral("\n")},
        {"two lines joined where blocks meet", at(1024, 0) - 1, at(1024, 0), QString()},
        {"lines deleted across blocks", at(100, 2), at(2900, 1), QString()},
        {"the long line deleted", at(1700, 0), at(1701, 0), QString()},
        {"everything replaced", 0, base.size(), QStringLiteral("x")},
        {"everything deleted", 0, base.size(), QString()},
        {"CR LF and CR pasted become LF", at(5, 1), at(5, 1), QStringLiteral("a\r\nb\rc\r\n")},
        {"a line end typed at the very end", base.size(), base.size(), QStringLiteral("\n")},
        {"five thousand lines pasted", at(20, 0), at(22, 1), QStringLiteral("p\n").repeated(5000)},
        {"a range past the end is clipped", base.size() - 2, base.size() + 50, QStringLiteral("q")},
    };
    for (const Case& c : cases) {
        HeldText held{base};
        const qsizetype end = held.replace(c.start, c.end, c.text);
        QString inserted = c.text;
        inserted.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        QString expected = base;
        expected.replace(c.start, std::min(c.end, base.size()) - c.start, inserted);
        expectHolds(held, expected, c.what);
        EXPECT_EQ(end, c.start + inserted.size()) << c.what;
    }
    expectHolds(original, base, "the text the copies were made from");
}

// Many edits one after another, at places a fixed seed picks, each checked against a plain string.
TEST(HeldTextEdit, AMixOfEditsKeepsTheLinesRight)
{
    QString expected = severalBlocks();
    HeldText held{expected};
    QRandomGenerator random(7);
    const QString pieces[] = {QStringLiteral("k"), QStringLiteral("\n"), QStringLiteral("two\nlines"),
                              QString(), QStringLiteral("\n").repeated(1500)};
    for (int i = 0; i < 300; ++i) {
        const qsizetype start = random.bounded(int(expected.size()) + 1);
        const qsizetype end = std::min(expected.size(), start + random.bounded(i % 10 == 0 ? 40000 : 20));
        const QString& text = pieces[random.bounded(int(std::size(pieces)))];
        held.replace(start, end, text);
        expected.replace(start, end - start, text);
        if (i % 30 == 0)
            expectHolds(held, expected, "edit " + std::to_string(i));
    }
    expectHolds(held, expected, "all edits");
}

TEST(HeldTextEdit, ANewLongestLineIsFirstAmongTheLongest)
{
    HeldText held{severalBlocks()};
    EXPECT_EQ(held.longestLines().front(), 1700);
    held.replace(held.lineStart(2500), held.lineStart(2500), QString(80000, u'y'));
    held.replace(0, 0, QStringLiteral("\n\n"));
    EXPECT_EQ(held.longestLines().front(), 2502);
    EXPECT_EQ(held.longestLines()[1], 1702) << "the lines after an edit keep their place among the longest";
}

// A learner's edits given to the history, and the undo steps they make, last first.
TEST(EditHistory, RunsOfOneKindAtOnePlaceAreOneStep)
{
    using Kind = EditHistory::Kind;
    struct Edit {
        TextEdit edit;
        Kind kind;
    };
    struct Case {
        const char* what;
        std::vector<Edit> edits;
        std::vector<TextEdit> steps; // start, removed, inserted of each, the last first
    };
    const Case cases[] = {
        {"typing on",
         {{{4, "", "a"}, Kind::Typing}, {{5, "", "b"}, Kind::Typing}, {{6, "", "c"}, Kind::Typing}},
         {{4, "", "abc"}}},
        {"typing elsewhere",
         {{{4, "", "a"}, Kind::Typing}, {{9, "", "b"}, Kind::Typing}},
         {{9, "", "b"}, {4, "", "a"}}},
        {"typing over a selection, then on",
         {{{2, "old", "n"}, Kind::Typing}, {{3, "", "ew"}, Kind::Typing}},
         {{2, "old", "new"}}},
        {"a run of Backspace",
         {{{4, "e", ""}, Kind::Backspace}, {{3, "d", ""}, Kind::Backspace}, {{2, "c", ""}, Kind::Backspace}},
         {{2, "cde", ""}}},
        {"a run of Delete", {{{2, "c", ""}, Kind::Delete}, {{2, "d", ""}, Kind::Delete}}, {{2, "cd", ""}}},
        {"typing, then Backspace",
         {{{2, "", "ab"}, Kind::Typing}, {{3, "b", ""}, Kind::Backspace}},
         {{3, "b", ""}, {2, "", "ab"}}},
        {"pastes stand alone",
         {{{0, "", "x"}, Kind::Other}, {{1, "", "y"}, Kind::Other}},
         {{1, "", "y"}, {0, "", "x"}}},
    };
    for (const Case& c : cases) {
        EditHistory history;
        for (const Edit& edit : c.edits)
            history.record(edit.edit, edit.kind);
        for (const TextEdit& expected : c.steps) {
            const std::optional<TextEdit> step = history.undo();
            ASSERT_TRUE(step) << c.what;
            EXPECT_EQ(step->start, expected.start) << c.what;
            EXPECT_EQ(step->removed, expected.removed) << c.what;
            EXPECT_EQ(step->inserted, expected.inserted) << c.what;
        }
        EXPECT_FALSE(history.canUndo()) << c.what;
    }
}

TEST(EditHistory, RedoGivesBackWhatWasUndoneUntilANewEdit)
{
    EditHistory history;
    history.record({0, "", "a", 0, 0}, EditHistory::Kind::Typing);
    history.record({1, "", "b", 1, 1}, EditHistory::Kind::Other);
    ASSERT_TRUE(history.undo());
    ASSERT_TRUE(history.undo());
    EXPECT_FALSE(history.undo());
    EXPECT_EQ(history.redo()->inserted, "a");
    // Typing after an undo starts a step of its own, even where the last step ended.
    history.record({1, "", "c", 1, 1}, EditHistory::Kind::Typing);
    EXPECT_FALSE(history.canRedo()) << "the undone paste is gone";
    EXPECT_EQ(history.undo()->inserted, "c");
    EXPECT_EQ(history.undo()->inserted, "a");
}

} // namespace
