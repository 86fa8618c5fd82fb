#pragma once
// The study record's four files as bytes: built from a drill state, and read back with every value checked
// against the other files and against the course.

#include "drill/study_record.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <optional>

namespace drill
{

/// The record's files in the order a save writes them: the lists first, "Error.txt" last.
const std::array<QString, 4>& recordFiles();

/// The contents of the four files, in the order of recordFiles().
using RecordBytes = std::array<QByteArray, 4>;

/// The files of the record of state (its lists with their headers in entry 0); nullopt, with error saying
/// why, when some text of the record cannot be written.
std::optional<RecordBytes> recordBytes(const DrillState& state, const RecordExtras& extras, QString& error);

/// The record the files hold, or why it is refused.
ResumeResult readRecord(const RecordBytes& files, const DrillState& current, const CourseLines& courseLines);

} // namespace drill
