#include "reader/page_lines.h"

#include "ciphers/course_file.h"
#include "ciphers/hun_jiajie_mi.h"
#include "platform/cp936.h"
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

} // namespace

// One pass over the line. A paragraph mark is found before any bracket counts, so it neither opens
// nor ends a tag; it is kept when it falls outside one. Blanks, the one appended to the line
// included, become "&nbsp;" outside tags and vanish inside them.
QString PageLineMaker::strippedLine(const QString& line)
{
    QString kept;
    kept.reserve(line.size() + line.size() / 2 + 8);
    const qsizetype length = line.size();
    for (qsizetype at = 0; at < length; ++at) {
        const QChar c = line[at];
        if (c == u'<' && QStringView(line).mid(at, 3).compare(paragraphTag, Qt::CaseInsensitive) == 0) {
            if (!m_inTag)
                kept += paragraphTag;
            at += 2;
        } else if (c == u'<') {
            m_inTag = true;
        } else if (c == u'>') {
            m_inTag = false;
        } else if (!m_inTag) {
            if (c == u' ')
                kept += nbsp;
            else
                kept += c;
        }
    }
    if (!m_inTag)
        kept += u' ';
    return kept;
}

QString PageLineMaker::pageLine(const QString& line)
{
    return nbsp + strippedLine(line) + QStringLiteral("<br>");
}

bool isCourseFile(const QString& path)
{
    return path.right(3).compare(QStringLiteral("crd"), Qt::CaseInsensitive) == 0;
}

std::optional<QStringList> readDocumentLines(const QString& path)
{
    std::optional<QStringList> lines = platform::readCp936Lines(path, kDocumentSizeCeiling);
    if (!lines || !isCourseFile(path))
        return lines;
    return hunJiajieMi::decipherCourse(*std::move(lines));
}

QString pageContent(const QStringList& lines)
{
    PageLineMaker maker;
    QString content;
    for (const QString& line : lines) {
        content += u' ';
        content += maker.pageLine(line);
    }
    return content;
}

bool namesDocument(const QString& address)
{
    const QString type = address.right(4);
    return !type.isEmpty() && documentTypes.contains(type, Qt::CaseInsensitive);
}

} // namespace reader
