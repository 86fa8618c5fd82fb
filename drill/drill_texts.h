#pragma once
// The texts of the drill's labels, its clock and the lower box's list and curve views.

#include "drill/drill_state.h"

#include <QString>
#include <optional>

namespace drill
{

/// "准确率: known/answered".
QString accuracy(const DrillState& state);

/// "已经掌握:n 个  记忆效率:" and the efficiency figure, then " %" when blankBeforePercent, else "%".
QString efficiency(const DrillState& state, bool blankBeforePercent);

/// The efficiency figure: mastered / answered × 100 as a single-precision number in its shortest decimal
/// form, cut to four characters ("66.6", "5.26", "100", "0").
QString efficiencyFigure(int mastered, int answered);

/// "熟词 n 个", then the entries 0..n of the known list, one a line (CR LF).
QString knownListView(const DrillState& state);
/// "生词 n 个", then the entries 0..n of the unfamiliar list, one a line.
QString unfamiliarListView(const DrillState& state);
/// The curve marks, entries 0..n joined with blanks, without the curve file's header.
QString curveView(const DrillState& state);

/// The one-second drill clock: the study time label every six seconds, and the shortcut hint that goes at the
/// third tick.
class DrillClock
{
  public:
    struct Tick {
        bool hideHint = false;
        /// The new study time label, on every sixth second.
        std::optional<QString> timeLabel;
    };
    Tick tick();
    int seconds() const { return m_seconds; }

  private:
    int m_seconds = 0;
    int m_hintTicks = 0;
};

/// "累计: n 秒" below a minute, "累计: m 分s 秒" from a minute on.
QString studyTime(int seconds);

} // namespace drill
