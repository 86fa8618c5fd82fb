// The reading pacer's steps without its window: pages of 30 lines and the end text, runs that stop at
// line breaks, the slider's intervals, pause and continue, and the default text's single page.

#include "platform/cp936.h"
#include "reader/pacer_logic.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reader;

namespace
{

// Every character is 100 twips wide in these tests.
int measure(const QString& caption)
{
    // Widths grow linearly with length, so a band width in twips maps straight to a character
    // budget: 100000 twips holds 1000 characters.
    return int(caption.size()) * 100;
}

QString writeLines(const QTemporaryDir& dir, const QString& name, const QStringList& lines)
{
    const QString path = dir.filePath(name);
    // EXPECT rather than ASSERT, so a failed write still returns the path and the caller's open()
    // is what stops the test.
    EXPECT_TRUE(platform::writeCp936Lines(path, lines));
    return path;
}

// Line n reads 第n行, counted from 1, so a page's first line tells which file line it is.
QStringList numbered(int count)
{
    QStringList lines;
    for (int n = 1; n <= count; ++n)
        lines.append(QStringLiteral("第%1行").arg(n));
    return lines;
}

/// Plays until the pacer stops by itself; the first line of every page it showed, in order.
QStringList playToTheEnd(PacerLogic& pacer)
{
    // The page shown before play() is recorded here, because the loop below records only pages
    // that replace it.
    QStringList firstLines{pacer.text.section(QStringLiteral("\r\n"), 0, 0)};
    pacer.play();
    // An interval of 0 is how the pacer says it has stopped; the 200000-tick cap ends the loop if
    // it never does.
    for (int ticks = 0; ticks < 200000 && pacer.interval != 0; ++ticks) {
        const QString before = pacer.text;
        pacer.tick();
        // A new page is detected only as a change of the whole text.
        if (pacer.text != before)
            firstLines.append(pacer.text.section(QStringLiteral("\r\n"), 0, 0));
    }
    return firstLines;
}

TEST(PacerLogic, PagesOfAFileAndTheEndText)
{
    QTemporaryDir dir;
    struct Case {
        int lines;
        QStringList firstLines;
        int lastPageLines;
    };
    const Case cases[] = {
        {65, {QStringLiteral(" 第1行"), QStringLiteral(" 第31行"), QStringLiteral(" 第61行")}, 5},
        {31, {QStringLiteral(" 第1行"), QStringLiteral(" 第31行")}, 1},
    };
    for (const Case& c : cases) {
        PacerLogic pacer(measure);
        pacer.bandWidthTwips = 100000;
        ASSERT_TRUE(pacer.open(writeLines(dir, QStringLiteral("lines.txt"), numbered(c.lines))));
        EXPECT_EQ(pacer.lineCount, c.lines);
        EXPECT_EQ(pacer.firstLine, 1);
        EXPECT_EQ(pacer.lastLine, 30);
        EXPECT_EQ(playToTheEnd(pacer), c.firstLines);
        EXPECT_EQ(pacer.greyCaption, PacerLogic::kEndCaption);
        // For 65 lines the last page lacks 25 lines, so the text ends with CR LF and 25 blanks.
        EXPECT_TRUE(pacer.text.endsWith(QStringLiteral("\r\n") + QString(30 - c.lastPageLines, u' ')))
            << "a short last page ends with one blank for every missing line";
        EXPECT_FALSE(pacer.locked);
    }
}

TEST(PacerLogic, PageTextAndLongLines)
{
    QTemporaryDir dir;
    PacerLogic pacer(measure);
    ASSERT_TRUE(
        pacer.open(writeLines(dir, QStringLiteral("long.txt"), {QString(5000, u'a'), QStringLiteral("b")})));
    // The 5000-character line is cut to 3000 characters; with two lines on the page, the other 28
    // are single blanks.
    EXPECT_EQ(pacer.text, u' ' + QString(3000, u'a') + QStringLiteral("\r\n b\r\n") + QString(28, u' '));

    PacerLogic empty(measure);
    ASSERT_TRUE(empty.open(writeLines(dir, QStringLiteral("empty.txt"), {})));
    EXPECT_EQ(empty.lineCount, 0);
    // An empty file opens with no lines, but a missing file fails to open.
    EXPECT_FALSE(empty.open(dir.filePath(QStringLiteral("missing.txt"))));
}

TEST(PacerLogic, RunsStopAtLineBreaksAndAtTheBand)
{
    PacerLogic pacer(measure);
    pacer.text = QStringLiteral(" abcdef\r\n gh\r\n");
    pacer.textLength = int(pacer.text.size());
    pacer.bandWidthTwips = 800 + 450; // room for four characters and a little
    QStringList runs;
    // builderStart holds a 0-based index as text; here 1 skips the leading blank.
    pacer.builderStart = QStringLiteral("1");
    for (int i = 0; i < 4; ++i) {
        pacer.buildRun();
        runs.append(pacer.greyCaption);
        // Each run starts where the last one ended, so the runs cover the text in order.
        pacer.builderStart = pacer.nextRunStart;
    }
    // "ef" stops at the CR LF rather than running into " gh", and past the end a run is empty.
    EXPECT_EQ(runs,
              (QStringList{QStringLiteral("abcd"), QStringLiteral("ef"), QStringLiteral("gh"), QString()}));

    // A band narrower than one character still moves on, one character a run.
    PacerLogic narrow(measure);
    narrow.text = QStringLiteral("xyz");
    narrow.textLength = 3;
    narrow.bandWidthTwips = 0;
    narrow.builderStart = QStringLiteral("2");
    narrow.buildRun();
    EXPECT_EQ(narrow.greyCaption, QStringLiteral("z"));
    // nextRunStart of 3 equals textLength, one past the only character taken.
    EXPECT_EQ(narrow.nextRunStart, QStringLiteral("3"));
}

TEST(PacerLogic, SliderPauseAndContinue)
{
    PacerLogic pacer(measure);
    pacer.text = QStringLiteral("text");
    // Each pair follows interval = 101 - value: 100 gives 1, 0 gives 101, 75 gives 26.
    for (const auto& [value, interval] : {std::pair{100, 1}, {0, 101}, {50, 51}, {75, 26}}) {
        pacer.setSlider(value);
        EXPECT_EQ(pacer.interval, interval) << value;
    }
    pacer.play();
    EXPECT_EQ(pacer.interval, 50);
    EXPECT_TRUE(pacer.locked);
    pacer.pauseOrContinue();
    EXPECT_EQ(pacer.interval, 0);
    EXPECT_EQ(pacer.pauseCaption, QStringLiteral("继续 "));
    // 101 - 80 gives 21.
    pacer.setSlider(80);
    EXPECT_EQ(pacer.interval, 21) << "moving the slider while paused sets the wipe going again";
    EXPECT_EQ(pacer.pauseCaption, QStringLiteral("继续 "));
    pacer.pauseOrContinue();
    // Pausing keeps the running interval as text, and continuing restores it.
    EXPECT_EQ(pacer.pausedInterval, QStringLiteral("21"));
    pacer.pauseOrContinue();
    EXPECT_EQ(pacer.interval, 21);
    EXPECT_EQ(pacer.pauseCaption, QStringLiteral("暂停 "));
}

TEST(PacerLogic, DefaultTextEndsAfterItsPageAndRemembersTheSpeed)
{
    QTemporaryDir dir;
    PacerLogic pacer(measure);
    pacer.bandWidthTwips = 100000;
    const std::optional<QString> defaultText = PacerLogic::readDefaultText(writeLines(
        dir, QStringLiteral("plyFs.dat"), {QStringLiteral("Hello 你好"), QStringLiteral("World")}));
    ASSERT_TRUE(defaultText);
    // Each line of the file comes back ending in CR LF, the last included.
    EXPECT_EQ(*defaultText, QStringLiteral("Hello 你好\r\nWorld\r\n"));
    pacer.text = *defaultText;
    pacer.play();
    pacer.tick();
    // The speed is set after the first tick, and the check at the end shows the pacer keeps it
    // once the text is done.
    pacer.setSlider(90);
    int ticks = 0;
    while (pacer.interval != 0 && ++ticks < 10000)
        pacer.tick();
    EXPECT_EQ(pacer.greyCaption, PacerLogic::kEndCaption);
    EXPECT_EQ(pacer.rememberedSpeed, 90);
    pacer.play();
    EXPECT_EQ(pacer.slider, 50);
    pacer.tick();
    EXPECT_EQ(pacer.slider, 90) << "the first tick switches to the remembered speed";
}

TEST(PacerLogic, ClickModeWaitsForAClick)
{
    PacerLogic pacer(measure);
    pacer.text = QStringLiteral(" one\r\n two\r\n");
    pacer.respondToClicks = true;
    pacer.play();
    for (int i = 0; i < 200; ++i)
        pacer.tick();
    EXPECT_EQ(pacer.colouredCaption, PacerLogic::kTestCaption) << "no start chosen: the speed test repeats";
    // In click mode nothing is read until a position is released in the text.
    pacer.textReleased(7); // the start of " two"
    // Bounded at 200 ticks; the loop stops as soon as the speed test's caption gives way.
    for (int i = 0; i < 200 && pacer.colouredCaption == PacerLogic::kTestCaption; ++i)
        pacer.tick();
    EXPECT_EQ(pacer.colouredCaption, QStringLiteral("two"));
}

TEST(PacerLogic, CaretPositionsOfTheShownText)
{
    const QString text = QStringLiteral("ab\r\ncd");
    // The shown text counts CR LF as one character, so text position 5, the d, is shown position
    // 4, while positions before the break map unchanged.
    EXPECT_EQ(PacerLogic::shownPosition(text, 5), 4);
    EXPECT_EQ(PacerLogic::textPosition(text, 4), 5);
    EXPECT_EQ(PacerLogic::textPosition(text, 2), 2);
}

} // namespace
