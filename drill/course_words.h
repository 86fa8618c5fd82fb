#pragma once
// The course the drill works on: a loaded course word bank seen as the drill engine sees a course.

#include "drill/drill_course.h"
#include "wordlists/course_bank.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace drill
{

class CourseWords final : public DrillCourse
{
  public:
    int lineCount() const override { return int(m_bank.lineCount()); }
    QString word(int k) const override;
    Entry find(const QString& word) const override;
    int nextWordLine(int k) const override;

    /// Takes the bank of path when it is a course the drill can work on (a readable file of at least two
    /// lines); otherwise the loaded bank stays and false is returned. Safe on any thread, for a CourseWords
    /// that no other thread uses meanwhile.
    bool load(const QString& path, const QString& programFolder);

  private:
    wordlists::CourseBank m_bank;
    /// Bit k is set when line k has a headword, so that a bank of millions of lines without one does not
    /// make the drill read them all again at every slot it fills.
    std::vector<std::uint64_t> m_wordLines;
};

/// The drill's course box: the catalogue of the folder "codText" without the combined dictionary.
QStringList drillCatalogue(const QString& programFolder);

} // namespace drill
