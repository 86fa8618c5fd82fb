#pragma once
// The drill's study record: "Error.txt" with the positions, counters and button states, and the list files
// "EQuXian.txt" (memory curve), "Eshu.txt" (known words) and "Eshen.txt" (unfamiliar words), in code page 936 with
// CR LF line ends. A save replaces each file atomically, the lists first and "Error.txt" last, after keeping the
// previous record as a backup ("<name>.bak"); so a save cut short leaves the previous record whole in the backup.
// A resume reads all four files into a separate state, checks it, and hands it over whole or not at all.

#include "drill/drill_state.h"

#include <QString>
#include <functional>
#include <optional>

namespace studyrecord {

inline const QString kRecordFile = QStringLiteral("Error.txt");
inline const QString kCurveFile = QStringLiteral("EQuXian.txt");
inline const QString kKnownFile = QStringLiteral("Eshu.txt");
inline const QString kUnfamiliarFile = QStringLiteral("Eshen.txt");

/// What the record holds besides the drill state.
struct RecordExtras {
    /// The mute box: ticked or clear.
    bool muted = false;
    /// The course chosen last, a name of the course catalogue.
    QString courseName;
};

/// The text of "Error.txt", its lines without their line ends (the last one empty, so the file ends with an empty
/// line). The explanation's own line breaks make lines of their own.
QStringList recordLines(const DrillState& state, const RecordExtras& extras);

/// Writes the list headers into entry 0 of the three lists, as a save does (the list views show them afterwards).
void putListHeaders(DrillState& state);

/// Saves the record into folder. On failure nothing of the previous record is lost, and the message says what
/// went wrong; an empty message means success.
QString save(const QString& folder, DrillState& state, const RecordExtras& extras);

/// Which of the four files exist in folder: all, none, or some.
enum class Presence { All, None, Some };
Presence presence(const QString& folder);

struct Resumed {
    DrillState state;
    RecordExtras extras;
    /// True when the newest record was damaged or cut short and the backup was read instead.
    bool fromBackup = false;
};

/// Reads the record of folder; isCourse tells whether a name is a course of the catalogue. On success the state
/// holds everything the record restores (the rest as in current); otherwise the error says why the record was
/// refused.
struct ResumeResult {
    std::optional<Resumed> resumed;
    QString error;
};
ResumeResult resume(const QString& folder, const DrillState& current,
                    const std::function<bool(const QString&)>& isCourse);

} // namespace studyrecord
