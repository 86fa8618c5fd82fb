#pragma once
// The drill's study record: "Error.txt" with the positions, counters and button states, and the list files
// "EQuXian.txt" (memory curve), "Eshu.txt" (known words) and "Eshen.txt" (unfamiliar words), in code page 936
// with CR LF line ends, plus a backup of the record saved before ("<name>.bak").
//
// A save never leaves the learner without a whole record. It copies the record on disk to the backup only
// when that record is whole and fits its course (with no whole record anywhere, as at the first save, the new
// record itself goes into the backup), then marks the save unfinished ("Error.txt.saving"), replaces the four
// files one by one (each atomically) and removes the mark. A resume reads all four files into a separate
// state, checks them against each other and against the course, and hands the state over whole or not at all:
// while the mark stands the files may come from two saves, and the backup is read instead.

#include "drill/drill_state.h"

#include <QString>
#include <functional>
#include <optional>

namespace drill
{

inline const QString kRecordFile = QStringLiteral("Error.txt");
inline const QString kCurveFile = QStringLiteral("EQuXian.txt");
inline const QString kKnownFile = QStringLiteral("Eshu.txt");
inline const QString kUnfamiliarFile = QStringLiteral("Eshen.txt");
inline const QString kBackupSuffix = QStringLiteral(".bak");
/// Stands while a save or a repair replaces the record's files.
inline const QString kUnfinishedMark = QStringLiteral("Error.txt.saving");

/// What the record holds besides the drill state.
struct RecordExtras {
    /// The mute box: ticked or clear.
    bool muted = false;
    /// The course chosen last, a name of the course catalogue.
    QString courseName;
};

/// The number of lines of the named course, or nullopt when the name is no course the drill can load.
using CourseLines = std::function<std::optional<int>(const QString& courseName)>;

/// The text of "Error.txt", its lines without their line ends (the last one empty, so the file ends with an
/// empty line). The explanation's own line breaks make lines of their own.
QStringList recordLines(const DrillState& state, const RecordExtras& extras);

/// Writes the list headers into entry 0 of the three lists, as a save does (the list views show them
/// afterwards).
void putListHeaders(DrillState& state);

/// Saves the record into folder; courseLines judges the record already there before it becomes the backup. An
/// empty message means the record is saved; otherwise the message says what went wrong and what was kept.
QString save(const QString& folder, DrillState& state, const RecordExtras& extras,
             const CourseLines& courseLines);

/// Which of the four files exist in folder: all, none, or some.
enum class Presence { All, None, Some };
Presence presence(const QString& folder);

struct Resumed {
    DrillState state;
    RecordExtras extras;
    /// True when the newest record was unfinished or damaged and the backup was read instead;
    /// newestError then says what was wrong with the newest.
    bool fromBackup = false;
    QString newestError;
};

/// Reads the record of folder. On success the state holds everything the record restores (the rest as in
/// current); otherwise the error says why the record was refused.
struct ResumeResult {
    std::optional<Resumed> resumed;
    QString error;
    /// Nothing was resumed because no whole record was ever kept: a save was cut short, or files are missing,
    /// and there is no whole backup. The error says so; the drill then saves the record afresh.
    bool noWholeRecord = false;
};
ResumeResult resume(const QString& folder, const DrillState& current, const CourseLines& courseLines);

/// After a resume from the backup: makes the record's files copies of the backup again. An empty message
/// means they are; otherwise it says why not (the backup stays, and the next resume reads it again).
QString restoreFromBackup(const QString& folder);

} // namespace drill
