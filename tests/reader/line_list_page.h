#pragma once
// The reference the one-pass page loader is held to: the loader as it was before, which read a
// document into a list of lines and then turned the list into a page, with a plain document's lines
// ended by a CR alone too. Kept here only so that tests and the fuzz target can compare the two on the
// same bytes.

#include "ciphers/course_file.h"
#include "platform/cp936.h"
#include "reader/document_kind.h"

#include <QString>
#include <QStringList>
#include <algorithm>

namespace line_list_page
{

// Lines end at LF or CR LF; at a CR alone too when `loneCrEndsLine`.
inline QStringList decodeLines(QByteArrayView bytes, bool loneCrEndsLine)
{
    const QString text = platform::decodeCp936(bytes);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const qsizetype inLine =
            loneCrEndsLine ? QStringView(text).mid(start, end - start).indexOf(u'\r') : -1;
        const qsizetype cr = start + inLine;
        if (inLine >= 0) {
            lines.append(text.mid(start, cr - start));
            start = cr + (cr + 1 == end ? 2 : 1);
            continue;
        }
        QStringView line = QStringView(text).mid(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line.toString());
        start = end + 1;
    }
    return lines;
}

inline QStringList documentLines(QByteArrayView bytes, bool courseFile)
{
    QStringList lines = decodeLines(bytes, !courseFile);
    return courseFile ? ciphers::decipherCourse(std::move(lines)) : lines;
}

class LineMaker
{
  public:
    QString pageLine(const QString& line)
    {
        const QString nbsp = QStringLiteral("&nbsp;");
        const QString paragraphTag = QStringLiteral("<p>");
        QString kept;
        for (qsizetype at = 0; at < line.size(); ++at) {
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
                kept += c == u' ' ? nbsp : QString(c);
            }
        }
        if (!m_inTag)
            kept += u' ';
        return nbsp + kept + QStringLiteral("<br>");
    }

  private:
    bool m_inTag = false;
};

inline QString pageContent(const QStringList& lines)
{
    LineMaker maker;
    QString content;
    for (const QString& line : lines) {
        content += u' ';
        content += maker.pageLine(line);
    }
    return content;
}

inline bool looksLikeText(const QStringList& lines)
{
    constexpr qsizetype charactersLookedAt = 8192;
    const auto isStray = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\f' && u != 0x1A) || u == 0x7F ||
               u == QChar::ReplacementCharacter;
    };
    qsizetype seen = 0;
    qsizetype stray = 0;
    for (const QString& line : lines) {
        for (const QChar c : QStringView(line).left(charactersLookedAt - seen)) {
            if (c.isNull())
                return false;
            stray += isStray(c) ? 1 : 0;
        }
        seen += std::min(line.size(), charactersLookedAt - seen);
        if (seen >= charactersLookedAt)
            break;
    }
    return stray <= std::max<qsizetype>(4, seen * 10 / 1000);
}

/// The page the loader wrote for a document of these bytes.
inline QString page(QByteArrayView bytes, bool courseFile)
{
    const QStringList lines = documentLines(bytes, courseFile);
    return looksLikeText(lines) ? pageContent(lines) : reader::notTextPageContent();
}

} // namespace line_list_page
