#include "reader/page_lines.h"

#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "reader/document_kind.h"
#include "reader/library_file.h"

#include <algorithm>

namespace reader
{

namespace
{

// The document types are tested by the address's last four characters anywhere in this list, so
// ".html" matches by "html" and a name ending in "html" without a dot matches too.
const QString documentTypes =
    QStringLiteral(".htm.HTM.html.HTML.txt.TXT.Txt.rtf.RTF.qqr.QQR.Qqr.crd.CRD.Crd");

} // namespace

bool isCourseFile(const QString& path)
{
    return path.right(3).compare(QStringLiteral("crd"), Qt::CaseInsensitive) == 0;
}

bool forEachDocumentLine(const platform::RegularFile& document, bool courseFile,
                         const std::function<bool(QStringView)>& visit)
{
    const platform::FileBytes file = document.readAll();
    if (!file)
        return false;
    forEachDocumentLine(file.bytes, courseFile, visit);
    return true;
}

std::optional<DocumentText> documentTextOf(QByteArrayView bytes, bool courseFile, qsizetype decodeBlockBytes,
                                           const std::atomic<bool>* stop)
{
    PageLineMaker maker;
    TextJudge judge;
    DocumentText text;
    // Every byte gives at most one character and every line end one line feed; a course file
    // deciphers to other lengths, so for it this is only a first guess.
    text.reserve(bytes.size() + 1);
    bool isText = true;
    bool judging = true;
    int sinceStopLooked = 0;
    forEachDocumentLine(
        bytes, courseFile,
        [&](QStringView line) {
            // A document that is no text stops being read as soon as that is known.
            // An empty line shows the judge nothing.
            if (judging && !line.isEmpty()) {
                judging = judge.see(line);
                if (!judging && !judge.looksLikeText()) {
                    isText = false;
                    return false;
                }
            }
            // Looked at now and then: a cancelled load ends within a few thousand lines.
            if (stop && ++sinceStopLooked == 4096) {
                sinceStopLooked = 0;
                if (stop->load(std::memory_order_relaxed)) {
                    isText = false;
                    return false;
                }
            }
            text.appendLine(line, maker);
            return true;
        },
        decodeBlockBytes);
    if (!isText || !judge.looksLikeText())
        return std::nullopt;
    // Tags and two-byte characters leave part of the room unused.
    text.finish();
    return text;
}

qsizetype firstLinesEnd(QByteArrayView bytes, qsizetype lines)
{
    // Trail bytes of code page 936 are never a line feed, so every line feed ends a line.
    qsizetype end = 0;
    for (; lines > 0; --lines) {
        const qsizetype lineFeed = bytes.indexOf('\n', end);
        if (lineFeed < 0)
            return -1;
        end = lineFeed + 1;
    }
    return end;
}

QString pageContentOf(QByteArrayView bytes, bool courseFile, qsizetype decodeBlockBytes)
{
    const std::optional<DocumentText> text = documentTextOf(bytes, courseFile, decodeBlockBytes);
    return text ? text->pageContent() : notTextPageContent();
}

std::optional<PageBlocks> readDocumentBlocks(const platform::RegularFile& file, bool courseFile,
                                             const std::atomic<bool>* stop)
{
    const platform::FileBytes bytes = file.readAll();
    if (!bytes)
        return std::nullopt;
    // A slow read may outlast the window: nothing more is made once the text is no longer wanted.
    if (stop && *stop)
        return PageBlocks();
    std::optional<DocumentText> text =
        documentTextOf(bytes.bytes, courseFile, platform::kLineDecodeBlock, stop);
    if (!text)
        return PageBlocks();
    return PageBlocks(std::make_shared<const DocumentText>(std::move(*text)));
}

std::optional<QString> readPageContent(const QString& path)
{
    const platform::FileBytes file = platform::readRegularFile(path, kDocumentSizeCeiling);
    if (!file)
        return std::nullopt;
    return pageContentOf(file.bytes, isCourseFile(path));
}

bool namesDocument(const QString& address)
{
    const QString type = address.right(4);
    return !type.isEmpty() && documentTypes.contains(type, Qt::CaseInsensitive);
}

} // namespace reader
