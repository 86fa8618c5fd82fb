/*
 * Checks ButtonCall and TextSlot. A call stores its argument and runs the handler at once. A
 * nested call finishes before the outer handler goes on. Whatever a handler throws stays inside
 * the call or press, and a handler replaced during a press takes over from the next press.
 * TextSlot runs its change handler only when setText gives a different text, and a write made from
 * inside the handler runs it again, in order.
 */
#include "platform/button_call.h"
#include "platform/text_slot.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

using platform::ButtonCall;
using platform::TextSlot;

TEST(ButtonCall, PressRunsTheHandlerAtOnceWithTheArgument)
{
    QStringList log;
    ButtonCall speak(u"speakButton"_qs, u"读"_qs);
    ButtonCall other(u"rightClickButton"_qs);
    speak.setHandler([&] { log << "speak " + speak.argument(); });
    other.setHandler([&] {
        log << "other " + other.argument();
        speak.call(u"hello"_qs); // a handler that calls another window finishes after it
        log << "other done";
    });

    other.call(u"12/34"_qs);
    log << "caller goes on";
    // The order shows each call runs synchronously: the nested speak handler runs inside the other
    // handler, before "other done", and all of it finishes before the caller goes on.
    EXPECT_EQ(log, QStringList({"other 12/34", "speak hello", "other done", "caller goes on"}));
    EXPECT_EQ(speak.name(), u"speakButton");
    EXPECT_EQ(speak.caption(), u"读");
    EXPECT_EQ(other.argument(), u"12/34");
}

TEST(ButtonCall, NothingEscapesAPressAndNoHandlerIsHarmless)
{
    ButtonCall button(u"openButton"_qs);
    // A press with no handler set does nothing and must not throw.
    button.press();
    int runs = 0;
    button.setHandler([&] {
        ++runs;
        throw std::runtime_error("step failed");
    });
    EXPECT_NO_THROW(button.call(u"x"_qs));
    EXPECT_NO_THROW(button.press());
    // The throw on the first run did not stop the second, so a failing handler still runs on later
    // calls and presses.
    EXPECT_EQ(runs, 2);
}

TEST(ButtonCall, HandlerReplacedDuringAPressFinishesThatPress)
{
    ButtonCall button(u"openButton"_qs);
    QStringList log;
    button.setHandler([&] {
        button.setHandler([&] { log << "second"; });
        log << "first";
    });
    button.press();
    button.press();
    EXPECT_EQ(log, QStringList({"first", "second"}));
}

TEST(TextSlot, RunsTheHandlerOnlyOnARealChange)
{
    TextSlot slot(u"restore"_qs);
    QStringList seen;
    slot.setChangeHandler([&] { seen << slot.text(); });

    // The slot starts as "restore", so the first write is no change. The repeated "min" and the
    // second empty text are skipped too, which leaves three runs.
    const QStringList writes{u"restore"_qs, u"min"_qs, u"min"_qs, u"max"_qs, u""_qs, u""_qs};
    for (const QString& text : writes)
        slot.setText(text);
    EXPECT_EQ(seen, QStringList({"min", "max", ""}));
}

TEST(TextSlot, HandlerThatWritesTheSlotRunsAgainInOrder)
{
    TextSlot slot;
    QStringList seen;
    slot.setChangeHandler([&] {
        seen << slot.text();
        if (!slot.text().isEmpty())
            slot.setText({}); // the handler consumes the word
    });
    slot.setText(u"min"_qs);
    // The handler ran twice: once for "min", then again for the empty text it wrote itself. That
    // second run writes nothing, which ends the chain.
    EXPECT_EQ(seen, QStringList({"min", ""}));
    EXPECT_EQ(slot.text(), u"");
}
