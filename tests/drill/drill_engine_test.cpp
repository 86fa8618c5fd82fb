// The drill engine's answers, stages, lists and course exhaustion, on a small course in memory.

#include "drill/drill_engine.h"
#include "drill/drill_texts.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace
{

// A course held in memory with line numbers from 1: word(1) is the first word, and value() gives
// an empty word for 0 or any number past the end.
class WordsCourse : public drill::DrillCourse
{
  public:
    explicit WordsCourse(QStringList words) : m_words(std::move(words)) {}
    int lineCount() const override { return int(m_words.size()); }
    QString word(int k) const override { return m_words.value(k - 1); }
    Entry find(const QString& word) const override
    {
        const int i = int(m_words.indexOf(word));
        // An unknown word or an empty word gets a default Entry, so an empty line is never found
        // even though indexOf would match it.
        if (i < 0 || word.isEmpty())
            return {};
        return {QStringLiteral("explanation of ") + word, QStringLiteral("phonetic of ") + word, i + 1};
    }

  private:
    QStringList m_words;
};

QStringList courseOf(int n)
{
    QStringList words;
    for (int i = 1; i <= n; ++i)
        words << QStringLiteral("w%1").arg(i);
    return words;
}

class Drill : public ::testing::Test
{
  protected:
    // course is declared before engine, so it is built first and is complete when the engine is
    // given it.
    explicit Drill(int words = 10) : course(courseOf(words)), engine(course) {}

    const drill::DrillState& state() const { return engine.state(); }
    /// "熟词" then "确认".
    void known()
    {
        engine.answerKnown();
        engine.answerKnown();
    }
    /// "生词" then "下一个".
    void unfamiliar()
    {
        engine.answerUnfamiliar();
        engine.answerUnfamiliar();
    }
    // Joins slots 1 to 3 with spaces; a slot past the course's end shows as "-".
    QString slotWords() const
    {
        return QStringList{state().slotWords[1], state().slotWords[2], state().slotWords[3]}.join(u' ');
    }
    QString curve() const { return drill::curveView(state()); }

    WordsCourse course;
    drill::DrillEngine engine;
};

TEST_F(Drill, ACourseStartsWithItsFirstThreeWordsAndTheFirstOnTheCard)
{
    const drill::DrillEffects effects = engine.startCourse();
    EXPECT_TRUE(effects.cardChanged);
    EXPECT_EQ(slotWords(), u"w1 w2 w3");
    EXPECT_EQ(state().card, u"w1");
    EXPECT_EQ(state().lastCourseNumber, 3);
    EXPECT_EQ(state().cardSlot, 1);
    EXPECT_EQ(state().phonetic, u"phonetic of w1");
}

TEST_F(Drill, KnownAtFirstSightIsMasteredAndTheSlotTakesTheNextWord)
{
    engine.startCourse();
    // The first "known" press only reveals the explanation and changes the captions.
    engine.answerKnown();
    EXPECT_EQ(state().buttons.knownCaption, u"  确认");
    EXPECT_EQ(state().buttons.unfamiliarStep, u"仍为生词");
    EXPECT_EQ(state().explanation, u"explanation of w1");
    EXPECT_EQ(state().knownCount(), 0) << "a reveal counts nothing";

    engine.answerKnown();
    EXPECT_EQ(state().knownCount(), 1);
    EXPECT_EQ(state().masteredCount, 1);
    EXPECT_EQ(curve(), u" -");
    EXPECT_EQ(slotWords(), u"w4 w2 w3");
    EXPECT_EQ(state().slotStages[1], 0);
    EXPECT_EQ(state().card, u"w2");
    EXPECT_EQ(state().explanation, QString());
    EXPECT_EQ(state().phonetic, u"phonetic of w2");
    EXPECT_EQ(state().buttons, drill::DrillAnswerButtons());
    EXPECT_EQ(state().accuracyLabel, u"准确率: 1/1");
    EXPECT_EQ(state().efficiencyLabel, u"已经掌握:1 个  记忆效率:100 %");
}

TEST_F(Drill, AnUnfamiliarWordIsRetiredAfterFourConfirmations)
{
    engine.startCourse();
    // An unfamiliar answer counts as answered but not known, 0/1, and hides the known button until
    // 下一个 is pressed.
    engine.answerUnfamiliar();
    EXPECT_FALSE(state().buttons.knownVisible);
    EXPECT_EQ(state().buttons.unfamiliarCaption, u"  下一个");
    EXPECT_EQ(state().explanation, u"explanation of w1");
    EXPECT_EQ(state().accuracyLabel, u"准确率: 0/1");
    engine.answerUnfamiliar(); // 下一个
    EXPECT_TRUE(state().buttons.knownVisible);
    EXPECT_EQ(state().card, u"w2");

    // w2 and w3 are known at first sight in between; w1 climbs a stage at each of its turns.
    for (int expectedStage = 2; expectedStage <= 4; ++expectedStage) {
        while (state().card != u"w1")
            known();
        known();
        EXPECT_EQ(state().slotStages[1], expectedStage);
    }
    while (state().card != u"w1")
        known();
    const int masteredBefore = state().masteredCount;
    // At stage 4, one more confirmation retires w1; it stays in the unfamiliar list, which still
    // counts 1.
    known();
    EXPECT_EQ(state().masteredCount, masteredBefore + 1);
    EXPECT_NE(state().slotWords[1], u"w1");
    EXPECT_EQ(state().slotStages[1], 0);
    EXPECT_EQ(state().unfamiliarCount(), 1);
}

TEST_F(Drill, ReviewAnswersMoveTheStageOnlyAndAddCurveMarks)
{
    engine.startCourse();
    unfamiliar(); // w1 to stage 1
    known();      // w2 mastered
    known();      // w3 mastered
    known();      // w1: stage 2
    ASSERT_EQ(state().slotStages[1], 2);
    while (state().card != u"w1")
        known();
    const int knownBefore = state().knownCount();
    const int masteredBefore = state().masteredCount;
    // A review confirmation raises the stage and adds a "-" mark, but changes neither the known
    // nor the mastered count.
    known();
    EXPECT_EQ(state().slotStages[1], 3);
    EXPECT_EQ(state().knownCount(), knownBefore);
    EXPECT_EQ(state().masteredCount, masteredBefore);
    EXPECT_TRUE(curve().endsWith(u"-"));

    while (state().card != u"w1")
        known();
    engine.answerKnown(); // revealed, then not known after all
    // Revealing and then answering unfamiliar sends w1 back to stage 1 and adds a "^" mark.
    engine.answerUnfamiliar();
    EXPECT_EQ(state().slotStages[1], 1);
    EXPECT_TRUE(curve().endsWith(u"^"));
    EXPECT_EQ(state().unfamiliarCount(), 1);
}

TEST_F(Drill, TheUnfamiliarAnswerWritesTheEfficiencyBeforeItCounts)
{
    engine.startCourse();
    known();
    // The label shows 1 of 1 because this answer is not yet counted; the count becomes 1/2 only
    // afterwards, and the next press writes 50%.
    engine.answerUnfamiliar();
    EXPECT_EQ(state().efficiencyLabel, u"已经掌握:1 个  记忆效率:100%");
    EXPECT_EQ(state().accuracyLabel, u"准确率: 1/2");
    engine.answerUnfamiliar();
    EXPECT_EQ(state().efficiencyLabel, u"已经掌握:1 个  记忆效率:50%");
}

TEST_F(Drill, VPressesNextWhileTheKnownButtonIsHidden)
{
    engine.startCourse();
    // N acts as the unfamiliar answer and hides the known button; V then stands for 下一个.
    engine.keyN();
    ASSERT_FALSE(state().buttons.knownVisible);
    engine.keyV();
    EXPECT_TRUE(state().buttons.knownVisible);
    EXPECT_EQ(state().card, u"w2");
    EXPECT_EQ(curve(), u" ^");
}

TEST_F(Drill, ACardChangeWhileUnfamiliarIsShownKeepsTheKnownButtonHidden)
{
    engine.startCourse();
    engine.answerUnfamiliar();
    engine.startAt(5);
    EXPECT_FALSE(state().buttons.knownVisible);
    EXPECT_EQ(state().buttons.unfamiliarStep, u"生词");
    EXPECT_EQ(slotWords(), u"w5 w6 w7");

    engine.answerUnfamiliar();
    // w1 and w5 are now both in the unfamiliar list.
    EXPECT_EQ(state().unfamiliarCount(), 2);
    EXPECT_EQ(state().unfamiliarWords.last(), u"w5");
    engine.answerUnfamiliar();
    EXPECT_TRUE(state().buttons.knownVisible);
}

TEST_F(Drill, WithoutACourseAPressOnlyStartsTheClockAndMarksTheRecord)
{
    // No course was started; each press reports a clock start and no card change, while buttons,
    // curve and efficiency label stay as they were.
    const drill::DrillState before = state();
    for (const drill::DrillEffects& effects :
         {engine.answerKnown(), engine.answerUnfamiliar(), engine.keyV()}) {
        EXPECT_TRUE(effects.startClock);
        EXPECT_FALSE(effects.cardChanged);
    }
    EXPECT_TRUE(state().recordDirty);
    EXPECT_EQ(state().buttons, before.buttons);
    EXPECT_EQ(state().curve, before.curve);
    EXPECT_EQ(state().efficiencyLabel, before.efficiencyLabel);
}

TEST_F(Drill, StartPositionsOutsideTheCourseChangeNothing)
{
    engine.startCourse();
    for (const int n : {0, -1, 11})
        engine.startAt(n);
    EXPECT_EQ(slotWords(), u"w1 w2 w3");
    engine.startAt(9); // the last but one word: the third slot is past the end
    EXPECT_EQ(slotWords(), u"w9 w10 -");
    EXPECT_EQ(state().cardSlot, 1);
}

class ShortDrill : public Drill
{
  protected:
    // Five words, so the slots run out once w5 has entered.
    ShortDrill() : Drill(5) {}
};

TEST_F(ShortDrill, AUsedUpCourseRestartsAndTheNextAnswerClearsTheStatistics)
{
    engine.startCourse();
    // Every answer a first-sight known: w1..w5 retire; the slots run dry and the card skips exhausted slots.
    QStringList cards;
    int marks = 0;
    // The loop ends at the answer that uses the course up and sets the restart mark.
    while (state().restartMark.isEmpty()) {
        cards << state().card;
        const int curveBefore = state().curveCount();
        known();
        marks += state().curveCount() - curveBefore;
    }
    EXPECT_EQ(cards.join(u' '), u"w1 w2 w3 w4 w5");
    EXPECT_EQ(marks, 4) << "the answer that uses the course up leaves no mark";
    EXPECT_EQ(state().restartMark, u"yaoqingkong");
    EXPECT_EQ(slotWords(), u"w1 w2 w3");
    EXPECT_EQ(state().card, u"w1");
    EXPECT_EQ(state().knownCount(), 5) << "the finished pass stays shown until the next answer";

    // The next answer clears the finished pass and counts itself: one unfamiliar, nothing known or
    // mastered, a curve of " ^", and the restart mark changes to its second value.
    engine.answerUnfamiliar();
    EXPECT_EQ(state().restartMark, u"qingkong");
    EXPECT_EQ(state().knownCount(), 0);
    EXPECT_EQ(state().unfamiliarCount(), 1);
    EXPECT_EQ(state().masteredCount, 0);
    EXPECT_EQ(curve(), u" ^");
}

TEST_F(ShortDrill, ExhaustedSlotsArePassedOverAndStillMarkTheCurve)
{
    engine.startCourse();
    known(); // w1 out, w4 in
    known(); // w2 out, w5 in
    known(); // w3 out: slot 3 exhausted
    EXPECT_EQ(slotWords(), u"w4 w5 -");
    EXPECT_EQ(state().card, u"w4");
    unfamiliar();
    EXPECT_EQ(state().card, u"w5") << "slot 3 holds no word and is skipped";
    unfamiliar();
    EXPECT_EQ(state().card, u"w4");
}

TEST(DrillEmptyLines, ASlotIsNeverFilledFromALineWithoutAWord)
{
    WordsCourse course(
        {QStringLiteral("a1"), QString(), QStringLiteral("  "), QStringLiteral("a2"), QStringLiteral("a3")});
    drill::DrillEngine engine(course);
    engine.startCourse();
    EXPECT_EQ(engine.state().slotWords[2], u"a2");
    EXPECT_EQ(engine.state().slotWords[3], u"a3");
    EXPECT_EQ(engine.state().lastCourseNumber, 5);
}

TEST(DrillTexts, EfficiencyFigures)
{
    struct Case {
        int mastered, answered;
        const char16_t* figure;
    };
    // The figure is cut, not rounded, to three significant digits with trailing zeros dropped: 2/3
    // is 66.66… and shows 66.6, 1/19 is 5.263… and shows 5.26, and 0/0 shows 0.
    for (const Case& c : {Case{1, 1, u"100"}, Case{2, 3, u"66.6"}, Case{1, 19, u"5.26"}, Case{0, 0, u"0"},
                          Case{1, 2, u"50"}, Case{1, 3, u"33.3"}, Case{0, 7, u"0"}})
        EXPECT_EQ(drill::efficiencyFigure(c.mastered, c.answered), QString::fromUtf16(c.figure))
            << c.mastered << "/" << c.answered;
}

TEST(DrillTexts, ClockShowsTheStudyTimeEverySixSecondsAndHidesTheHintAtTheThirdTick)
{
    drill::DrillClock clock;
    QStringList labels;
    QList<int> hintHiddenAt;
    QString shown;
    // One tick per second; the label is sampled at 6, 60 and 125 seconds, and at 125 it still
    // shows 2 minutes because it last changed at 120.
    for (int second = 1; second <= 125; ++second) {
        const drill::DrillClock::Tick tick = clock.tick();
        if (tick.hideHint)
            hintHiddenAt << second;
        if (tick.timeLabel)
            shown = *tick.timeLabel;
        if (second == 6 || second == 60 || second == 125)
            labels << shown;
    }
    EXPECT_EQ(labels, (QStringList{QStringLiteral("累计: 6 秒"), QStringLiteral("累计: 1 分0 秒"),
                                   QStringLiteral("累计: 2 分0 秒")}));
    EXPECT_EQ(hintHiddenAt.first(), 3);
}

TEST(DrillTexts, ListAndCurveViewsShowEntryZero)
{
    drill::DrillState state;
    state.knownWords << QStringLiteral("apple") << QStringLiteral("book");
    // Entry 0 of the curve is a header; the curve view drops it and puts a space before each later
    // mark.
    state.curve = QStringList{QStringLiteral("QuXian= "), QStringLiteral("-"), QStringLiteral("^")};
    // The list views, unlike the curve, include entry 0: both words follow the count line and a
    // blank line, with CRLF line ends.
    EXPECT_EQ(drill::knownListView(state), u"熟词 2 个\r\n\r\napple\r\nbook");
    EXPECT_EQ(drill::unfamiliarListView(state), u"生词 0 个\r\n");
    EXPECT_EQ(drill::curveView(state), u" - ^") << "only blanks and marks, the header gone";
}

} // namespace
