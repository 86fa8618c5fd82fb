#pragma once
// CourseWordBank: one course's word bank, "codText/<course>.txt" under the program folder, or the combined
// dictionary "easydic2.txt" offered as one more course. Each line is a WordBankEntry: coded headword, "2]",
// explanation ("]]" between senses), "3[", phonetic. A loaded bank keeps every line with its headword
// decoded.

#include "platform/held_lines.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace wordlists
{

/// The course box's item for the combined dictionary.
inline const QString kCombinedCourse = QStringLiteral("Orvanne词库(综合全部)");
/// The course the word-list window loads first.
inline const QString kDefaultCourse = QStringLiteral("《高考英语词汇手册》(2009)高中");

/// The course names of the folder: every file whose name is longer than 4 characters, less its last four
/// (".txt"), and the combined course; sorted as the course box shows them. A missing folder lists only the
/// combined course.
QStringList courseCatalogue(const QString& codTextFolder);

/// The path the course box's text names: appFolder/codText/<course>.txt.
QString coursePathOf(const QString& appFolder, const QString& course);

/// Whether a course name or path stands for the combined dictionary (it contains the combined label).
bool isCombinedCourse(QStringView courseOrPath);
/// Whether the course box's text makes the phonetic conversions stand still ("Orvanne词库" in it).
bool holdsCombinedPhonetics(QStringView courseText);

/// A loaded bank: entries.at(0) is always empty; entries.at(i) is line i with its headword decoded, followed
/// by the rest of the line from its first "2]" on; empty for a line whose "2]" is missing or stands first.
/// Held as one text, so a bank costs about its size whatever the number of its lines.
struct CourseBank {
    platform::HeldLines entries = oneEmptyLine();
    qsizetype lineCount() const { return entries.size() - 1; }

  private:
    static platform::HeldLines oneEmptyLine();
};

/// Loads the bank at path; a path holding the combined label loads appFolder/easydic2.txt with dictionary
/// headwords, their stored hyphens written "-". A course bank's lines end at LF, CR LF or a CR alone, as a
/// lesson's; the dictionary's at LF or CR LF, as its lookups read it. nullopt when there is no readable file:
/// the caller keeps the bank it had.
std::optional<CourseBank> loadCourseBank(const QString& path, const QString& appFolder);

/// The lines of the file at path as read (headwords still coded), behind an empty slot 0; nullopt when the
/// file cannot be read.
std::optional<platform::HeldLines> loadDictLines(const QString& path);

/// The three parts of an entry.
struct EntryParts {
    QString headword;
    QString explanation; // senses on their own lines (CR LF)
    QString phonetic;
};

/// Splits line into parts: headword before the first "2]", explanation up to the first "3[" with at most
/// 60 of its "]]" turned into CR LF, phonetic after "3[". Returns false and leaves parts as they were when
/// the line is empty or lacks either marker. An entry whose "3[" comes before its "2]" gets an empty
/// explanation.
bool splitEntry(QStringView line, EntryParts& parts);

/// Appends an entry's explanation as splitEntry() gives it: at most 60 of its "]]" turned into CR LF.
void appendExplanation(QStringView explanation, QString& out);

} // namespace wordlists
