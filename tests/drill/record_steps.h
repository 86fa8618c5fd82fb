#pragma once
// A course of numbered words and a fixed run of answers over it, shared by the study record's tests and the
// saver program they start and kill, so that both know the drill state after any number of answers.

#include "drill/drill_engine.h"
#include "drill/study_record.h"

#include <optional>

namespace recordsteps
{

inline const QString kCourseName = QStringLiteral("测试课程");
/// Few enough words that a run uses the course up and starts it again now and then.
constexpr int kCourseWords = 40;

/// "word1" to "word40", each with a two-line explanation.
class NumberedCourse : public drill::DrillCourse
{
  public:
    int lineCount() const override { return kCourseWords; }
    QString word(int k) const override;
    Entry find(const QString& word) const override;
};

/// The study record's view of the course: kCourseName has kCourseWords lines.
std::optional<int> courseLines(const QString& name);
drill::RecordExtras extras();

/// The drill from the start of the course through a fixed mix of answers; moves only forward.
class AnswerRun
{
  public:
    AnswerRun();
    /// After answer `step` (0: none yet).
    void advanceTo(int step);
    int step() const { return m_step; }
    const drill::DrillState& state() const { return m_engine.state(); }
    /// The state with the step written into every word of the known and unfamiliar lists, so that the lists
    /// of two steps differ even where their lengths agree (and a record mixed from two saves shows).
    drill::DrillState markedState() const;

  private:
    NumberedCourse m_course;
    drill::DrillEngine m_engine{m_course};
    int m_step = 0;
};

/// The folder of its own where the saver's "firsts" loop saves the first record of a step.
QString firstSaveFolder(const QString& folder, int step);

/// Whether a resumed record is the record of state: every value the record holds, and the lists.
bool sameRecord(const drill::Resumed& resumed, const drill::DrillState& state);

} // namespace recordsteps
