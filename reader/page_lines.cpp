#include "reader/page_lines.h"

#include "ciphers/course_file.h"
#include "ciphers/hun_jiajie_mi.h"
#include "platform/regular_file.h"
#include "reader/document_kind.h"
#include "reader/library_file.h"

namespace reader
{

namespace
{

const QString nbsp = QStringLiteral("&nbsp;");
const QString paragraphTag = QStringLiteral("<p>");

// The document types are tested by the address's last four characters anywhere in this list, so
// ".html" matches by "html" and a name ending in "html" without a dot matches too.
const QString documentTypes =
    QStringLiteral(".htm.HTM.html.HTML.txt.TXT.Txt.rtf.RTF.qqr.QQR.Qqr.crd.CRD.Crd");

bool isParagraphMark(const QChar* at, const QChar* end)
{
    return end - at >= 3 && QStringView(at, 3).compare(paragraphTag, Qt::CaseInsensitive) == 0;
}

} // namespace

// One pass over the line, copying runs of plain characters whole. A paragraph mark is found before
// any bracket counts, so it neither opens nor ends a tag; it is kept when it falls outside one.
// Blanks become "&nbsp;" outside tags and vanish inside them; the blank appended to the line is kept
// as it is when the line ends outside a tag.
void PageLineMaker::appendStripped(QStringView line, QString& out)
{
    const QChar* at = line.data();
    const QChar* const end = at + line.size();
    while (at < end) {
        if (m_inTag) {
            while (at < end && *at != u'>' && *at != u'<')
                ++at;
            if (at == end)
                break;
            if (*at == u'>') {
                m_inTag = false;
                ++at;
            } else {
                at += isParagraphMark(at, end) ? 3 : 1;
            }
            continue;
        }
        const QChar* const run = at;
        while (at < end && *at != u' ' && *at != u'<' && *at != u'>')
            ++at;
        out.append(run, at - run);
        if (at == end)
            break;
        if (*at == u' ') {
            out += nbsp;
            ++at;
        } else if (*at == u'>') {
            ++at;
        } else if (isParagraphMark(at, end)) {
            out += paragraphTag;
            at += 3;
        } else {
            m_inTag = true;
            ++at;
        }
    }
    if (!m_inTag)
        out += u' ';
}

QString PageLineMaker::strippedLine(QStringView line)
{
    QString kept;
    kept.reserve(line.size() + line.size() / 2 + 8);
    appendStripped(line, kept);
    return kept;
}

void PageLineMaker::appendContentLine(QStringView line, QString& content)
{
    content += u" &nbsp;";
    appendStripped(line, content);
    content += u"<br>";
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

QString pageContentOf(QByteArrayView bytes, bool courseFile, qsizetype decodeBlockBytes)
{
    PageLineMaker maker;
    TextJudge judge;
    QString content;
    bool text = true;
    forEachDocumentLine(
        bytes, courseFile,
        [&](QStringView line) {
            // A document that is no text stops being read as soon as that is known.
            if (!judge.decided() && !judge.see(line) && !judge.looksLikeText()) {
                text = false;
                return false;
            }
            maker.appendContentLine(line, content);
            return true;
        },
        decodeBlockBytes);
    if (!text || !judge.looksLikeText())
        return notTextPageContent();
    // Growing by doubling can leave up to half the string unused; the page is held while it is shown.
    content.squeeze();
    return content;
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
