// The query history's pushes, steps, list and picks, as scripts of operations on one history.

#include "dictionary/query_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

// The operations of a script; run maps each one to a single QueryHistory call.
enum class Op { Push, Back, Forward, Pick };

// argument is read only for Push, and index only for Pick.
struct Step {
    Op op;
    QString argument; // the pushed text
    int index = 0;    // the picked list item
};

Step push(const char* text)
{
    return {Op::Push, QString::fromUtf8(text)};
}
// back and forward carry no data, so one shared constant of each serves every script.
const Step back{Op::Back, {}};
const Step forward{Op::Forward, {}};
Step pick(int index)
{
    return {Op::Pick, {}, index};
}

// Runs the steps; the row texts that the last step hands back (nullopt: the row keeps its text).
std::optional<QString> run(dictionary::QueryHistory& history, const std::vector<Step>& steps)
{
    // row holds the answer of the last step that gives one. nullopt means the row keeps its text.
    std::optional<QString> row;
    for (const Step& step : steps) {
        switch (step.op) {
        case Op::Push:
            history.pushQuery(step.argument);
            // pushQuery hands the row nothing, so a script ending in a push yields nullopt even if
            // an earlier step returned text.
            row.reset();
            break;
        case Op::Back:
            row = history.historyBack();
            break;
        case Op::Forward:
            row = history.historyForward();
            break;
        case Op::Pick:
            row = history.pickHistoryItem(step.index);
            break;
        }
    }
    return row;
}

// Pushes the decimal texts from through to, both included: pushes(1, 3) gives "1", "2", "3".
std::vector<Step> pushes(int from, int to)
{
    std::vector<Step> steps;
    for (int i = from; i <= to; ++i)
        steps.push_back({Op::Push, QString::number(i)});
    return steps;
}

// Joins two scripts. a is taken by value, so neither operand changes.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(QueryHistory, ScriptsOfPushesStepsAndPicks)
{
    // count is the number of entries, position is as QueryHistory reports it, and list is
    // listItems, newest first. In these cases the newest entry sits at position count, and each
    // back step lowers it by one. Pushing onto 2000 entries leaves only the new text, or nothing
    // when that text is empty.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::optional<QString> row; // what the last step writes into the row
        int count;
        int position;
        QStringList list;
    } cases[] = {
        {"same text twice is one entry", {push("book"), push("book")}, std::nullopt, 1, 1, {"book"}},
        {"empty text into an empty history", {push("")}, std::nullopt, 0, 0, {}},
        {"empty text after an entry is stored", {push("a"), push("")}, std::nullopt, 2, 2, {"", "a"}},
        {"texts compare case-sensitively",
         {push("Book"), push("book")},
         std::nullopt,
         2,
         2,
         {"book", "Book"}},
        {"back shows the previous entry",
         {push("a"), push("b"), push("c"), back},
         "b",
         3,
         2,
         {"c", "b", "a"}},
        {"back then forward",
         {push("a"), push("b"), push("c"), back, back, forward},
         "b",
         3,
         2,
         {"c", "b", "a"}},
        {"back on the oldest keeps the row",
         {push("a"), push("b"), back, back},
         std::nullopt,
         2,
         1,
         {"b", "a"}},
        {"forward on the newest keeps the row",
         {push("a"), push("b"), forward},
         std::nullopt,
         2,
         2,
         {"b", "a"}},
        {"back on an empty history", {back}, std::nullopt, 0, 1, {}},
        {"forward on an empty history", {forward}, std::nullopt, 0, 0, {}},
        {"back from 5 to 3 then a new text is entry 6",
         pushes(1, 5) + std::vector<Step>{back, back, push("x")},
         std::nullopt,
         6,
         6,
         {"x", "5", "4", "3", "2", "1"}},
        {"back then the newest text again goes to the newest",
         pushes(1, 5) + std::vector<Step>{back, back, push("5")},
         std::nullopt,
         5,
         5,
         {"5", "4", "3", "2", "1"}},
        {"pick the middle item", {push("a"), push("b"), push("c"), pick(1)}, "b", 3, 2, {"c", "b", "a"}},
        {"pick the oldest item then forward",
         {push("a"), push("b"), push("c"), pick(2), forward},
         "b",
         3,
         2,
         {"c", "b", "a"}},
        {"pick outside the list", {push("a"), pick(1)}, std::nullopt, 1, 1, {"a"}},
        {"full history restarts with the new text",
         pushes(1, 2000) + std::vector<Step>{push("new")},
         std::nullopt,
         1,
         1,
         {"new"}},
        {"full history and an empty text is left empty",
         pushes(1, 2000) + std::vector<Step>{push("")},
         std::nullopt,
         0,
         0,
         {}},
        {"2000 entries still fit", pushes(1, 2000) + std::vector<Step>{back}, "1999", 2000, 1999, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dictionary::QueryHistory history;
        // run's answer is checked first. Count, position and list are then read from the same
        // history after the whole script.
        EXPECT_EQ(run(history, c.steps), c.row);
        EXPECT_EQ(history.count(), c.count);
        EXPECT_EQ(history.position(), c.position);
        // Lists are compared only for short histories. The 2000-entry cases hold an empty expected
        // list that is never checked.
        if (c.count < 100) {
            EXPECT_EQ(history.listItems(), c.list);
        }
    }
}

TEST(QueryHistory, ButtonsAreDisabledOnlyPastAnEndAndEnabledByTheRules)
{
    // startEnabled is the constructor's starting state for both buttons. The cases show that
    // stepping past an end disables a button, and a later push changes back but never forward.
    const struct {
        const char* name;
        bool startEnabled;
        std::vector<Step> steps;
        bool back;
        bool forward;
    } cases[] = {
        {"dictionary rows start enabled", true, {}, true, true},
        {"word-list rows start disabled", false, {}, false, false},
        {"second push enables back", false, {push("a"), push("b")}, true, false},
        {"one entry enables nothing", false, {push("a")}, false, false},
        {"back enables forward", false, {push("a"), push("b"), back}, true, true},
        {"back past the oldest disables back", true, {push("a"), push("b"), back, back}, false, true},
        {"forward past the newest disables forward", true, {push("a"), push("b"), forward}, true, false},
        {"a middle entry enables both", false, {push("a"), push("b"), push("c"), back}, true, true},
        {"push never touches forward", true, {push("a"), push("b"), forward, push("c")}, true, false},
        {"forward again after a disable", true, {push("a"), push("b"), forward, back, forward}, true, true},
        {"pick enables by the rules", false, {push("a"), push("b"), push("c"), pick(0)}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dictionary::QueryHistory history(c.startEnabled);
        run(history, c.steps);
        EXPECT_EQ(history.backEnabled(), c.back);
        EXPECT_EQ(history.forwardEnabled(), c.forward);
    }
}

} // namespace
