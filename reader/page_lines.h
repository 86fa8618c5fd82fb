#pragma once
// A document's lines read from its bytes and made into the text a reader page holds and shows: each
// file line a page line, as PageLineMaker strips it.

#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "platform/regular_file.h"
#include "reader/document_text.h"
#include "reader/page_blocks.h"
#include "reader/page_line_maker.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>

namespace reader
{

/// True when `path` names an enciphered course file (".crd", any letter case).
bool isCourseFile(const QString& path);

/// Calls `visit` with each line of a document's code page 936 bytes, in file order: a plain document's
/// lines end at LF, CR LF or a CR alone; a course file's at LF or CR LF, deciphered with their line
/// numbers (a damaged line stays as read). Stops early when `visit` returns false. No list of the lines
/// is kept; a line is valid only during its call.
template <typename Visit>
void forEachDocumentLine(QByteArrayView bytes, bool courseFile, Visit&& visit,
                         qsizetype decodeBlockBytes = platform::kLineDecodeBlock)
{
    if (!courseFile) {
        platform::forEachCp936TextLine(bytes, visit, decodeBlockBytes);
        return;
    }
    int lineNumber = 0;
    platform::forEachCp936Line(
        bytes,
        [&](QStringView line) {
            const std::optional<QString> plain =
                ciphers::decryptLine(line, ciphers::courseLineKey(++lineNumber));
            return plain ? visit(*plain) : visit(line);
        },
        decodeBlockBytes);
}

/// forEachDocumentLine() over the opened document, read whole once. False, with no line visited, when it
/// cannot be read or has grown past its ceiling.
bool forEachDocumentLine(const platform::RegularFile& document, bool courseFile,
                         const std::function<bool(QStringView)>& visit);

/// The held text of a document's bytes; nullopt when the document does not read as text, or when
/// `stop` is set while it is made. Built in one pass straight into the one text.
std::optional<DocumentText> documentTextOf(QByteArrayView bytes, bool courseFile,
                                           qsizetype decodeBlockBytes = platform::kLineDecodeBlock,
                                           const std::atomic<bool>* stop = nullptr);

/// What the thread that reads a long lesson makes of its opened file: its held text, cut into the page's
/// blocks (a plain file's made a piece at a time as it is read, a course file's once it is read whole);
/// blocks without a text when it does not read as text (or `stop` was set meanwhile), nullopt when the
/// file cannot be read or has grown past the reader's ceiling.
std::optional<PageBlocks> readDocumentBlocks(const platform::RegularFile& file, bool courseFile,
                                             const std::atomic<bool>* stop = nullptr);

/// The last lines of a plain document whose first `headBytes` bytes, made into `head`, a page shows
/// before the rest is read: as many of the lines that end the file as one block holds, read from the
/// file's last bytes, with a guess of the lines between made from the head. nullopt when the file's
/// last line alone is longer than is read for them, or they do not read as text.
std::optional<DocumentEnd> readDocumentEnd(const platform::RegularFile& file, qint64 headBytes,
                                           const DocumentText& head);

/// Where the first `lines` lines of a document's bytes end, their line ends included; -1 when the
/// bytes hold fewer line ends. A CR alone ends a line when `loneCrEndsLine`, as it does in a plain
/// document; a CR that ends the bytes ends no line, since an LF may follow it.
qsizetype firstLinesEnd(QByteArrayView bytes, qsizetype lines, bool loneCrEndsLine = true);

/// The first page of a document: its held text, nullopt when it does not read as text, and how many of
/// the document's first bytes it was made from.
struct DocumentHead {
    std::optional<DocumentText> text;
    qsizetype bytes = 0;
};

/// The first page of a document whose first bytes are `start`, all of it when `wholeFile`: its first
/// `lines` lines, or every line `start` holds when they are fewer. A plain document's line that `start`
/// ends in is cut there, before a character or a CR LF it holds only in part, so that a lesson of long
/// lines shows its first screen from its first bytes; a course file's first page is the lines `start`
/// holds whole.
DocumentHead documentHeadOf(QByteArrayView start, bool wholeFile, bool courseFile, qsizetype lines);

/// The page content of a document's bytes: a blank, then its page lines joined by blanks; or
/// notTextPageContent() when the document does not read as text.
QString pageContentOf(QByteArrayView bytes, bool courseFile,
                      qsizetype decodeBlockBytes = platform::kLineDecodeBlock);

/// pageContentOf() the document at `path`; nullopt when the file cannot be read, is no regular file
/// or is longer than the reader takes.
std::optional<QString> readPageContent(const QString& path);

/// True when the last four characters of `address` name a document type the reader shows (".txt",
/// ".htm", ".html", ".rtf", ".qqr", ".crd" in the letter cases the library uses).
bool namesDocument(const QString& address);

} // namespace reader
