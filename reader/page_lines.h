#pragma once
// How a document's lines become reader page lines: blanks kept as "&nbsp;", paragraph marks "<p>" (any
// letter case) kept, every other tag stripped, each file line ended by a page line break. The in-tag
// state carries over from line to line, so a tag left open hides the following lines up to its ">".

#include "platform/cp936.h"
#include "reader/document_text.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <atomic>
#include <functional>
#include <optional>

namespace reader
{

/// Turns the lines of one document into page lines, one call per line, in file order.
class PageLineMaker
{
  public:
    /// Writes the line's text at `out`, which has room for line.size() characters, with blanks and
    /// "<p>" kept and other markup stripped; returns the end of what it wrote. The page shows each blank
    /// kept as "&nbsp;".
    char16_t* writeStripped(QStringView line, char16_t* out);

    /// Whether the line written last ended outside a tag; its page line then takes a closing blank.
    bool endsOutsideTag() const { return !m_inTag; }

    /// The line as its page line shows it, without the page line's leading "&nbsp;" and its "<br>":
    /// the stripped text with "&nbsp;" for blanks and the closing blank.
    QString strippedLine(QStringView line);

  private:
    bool m_inTag = false;
};

/// Appends the page form of a line stripped by PageLineMaker: "&nbsp;" for every blank, then the
/// closing blank when the line ended outside a tag.
void appendPageLineBody(QStringView stripped, bool endsOutsideTag, QString& page);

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

/// The held text of a document's bytes; nullopt when the document does not read as text, or when
/// `stop` is set while it is made. Built in one pass straight into the one text.
std::optional<DocumentText> documentTextOf(QByteArrayView bytes, bool courseFile,
                                           qsizetype decodeBlockBytes = platform::kLineDecodeBlock,
                                           const std::atomic<bool>* stop = nullptr);

/// Where the first `lines` lines of a document's bytes end, their line ends included; -1 when the
/// bytes hold fewer line ends.
qsizetype firstLinesEnd(QByteArrayView bytes, qsizetype lines);

/// The page content of a document's bytes: a blank, then its page lines joined by blanks; or
/// notTextPageContent() when the document does not read as text.
QString pageContentOf(QByteArrayView bytes, bool courseFile, qsizetype decodeBlockBytes = platform::kLineDecodeBlock);

/// pageContentOf() the document at `path`; nullopt when the file cannot be read, is no regular file
/// or is longer than the reader takes.
std::optional<QString> readPageContent(const QString& path);

/// True when the last four characters of `address` name a document type the reader shows (".txt",
/// ".htm", ".html", ".rtf", ".qqr", ".crd" in the letter cases the library uses).
bool namesDocument(const QString& address);

} // namespace reader
