/*
 * Runs the drill over a DrillState against a read-only DrillCourse. Each answer press first goes
 * through pressStart, which starts the clock and may clear statistics left pending by
 * restartCourse. Confirmed answers raise review stages, refill mastered slots through fillSlot and
 * the course's nextWordLine, add a curve mark and rotate the card through slots 1, 2, 3, skipping
 * exhausted ones. Each public call reports in DrillEffects what the window must refresh.
 */
#include "drill/drill_engine.h"

#include "drill/drill_texts.h"

namespace drill
{

namespace
{
const QString kExhausted = QStringLiteral("-");
const QString kKnownMark = QStringLiteral("-");
const QString kUnfamiliarMark = QStringLiteral("^");
// Left by restartCourse; the next answer press clears the statistics in pressStart and replaces it
// with kClearedMark, so the clear happens once.
const QString kRestartedMark = QStringLiteral("yaoqingkong");
const QString kClearedMark = QStringLiteral("qingkong");

// Cycles the card slot 1 to 2, 2 to 3, and 3 to 1 (3 % 3 + 1); a slot of 0 also maps to 1.
int followingSlot(int slot)
{
    return slot % 3 + 1;
}
} // namespace

void DrillAnswerButtons::setAsk()
{
    knownStep = QStringLiteral("熟词");
    knownCaption = QStringLiteral("  熟词");
    unfamiliarStep = QStringLiteral("生词");
    unfamiliarCaption = QStringLiteral("  生词");
}

DrillEngine::DrillEngine(const DrillCourse& course) : m_course(course) {}

DrillEffects DrillEngine::pressStart(bool unfamiliarOrder, bool& ends)
{
    DrillEffects effects;
    effects.startClock = true;
    m_state.recordDirty = true;
    const auto pendingClear = [&] {
        if (m_state.restartMark == kRestartedMark) {
            clearStatistics();
            m_state.restartMark = kClearedMark;
        }
    };
    // A known press clears pending statistics even when no course is started; an unfamiliar press
    // does so only once lastCourseNumber is nonzero.
    if (!unfamiliarOrder)
        pendingClear();
    ends = m_state.lastCourseNumber == 0;
    if (!ends && unfamiliarOrder)
        pendingClear();
    return effects;
}

DrillEffects DrillEngine::answerKnown()
{
    bool ends = false;
    DrillEffects effects = pressStart(false, ends);
    if (ends)
        return effects;
    DrillAnswerButtons& buttons = m_state.buttons;
    // First click: shows the explanation and phonetic and turns the buttons to the confirm step; a
    // second click on the known button confirms.
    if (buttons.knownStep == QStringLiteral("熟词")) {
        if (m_state.cardSlot == 0)
            m_state.cardSlot = 1;
        revealEntryOf(m_state.card.trimmed(), true);
        buttons.knownStep = QStringLiteral("熟词确认");
        buttons.knownCaption = QStringLiteral("  确认");
        buttons.unfamiliarStep = QStringLiteral("仍为生词");
        buttons.unfamiliarCaption = QStringLiteral("  生词");
        return effects;
    }
    if (buttons.knownStep == QStringLiteral("熟词确认")) {
        // Only these flags are copied, so the startClock set by pressStart stays; confirmKnown
        // never sets startClock or unfamiliarListChanged.
        const DrillEffects confirmed = confirmKnown();
        effects.cardChanged = confirmed.cardChanged;
        effects.knownListChanged = confirmed.knownListChanged;
        effects.curveChanged = confirmed.curveChanged;
    }
    return effects;
}

DrillEffects DrillEngine::confirmKnown()
{
    DrillEffects effects;
    const int s = m_state.cardSlot;
    const int stage = m_state.slotStages[s];
    if (stage == 0 && isWordSlot(s))
        recordFirstSight(m_state.knownWords, effects, true);
    // A fresh word (stage 0) or one at stage 4 is mastered, and its slot takes the next headword
    // line after the last one taken. A word marked unfamiliar sits at stage 1 and needs four known
    // confirmations: 1 to 2, 2 to 3, 3 to 4, then mastery.
    if ((stage == 0 || stage == 4) && isWordSlot(s)) {
        ++m_state.masteredCount;
        m_state.efficiencyLabel = efficiency(m_state, true);
        fillSlot(s, m_state.lastCourseNumber + 1);
        // lastCourseNumber passes lineCount only when no headword line is left; the restart waits
        // until all three slots are exhausted.
        if (m_state.lastCourseNumber > m_course.lineCount() && !isWordSlot(1) && !isWordSlot(2) &&
            !isWordSlot(3)) {
            // The course is used up: it starts again from its first word, and the answer leaves no mark.
            const DrillEffects restarted = restartCourse();
            effects.cardChanged = effects.cardChanged || restarted.cardChanged;
            return effects;
        }
        m_state.slotStages[s] = 0;
    } else if (stage >= 1 && stage <= 3 && isWordSlot(s)) {
        ++m_state.slotStages[s];
    }
    m_state.cardSlot = followingSlot(m_state.cardSlot);
    addCurveMark(kKnownMark, effects);
    nextSlot(false, effects);
    revealEntryOf(m_state.slotWords[m_state.cardSlot].trimmed(), false);
    // showOnCard resets the explanation and buttons only when the card text changes, so these
    // lines also cover a next card with the same text.
    m_state.explanation.clear();
    m_state.buttons.setAsk();
    return effects;
}

DrillEffects DrillEngine::answerUnfamiliar()
{
    bool ends = false;
    DrillEffects effects = pressStart(true, ends);
    if (ends)
        return effects;
    m_state.efficiencyLabel = efficiency(m_state, false);
    DrillAnswerButtons& buttons = m_state.buttons;
    const int s = m_state.cardSlot;
    if (buttons.unfamiliarStep == QStringLiteral("生词") ||
        buttons.unfamiliarStep == QStringLiteral("仍为生词")) {
        const bool revealedBefore = buttons.unfamiliarStep == QStringLiteral("仍为生词");
        if (!revealedBefore)
            revealEntryOf(m_state.card.trimmed(), true);
        if (m_state.slotStages[s] == 0 && isWordSlot(s))
            recordFirstSight(m_state.unfamiliarWords, effects, !revealedBefore);
        if (isWordSlot(s))
            m_state.slotStages[s] = 1;
        addCurveMark(kUnfamiliarMark, effects);
        // After a reveal the unfamiliar view is refreshed on every answer, first sight or not.
        effects.unfamiliarListChanged = effects.unfamiliarListChanged || revealedBefore;
        buttons.unfamiliarStep = QStringLiteral("下一个");
        buttons.unfamiliarCaption = QStringLiteral("  下一个");
        buttons.knownVisible = false;
    } else if (buttons.unfamiliarStep == QStringLiteral("下一个")) {
        if (m_state.cardSlot == 0)
            m_state.cardSlot = 1;
        nextSlot(true, effects);
        revealEntryOf(m_state.slotWords[m_state.cardSlot].trimmed(), false);
        m_state.explanation.clear();
        buttons.knownVisible = true;
        buttons.setAsk();
    }
    return effects;
}

DrillEffects DrillEngine::keyV()
{
    return m_state.buttons.knownVisible ? answerKnown() : answerUnfamiliar();
}

void DrillEngine::revealEntryOf(const QString& word, bool showExplanation)
{
    // find gives an empty entry for a word the course lacks, so the phonetic (and the explanation
    // when shown) becomes empty.
    const DrillCourse::Entry entry = m_course.find(word);
    if (showExplanation)
        m_state.explanation = entry.explanation;
    m_state.phonetic = entry.phonetic;
}

void DrillEngine::recordFirstSight(QStringList& list, DrillEffects& effects, bool refreshList)
{
    list.append(m_state.card);
    if (refreshList) {
        if (&list == &m_state.knownWords)
            effects.knownListChanged = true;
        else
            effects.unfamiliarListChanged = true;
    }
    m_state.accuracyLabel = accuracy(m_state);
}

void DrillEngine::addCurveMark(const QString& mark, DrillEffects& effects)
{
    m_state.curve.append(mark);
    effects.curveChanged = true;
}

void DrillEngine::fillSlot(int slot, int k)
{
    // A line without a headword gives no word to drill: the slot takes the next line that has one.
    const int lines = m_course.lineCount();
    // lastCourseNumber takes the returned line even past the end: with 10 lines, k = 11 gives 11
    // and a "-" slot.
    k = m_course.nextWordLine(k);
    m_state.lastCourseNumber = k;
    m_state.slotWords[slot] = k <= lines ? m_course.word(k) : kExhausted;
}

void DrillEngine::nextSlot(bool advanceFirst, DrillEffects& effects)
{
    if (advanceFirst)
        m_state.cardSlot = followingSlot(m_state.cardSlot);
    effects.cardChanged = showOnCard(m_state.slotWords[m_state.cardSlot]).cardChanged || effects.cardChanged;
    // Steps at most three more slots while the card shows "-", so with every slot exhausted the
    // card stays "-" instead of looping.
    for (int further = 0; further < 3 && m_state.card == kExhausted; ++further) {
        m_state.cardSlot = followingSlot(m_state.cardSlot);
        effects.cardChanged =
            showOnCard(m_state.slotWords[m_state.cardSlot]).cardChanged || effects.cardChanged;
    }
}

DrillEffects DrillEngine::showOnCard(const QString& text)
{
    DrillEffects effects;
    if (text == m_state.card)
        return effects;
    m_state.card = text;
    m_state.explanation.clear();
    m_state.buttons.setAsk();
    effects.cardChanged = true;
    return effects;
}

DrillEffects DrillEngine::startAt(int n)
{
    if (n < 1 || n > m_course.lineCount())
        return {};
    fillSlot(1, n);
    // When no line from n on has a headword, slot 1 is already "-" and nothing is shown.
    if (!isWordSlot(1))
        return {};
    fillSlot(2, m_state.lastCourseNumber + 1);
    fillSlot(3, m_state.lastCourseNumber + 1);
    m_state.slotStages = {0, 0, 0, 0};
    m_state.cardSlot = 1;
    const DrillEffects effects = showOnCard(m_state.slotWords[1]);
    revealEntryOf(m_state.slotWords[1].trimmed(), false);
    return effects;
}

DrillEffects DrillEngine::startCourse()
{
    return startAt(1);
}

DrillEffects DrillEngine::restartCourse()
{
    const DrillEffects effects = startAt(1);
    m_state.restartMark = kRestartedMark;
    return effects;
}

void DrillEngine::clearStatistics()
{
    // Each list keeps its placeholder entry 0, so the counts drop to 0.
    m_state.curve = QStringList{QString()};
    m_state.masteredCount = 0;
    m_state.knownWords = QStringList{QString()};
    m_state.unfamiliarWords = QStringList{QString()};
    m_state.clearMark = kClearedMark;
}

} // namespace drill
