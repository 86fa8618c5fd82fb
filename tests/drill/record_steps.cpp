/*
 * Sets up a forty-word numbered course and a run that answers over it in a fixed mix, so that any
 * two processes reach the same state at the same step. AnswerRun starts the course when built;
 * advanceTo plays answers forward, markedState stamps the step into the word lists, and sameRecord
 * checks a resumed record against such a state.
 */
#include "record_steps.h"

namespace recordsteps
{

QString NumberedCourse::word(int k) const
{
    return QStringLiteral("word%1").arg(k);
}

drill::DrillCourse::Entry NumberedCourse::find(const QString& word) const
{
    // For "word7" k is 7; a name without the prefix, or a number outside 1 to kCourseWords, gives
    // an empty entry.
    const int k = word.startsWith(QStringLiteral("word")) ? word.mid(4).toInt() : 0;
    if (k < 1 || k > kCourseWords)
        return {};
    return {QStringLiteral("n. 第%1个词\r\n第二行").arg(k), QStringLiteral("w3:d%1").arg(k), k};
}

std::optional<int> courseLines(const QString& name)
{
    return name == kCourseName ? std::optional<int>(kCourseWords) : std::nullopt;
}

drill::RecordExtras extras()
{
    return {false, kCourseName};
}

AnswerRun::AnswerRun()
{
    m_engine.startCourse();
}

void AnswerRun::advanceTo(int step)
{
    // Only moves forward: a step at or below m_step plays nothing.
    for (; m_step < step; ++m_step) {
        // A fixed scramble of the answer buttons and the V key.
        switch ((unsigned(m_step + 1) * 2654435761u >> 13) % 4) {
        case 0:
        case 1:
            m_engine.answerKnown();
            break;
        case 2:
            m_engine.answerUnfamiliar();
            break;
        default:
            m_engine.keyV();
            break;
        }
    }
}

drill::DrillState AnswerRun::markedState() const
{
    drill::DrillState state = m_engine.state();
    for (QStringList* list : {&state.knownWords, &state.unfamiliarWords}) {
        // Index 0 stays unmarked, and sameRecord skips it too; at step 5, "word3" becomes
        // "word3@5".
        for (qsizetype i = 1; i < list->size(); ++i)
            (*list)[i] += QStringLiteral("@%1").arg(m_step);
    }
    return state;
}

QString firstSaveFolder(const QString& folder, int step)
{
    return folder + QStringLiteral("/first") + QString::number(step);
}

bool sameRecord(const drill::Resumed& resumed, const drill::DrillState& state)
{
    return drill::recordLines(resumed.state, resumed.extras) == drill::recordLines(state, extras()) &&
           resumed.state.curve.mid(1) == state.curve.mid(1) &&
           resumed.state.knownWords.mid(1) == state.knownWords.mid(1) &&
           resumed.state.unfamiliarWords.mid(1) == state.unfamiliarWords.mid(1);
}

} // namespace recordsteps
