#pragma once
// The memorisation drill as plain logic: three course words in play, one on the card; the learner answers
// "熟词" (known) or "生词" (unfamiliar) with the two answer buttons or the keys V and N. A word is mastered
// when it is known at first sight, or confirmed known again at review stage 4; its slot then takes the next
// course word, and a used-up course starts again at its first word. The window shows the state after every
// call and carries out the effects it reports.

#include "drill/drill_course.h"
#include "drill/drill_state.h"

namespace drill
{

/// What a call asks of the window besides showing the new state.
struct DrillEffects {
    bool startClock = false;
    /// The card shows another word: speak it, and show its examples when that view is chosen.
    bool cardChanged = false;
    /// Refresh these views when they are the one chosen.
    bool knownListChanged = false;
    bool unfamiliarListChanged = false;
    bool curveChanged = false;
};

class DrillEngine
{
  public:
    /// course must outlive the engine.
    explicit DrillEngine(const DrillCourse& course);

    const DrillState& state() const { return m_state; }
    /// For the study record's resume, which replaces the state whole.
    void setState(DrillState state) { m_state = std::move(state); }

    /// A click on the known button.
    DrillEffects answerKnown();
    /// A click on the unfamiliar button.
    DrillEffects answerUnfamiliar();
    /// V: the known button, or the unfamiliar one ("下一个") while the known button is hidden.
    DrillEffects keyV();
    /// N: the unfamiliar button.
    DrillEffects keyN() { return answerUnfamiliar(); }

    /// A newly loaded course: its words 1 to 3 in the slots at stage 0, word 1 on the card. Statistics stay.
    DrillEffects startCourse();
    /// Words n, n+1, n+2 in the slots at stage 0, word n on the card; nothing when n is no course word. Near
    /// the end of the course the slots past it are exhausted ("-"). Statistics stay.
    DrillEffects startAt(int n);
    /// The course from its first word again; the next answer clears the statistics first.
    DrillEffects restartCourse();
    /// Empties the lists and counters (the labels keep their texts).
    void clearStatistics();

    /// The card shows text (a course word, or a selection elsewhere put on it): the explanation empties and
    /// the buttons go back to the ask steps and captions, keeping their visibility.
    DrillEffects showOnCard(const QString& text);

  private:
    DrillEffects pressStart(bool unfamiliarOrder, bool& ends);
    DrillEffects confirmKnown();
    void revealEntryOf(const QString& word, bool showExplanation);
    void recordFirstSight(QStringList& list, DrillEffects& effects, bool refreshList);
    void addCurveMark(const QString& mark, DrillEffects& effects);
    /// Fills slot with course word k, or "-" past the end of the course.
    void fillSlot(int slot, int k);
    void nextSlot(bool advanceFirst, DrillEffects& effects);
    bool isWordSlot(int slot) const { return m_state.slotWords[slot] != QStringLiteral("-"); }

    const DrillCourse& m_course;
    DrillState m_state;
};

} // namespace drill
