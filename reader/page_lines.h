#pragma once
// How a document's lines become reader page lines: blanks kept as "&nbsp;", paragraph marks "<p>" (any
// letter case) kept, every other tag stripped, each file line ended by a page line break. The in-tag
// state carries over from line to line, so a tag left open hides the following lines up to its ">".

#include "platform/cp936.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace reader
{

/// Turns the lines of one document into page lines, one call per line, in file order.
class PageLineMaker
{
  public:
    /// The line's text with blanks as "&nbsp;", "<p>" kept, other markup stripped and one blank
    /// appended (the page line without its leading "&nbsp;" and its "<br>").
    QString strippedLine(QStringView line);

    /// Appends the line to a page content: a blank, "&nbsp;", the stripped line and "<br>".
    void appendContentLine(QStringView line, QString& content);

    /// The most characters a line of `lineLength` characters adds to a page content.
    static constexpr qsizetype contentRoom(qsizetype lineLength) { return 6 * lineLength + 12; }

    /// Writes what appendContentLine() appends at `out`, which has room for contentRoom(line.size())
    /// characters; returns the end of what it wrote.
    char16_t* writeContentLine(QStringView line, char16_t* out);

  private:
    char16_t* writeStripped(QStringView line, char16_t* out);

    bool m_inTag = false;
};

/// True when `path` names an enciphered course file (".crd", any letter case).
bool isCourseFile(const QString& path);

/// Calls `visit` with each line of a document's code page 936 bytes, in file order; the lines of a
/// course file deciphered with their line numbers (a damaged line stays as read). Stops early when
/// `visit` returns false. No list of the lines is kept; a line is valid only during its call.
void forEachDocumentLine(QByteArrayView bytes, bool courseFile, const std::function<bool(QStringView)>& visit,
                         qsizetype decodeBlockBytes = platform::kLineDecodeBlock);

/// forEachDocumentLine() over the document at `path`, read once. False, with no line visited, when the
/// file cannot be read, is no regular file or is longer than the reader takes.
bool forEachDocumentLine(const QString& path, const std::function<bool(QStringView)>& visit);

/// The page content of a document's bytes: a blank, then its page lines joined by blanks; or
/// notTextPageContent() when the document does not read as text. Built in one pass straight into the
/// one content string.
QString pageContentOf(QByteArrayView bytes, bool courseFile, qsizetype decodeBlockBytes = platform::kLineDecodeBlock);

/// pageContentOf() the document at `path`; nullopt when the file cannot be read, is no regular file
/// or is longer than the reader takes.
std::optional<QString> readPageContent(const QString& path);

/// True when the last four characters of `address` name a document type the reader shows (".txt",
/// ".htm", ".html", ".rtf", ".qqr", ".crd" in the letter cases the library uses).
bool namesDocument(const QString& address);

} // namespace reader
