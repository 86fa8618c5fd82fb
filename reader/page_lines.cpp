#include "reader/page_lines.h"

#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "reader/document_kind.h"
#include "reader/document_text_maker.h"
#include "reader/library_file.h"
#include "reader/line_ends.h"

#include <algorithm>
#include <cstring>
#include <memory>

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

namespace
{

// The lines of a course file are deciphered one by one with their line numbers.
std::optional<DocumentText> courseTextOf(QByteArrayView bytes, qsizetype decodeBlockBytes,
                                         const std::atomic<bool>* stop)
{
    PageLineMaker maker;
    TextJudge judge;
    DocumentText text;
    // Deciphered lines have other lengths than their bytes: this is only a first guess.
    text.reserve(bytes.size() + 1);
    bool isText = true;
    bool judging = true;
    int sinceStopLooked = 0;
    forEachDocumentLine(
        bytes, true,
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

// Where the line that ends at `lineEnd`, a CR or LF of `bytes`, is followed by the next line.
qsizetype afterLineEnd(QByteArrayView bytes, qsizetype lineEnd)
{
    const bool crLf = bytes[lineEnd] == '\r' && lineEnd + 1 < bytes.size() && bytes[lineEnd + 1] == '\n';
    return lineEnd + (crLf ? 2 : 1);
}

// The CR or LF that ends the line before the bytes from `before` on, the CR of a CR LF for both; -1 when
// none does.
qsizetype lastLineEndBefore(QByteArrayView bytes, qsizetype before)
{
    qsizetype at = before - 1;
    while (at >= 0 && bytes[at] != '\n' && bytes[at] != '\r')
        --at;
    if (at > 0 && bytes[at] == '\n' && bytes[at - 1] == '\r')
        --at;
    return at;
}

bool stopped(const std::atomic<bool>* stop)
{
    return stop && stop->load(std::memory_order_relaxed);
}

// How much of a plain lesson is read, and then made into its text, at a time: small enough to stay in the
// processor's cache between the two.
constexpr qsizetype readPieceBytes = 256 * 1024;

} // namespace

std::optional<DocumentText> documentTextOf(QByteArrayView bytes, bool courseFile, qsizetype decodeBlockBytes,
                                           const std::atomic<bool>* stop)
{
    if (courseFile)
        return courseTextOf(bytes, decodeBlockBytes, stop);
    // Given in pieces as a file is read, so that every piece boundary is one a read can make.
    decodeBlockBytes = std::max<qsizetype>(decodeBlockBytes, 1);
    DocumentTextMaker maker(bytes.size());
    qsizetype at = 0;
    do {
        const QByteArrayView piece = bytes.sliced(at, std::min(decodeBlockBytes, bytes.size() - at));
        at += piece.size();
        if (!maker.feed(piece, at == bytes.size()) || stopped(stop))
            return std::nullopt;
    } while (at < bytes.size());
    return maker.finish();
}

namespace
{
// Enough for a block of a lesson's ordinary lines.
constexpr qint64 endReadBytes = 64 * 1024;
} // namespace

std::optional<DocumentEnd> readDocumentEnd(const platform::RegularFile& file, qint64 headBytes,
                                           const DocumentText& head)
{
    const qint64 from = std::max(headBytes, file.size() - endReadBytes);
    if (from >= file.size() || headBytes <= 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(file.size() - from), Qt::Uninitialized);
    for (qsizetype filled = 0; filled < bytes.size();) {
        const qint64 got = file.readAt(from + filled, bytes.data() + filled, bytes.size() - filled);
        if (got <= 0)
            return std::nullopt;
        filled += qsizetype(got);
    }
    // The lines that end the file, without the one the read cut into, and no more than a block of them.
    const char* const begin = bytes.constData();
    qsizetype start = 0;
    if (from > headBytes) {
        const char* const cutLineEnd = firstLineEnd(begin, begin + bytes.size());
        if (cutLineEnd == begin + bytes.size())
            return std::nullopt;
        start = afterLineEnd(bytes, cutLineEnd - begin);
        if (start == bytes.size())
            return std::nullopt;
    }
    // Each step goes back over a line end and the line before it.
    qsizetype lineStart = bytes.size();
    qsizetype lineEnd = lastLineEndBefore(bytes, bytes.size());
    if (lineEnd < 0 || afterLineEnd(bytes, lineEnd) < bytes.size())
        lineEnd = bytes.size(); // the last line has no line end
    for (int lines = 0; lines < DocumentText::linesPerBlock && lineStart > start; ++lines) {
        const qsizetype before = lineEnd > 0 ? lastLineEndBefore(bytes, lineEnd) : -1;
        lineStart = std::max(before < 0 ? 0 : afterLineEnd(bytes, before), start);
        lineEnd = before;
    }
    start = lineStart;
    std::optional<DocumentText> text = documentTextOf(QByteArrayView(bytes).sliced(start), false);
    if (!text)
        return std::nullopt;
    qsizetype headShown = 0;
    for (const DocumentText::Block& block : head.blocks())
        headShown += block.shown;
    const double restPerHeadByte = double(from + start - headBytes) / double(headBytes);
    return DocumentEnd{PageBlocks(std::make_shared<const DocumentText>(std::move(*text))),
                       qsizetype(double(head.lineCount()) * restPerHeadByte),
                       qsizetype(double(headShown) * restPerHeadByte)};
}

qsizetype firstLinesEnd(QByteArrayView bytes, qsizetype lines, bool loneCrEndsLine)
{
    // Trail bytes of code page 936 are never CR or LF, so every one ends a line.
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* at = begin;
    for (; lines > 0; --lines) {
        const char* const stop = loneCrEndsLine
                                     ? firstLineEnd(at, end)
                                     : static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
        // A CR that ends the bytes may be the first of a CR LF.
        if (!stop || stop == end || (*stop == '\r' && stop + 1 == end))
            return -1;
        at = begin + afterLineEnd(bytes, stop - begin);
    }
    return at - begin;
}

DocumentHead documentHeadOf(QByteArrayView start, bool wholeFile, bool courseFile, qsizetype lines)
{
    qsizetype end = firstLinesEnd(start, lines, !courseFile);
    if (end < 0 && wholeFile)
        end = start.size();
    // A course file's line cannot be deciphered in part: its head is the lines it holds whole.
    if (end < 0 && courseFile)
        end = start.lastIndexOf('\n') + 1;
    if (end >= 0)
        return {documentTextOf(start.first(end), courseFile), end};
    DocumentTextMaker maker(start.size());
    if (!maker.feed(start, false))
        return {std::nullopt, start.size()};
    return {maker.finishCut(), start.size()};
}

QString pageContentOf(QByteArrayView bytes, bool courseFile, qsizetype decodeBlockBytes)
{
    const std::optional<DocumentText> text = documentTextOf(bytes, courseFile, decodeBlockBytes);
    return text ? text->pageContent() : notTextPageContent();
}

std::optional<PageBlocks> readDocumentBlocks(const platform::RegularFile& file, bool courseFile,
                                             const std::atomic<bool>* stop)
{
    std::optional<DocumentText> text;
    if (courseFile) {
        const platform::FileBytes bytes = file.readAll();
        if (!bytes)
            return std::nullopt;
        // A slow read may outlast the window: nothing more is made once the text is no longer wanted.
        if (stopped(stop))
            return PageBlocks();
        text = courseTextOf(bytes.bytes, platform::kLineDecodeBlock, stop);
    } else {
        // Each piece is made into text as soon as it is read, while it is still in the cache.
        if (!file)
            return std::nullopt;
        file.adviseWholeRead();
        DocumentTextMaker maker(qsizetype(file.size()));
        const auto piece = std::make_unique<char[]>(size_t(readPieceBytes));
        qint64 offset = 0;
        for (bool last = false; !last;) {
            const qint64 got = file.readAt(offset, piece.get(), readPieceBytes);
            if (got < 0)
                return std::nullopt;
            offset += got;
            // A file that grew past the ceiling since it was opened is refused, as a read whole is.
            if (offset > file.maxBytes())
                return std::nullopt;
            last = got == 0;
            if (!maker.feed(QByteArrayView(piece.get(), qsizetype(got)), last) || stopped(stop))
                return PageBlocks();
        }
        text = maker.finish();
    }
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
