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

// The length a plain text's page content can reach: every byte gives at most one character, every
// blank becomes "&nbsp;" and every line adds " &nbsp;", a blank and "<br>". Blanks and line ends are
// single bytes in code page 936, never part of a two-byte character. Taken at once, the content never
// moves while it grows; a course file deciphers to other blanks, so for it this is only a first guess.
qsizetype contentLengthBound(QByteArrayView bytes)
{
    const qsizetype blanks = std::count(bytes.begin(), bytes.end(), ' ');
    const qsizetype lines = std::count(bytes.begin(), bytes.end(), '\n') + 1;
    return bytes.size() + 5 * blanks + 12 * lines;
}

bool isParagraphMark(const QChar* at, const QChar* end)
{
    return end - at >= 3 && QStringView(at, 3).compare(paragraphTag, Qt::CaseInsensitive) == 0;
}

char16_t* write(char16_t* out, QStringView text)
{
    return std::copy(text.utf16(), text.utf16() + text.size(), out);
}

} // namespace

// One pass over the line. A paragraph mark is found before any bracket counts, so it neither opens
// nor ends a tag; it is kept when it falls outside one. Blanks become "&nbsp;" outside tags and vanish
// inside them; the blank appended to the line is kept as it is when the line ends outside a tag.
char16_t* PageLineMaker::writeStripped(QStringView line, char16_t* out)
{
    const QChar* at = line.data();
    const QChar* const end = at + line.size();
    while (at < end) {
        const char16_t c = at->unicode();
        if (c == u'<') {
            if (isParagraphMark(at, end)) {
                if (!m_inTag)
                    out = write(out, paragraphTag);
                at += 3;
                continue;
            }
            m_inTag = true;
        } else if (c == u'>') {
            m_inTag = false;
        } else if (!m_inTag) {
            if (c == u' ')
                out = write(out, nbsp);
            else
                *out++ = c;
        }
        ++at;
    }
    if (!m_inTag)
        *out++ = u' ';
    return out;
}

char16_t* PageLineMaker::writeContentLine(QStringView line, char16_t* out)
{
    out = write(out, u" &nbsp;");
    out = writeStripped(line, out);
    return write(out, u"<br>");
}

QString PageLineMaker::strippedLine(QStringView line)
{
    QString kept(contentRoom(line.size()), Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(kept.data());
    kept.truncate(writeStripped(line, begin) - begin);
    return kept;
}

void PageLineMaker::appendContentLine(QStringView line, QString& content)
{
    const qsizetype used = content.size();
    content.resize(used + contentRoom(line.size()));
    char16_t* const begin = reinterpret_cast<char16_t*>(content.data());
    content.truncate(writeContentLine(line, begin + used) - begin);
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
    // Written straight into the string's room; `used` characters of it hold the content so far.
    QString content(contentLengthBound(bytes), Qt::Uninitialized);
    qsizetype used = 0;
    bool text = true;
    forEachDocumentLine(
        bytes, courseFile,
        [&](QStringView line) {
            // A document that is no text stops being read as soon as that is known.
            if (!judge.decided() && !judge.see(line) && !judge.looksLikeText()) {
                text = false;
                return false;
            }
            const qsizetype room = used + PageLineMaker::contentRoom(line.size());
            if (room > content.size())
                content.resize(std::max(room, content.size() + content.size() / 2));
            char16_t* const begin = reinterpret_cast<char16_t*>(content.data());
            used = maker.writeContentLine(line, begin + used) - begin;
            return true;
        },
        decodeBlockBytes);
    if (!text || !judge.looksLikeText())
        return notTextPageContent();
    content.truncate(used);
    // Tags, two-byte characters and the room each line may need leave part of the string unused.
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
