#pragma once
// What the drill engine needs of the course it drills: its words in order, and the entry of a word.

#include <QString>

namespace drill
{

class DrillCourse
{
  public:
    virtual ~DrillCourse() = default;

    /// The entry the drill shows for a word: its explanation and its phonetic in the course's storage form.
    struct Entry {
        QString explanation;
        QString phonetic;
        /// The 1-based number of the entry in the course; 0 when the course holds no such word.
        int number = 0;
    };

    /// Number of lines of the course (0 when none is loaded).
    virtual int lineCount() const = 0;
    /// Course word k, 1 <= k <= lineCount(): the headword of line k ("" for a line without one).
    virtual QString word(int k) const = 0;
    /// The first entry whose headword equals word; an empty entry with number 0 when there is none.
    virtual Entry find(const QString& word) const = 0;
    /// The first line from k on whose headword is not blank; lineCount() + 1 when there is none.
    virtual int nextWordLine(int k) const
    {
        while (k <= lineCount() && word(k).trimmed().isEmpty())
            ++k;
        return k;
    }
};

} // namespace drill
