#include "reader/page_lines.h"

#include "ciphers/course_file.h"
#include "ciphers/hun_jiajie_mi.h"
#include "platform/regular_file.h"
#include "reader/document_kind.h"
#include "reader/library_file.h"

#include <algorithm>

namespace reader
{

namespace
{

constexpr QStringView nbsp = u"&nbsp;";
constexpr QStringView paragraphTag = u"<p>";

// The document types are tested by the address's last four characters anywhere in this list, so
// ".html" matches by "html" and a name ending in "html" without a dot matches too.
const QString documentTypes =
    QStringLiteral(".htm.HTM.html.HTML.txt.TXT.Txt.rtf.RTF.qqr.QQR.Qqr.crd.CRD.Crd");

bool isParagraphMark(const QChar* at, const QChar* end)
{
    return end - at >= 3 && QStringView(at, 3).compare(paragraphTag, Qt::CaseInsensitive) == 0;
}

} // namespace

// One pass over the line. A paragraph mark is found before any bracket counts, so it neither opens
// nor ends a tag; it is kept when it falls outside one. Blanks are kept outside tags and vanish inside
// them.
char16_t* PageLineMaker::writeStripped(QStringView line, char16_t* out)
{
    const QChar* at = line.data();
    const QChar* const end = at + line.size();
    while (at < end) {
        const char16_t c = at->unicode();
        if (c == u'<') {
            if (isParagraphMark(at, end)) {
                if (!m_inTag)
                    out = std::copy(paragraphTag.utf16(), paragraphTag.utf16() + paragraphTag.size(), out);
                at += 3;
                continue;
            }
            m_inTag = true;
        } else if (c == u'>') {
            m_inTag = false;
        } else if (!m_inTag) {
            *out++ = c;
        }
        ++at;
    }
    return out;
}

QString PageLineMaker::strippedLine(QStringView line)
{
    QString kept(line.size(), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(kept.data());
    kept.truncate(writeStripped(line, begin) - begin);
    QString page;
    appendPageLineBody(kept, endsOutsideTag(), page);
    return page;
}

void appendPageLineBody(QStringView stripped, bool endsOutsideTag, QString& page)
{
    qsizetype from = 0;
    for (qsizetype blank; (blank = stripped.indexOf(u' ', from)) >= 0; from = blank + 1) {
        page += stripped.mid(from, blank - from);
        page += nbsp;
    }
    page += stripped.mid(from);
    if (endsOutsideTag)
        page += u' ';
}

bool isCourseFile(const QString& path)
{
    return path.right(3).compare(QStringLiteral("crd"), Qt::CaseInsensitive) == 0;
}

void forEachDocumentLine(QByteArrayView bytes, bool courseFile, const std::function<bool(QStringView)>& visit,
                         qsizetype decodeBlockBytes)
{
    if (!courseFile) {
        platform::forEachCp936Line(bytes, visit, decodeBlockBytes);
        return;
    }
    int lineNumber = 0;
    platform::forEachCp936Line(
        bytes,
        [&](QStringView line) {
            const std::optional<QString> plain = hunJiajieMi::decryptLine(line, hunJiajieMi::courseLineKey(++lineNumber));
            return plain ? visit(*plain) : visit(line);
        },
        decodeBlockBytes);
}

bool forEachDocumentLine(const QString& path, const std::function<bool(QStringView)>& visit)
{
    const platform::FileBytes file = platform::readRegularFile(path, kDocumentSizeCeiling);
    if (!file)
        return false;
    forEachDocumentLine(file.bytes, isCourseFile(path), visit);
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
    forEachDocumentLine(
        bytes, courseFile,
        [&](QStringView line) {
            // A document that is no text stops being read as soon as that is known.
            if ((!judge.decided() && !judge.see(line) && !judge.looksLikeText()) ||
                (stop && stop->load(std::memory_order_relaxed))) {
                isText = false;
                return false;
            }
            text.appendLine(line, maker);
            return true;
        },
        decodeBlockBytes);
    if (!isText || !judge.looksLikeText())
        return std::nullopt;
    // Tags and two-byte characters leave part of the room unused.
    text.squeeze();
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
