#pragma once
// How a document's lines become reader page lines: blanks kept as "&nbsp;", paragraph marks "<p>" (any
// letter case) kept, every other tag stripped, each file line ended by a page line break. The in-tag
// state carries over from line to line, so a tag left open hides the following lines up to its ">".

#include <QString>
#include <QStringList>
#include <optional>

namespace reader
{

/// Turns the lines of one document into page lines, one call per line, in file order.
class PageLineMaker
{
  public:
    /// The line's text with blanks as "&nbsp;", "<p>" kept, other markup stripped and one blank
    /// appended (the page line without its leading "&nbsp;" and its "<br>").
    QString strippedLine(const QString& line);

    /// "&nbsp;" + strippedLine(line) + "<br>".
    QString pageLine(const QString& line);

  private:
    bool m_inTag = false;
};

/// True when `path` names an enciphered course file (".crd", any letter case).
bool isCourseFile(const QString& path);

/// The lines of the document at `path` in code page 936; the lines of a course file deciphered with
/// their line numbers (a damaged line stays as read). nullopt when the file cannot be read, is no
/// regular file or is longer than the reader takes.
std::optional<QStringList> readDocumentLines(const QString& path);

/// The page content of a document's lines: a blank, then the page lines joined by blanks.
QString pageContent(const QStringList& lines);

/// True when the last four characters of `address` name a document type the reader shows (".txt",
/// ".htm", ".html", ".rtf", ".qqr", ".crd" in the letter cases the library uses).
bool namesDocument(const QString& address);

} // namespace reader
