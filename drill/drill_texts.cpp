/*
 * Builds the drill's label, list and curve texts from a DrillState, and keeps the one-second clock
 * that decides when the shortcut hint hides and when the study time label is rewritten. The text
 * functions only read the state. DrillClock holds its own two counters, and its caller must call
 * tick once a second.
 */
#include "drill/drill_texts.h"

#include <charconv>

namespace drill
{

QString accuracy(const DrillState& state)
{
    // Answered is known plus unfamiliar: 3 known and 1 unfamiliar give "准确率: 3/4".
    return QStringLiteral("准确率: %1/%2")
        .arg(state.knownCount())
        .arg(state.knownCount() + state.unfamiliarCount());
}

QString efficiencyFigure(int mastered, int answered)
{
    // The figure is kept as a single-precision number, so its shortest form has at most seven significant
    // digits.
    const float value = answered == 0 ? 0.0f : float(double(mastered) / double(answered) * 100.0);
    char digits[32];
    // The float overload of to_chars writes the shortest text that reads back as the same float.
    // Thirty-two bytes hold that text.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    // The cut truncates and does not round: 1/7 gives 14.285714, which becomes "14.2".
    return QString::fromLatin1(digits, written.ptr - digits).left(4);
}

QString efficiency(const DrillState& state, bool blankBeforePercent)
{
    return QStringLiteral("已经掌握:%1 个  记忆效率:").arg(state.masteredCount) +
           efficiencyFigure(state.masteredCount, state.knownCount() + state.unfamiliarCount()) +
           (blankBeforePercent ? QStringLiteral(" %") : QStringLiteral("%"));
}

QString knownListView(const DrillState& state)
{
    return QStringLiteral("熟词 %1 个\r\n").arg(state.knownCount()) +
           state.knownWords.join(QStringLiteral("\r\n"));
}

QString unfamiliarListView(const DrillState& state)
{
    return QStringLiteral("生词 %1 个\r\n").arg(state.unfamiliarCount()) +
           state.unfamiliarWords.join(QStringLiteral("\r\n"));
}

QString curveView(const DrillState& state)
{
    // Every occurrence of the header text is removed, wherever it stands in the joined text.
    return state.curve.join(u' ').remove(QStringLiteral("QuXian= "));
}

QString studyTime(int seconds)
{
    if (seconds < 60)
        return QStringLiteral("累计: %1 秒").arg(seconds);
    // For example, 125 seconds gives "累计: 2 分5 秒".
    return QStringLiteral("累计: %1 分%2 秒").arg(seconds / 60).arg(seconds % 60);
}

DrillClock::Tick DrillClock::tick()
{
    Tick result;
    // The counter stops at 3, so hideHint is false on ticks 1 and 2 and true on tick 3 and every
    // later tick.
    if (m_hintTicks != 3)
        ++m_hintTicks;
    result.hideHint = m_hintTicks == 3;
    ++m_seconds;
    // Only seconds 6, 12, 18 and so on carry a label; the ticks in between leave timeLabel empty.
    if (m_seconds % 6 == 0)
        result.timeLabel = studyTime(m_seconds);
    return result;
}

} // namespace drill
