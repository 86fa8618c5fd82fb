#pragma once
// The authoring tool's work on text files, apart from its window: cutting a marked section out of a raw
// text and tagging its section heads, rewriting quoted sentence lists into numbered lines, and turning a
// plain text file into a course file (.crd) that is checked line by line before and after it is written.

#include <QString>
#include <QStringList>
#include <optional>

namespace ciphers
{

/// The section from the first startMarker (included) to the first endMarker (excluded); the whole text
/// when a marker is missing or the end comes before the start; empty when both markers are the same.
QString cutSection(const QString& text, const QString& startMarker, const QString& endMarker);
/// cutSection, then every run of exactly 14 blanks removed (left to right), then "<p>" put before every
/// "【译文】", "【读解】", "【注释】" and "【原文】".
QString simplifyText(const QString& text, const QString& startMarker, const QString& endMarker);
/// The file's lines joined with CR LF, ending with CR LF, as the section cut reads a file.
QString joinFileLines(const QStringList& lines);
/// The lines that hold a comma directly followed by a double quote, numbered " 1. ", " 2. " ... and
/// followed by what came after that pair, with "\",\"" turned into " /" and the other quotes removed;
/// then one empty line for every dropped line and one more.
QStringList numberSentenceLines(const QStringList& lines);

/// The course file's name for a text file's name: its part up to and including the first dot, then
/// "crd"; a name without a dot gets ".crd" added.
QString courseFileName(const QString& fileName);

/// Why the text file at path, read as `lines`, cannot be worked (`action`, such as "加密"): which of its
/// lines hold bytes that are no code page 936 text, as a file saved in another encoding does; empty when none
/// does.
QString bytesOutsideCodePage(const QString& path, const QStringList& lines, const QString& action);

/// What became of enciphering one file; message is empty when the course file was written and read
/// back unchanged.
struct CourseFileResult {
    QString message;
    /// The enciphered lines joined with CR LF, ending with CR LF (shown by the window).
    QString enciphered;
    bool ok() const { return message.isEmpty(); }
};

/// Enciphers the plain text file at inputPath with the loaded code list into outputPath (one enciphered
/// line per line, then one empty line), written atomically and then read back and deciphered to check
/// every line. Nothing is written when the code list is missing, the file holds bytes that are no code page
/// 936 text, or a line would not decipher back.
CourseFileResult writeCourseFile(const QString& inputPath, const QString& outputPath);

/// The plain lines of a course file (a damaged line stays as it stands), or nullopt when it cannot be read.
std::optional<QStringList> readCourseFile(const QString& path);

} // namespace ciphers
