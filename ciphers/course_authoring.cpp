/*
 * Implements the authoring tool's text work: section cutting and head tagging, numbering of
 * sentence lists, course file names, and the course file write path. writeCourseFile first
 * requires a loaded code list, reads the input as code page 936 and rejects lines holding outside
 * bytes. It then enciphers with encipherCourse and refuses to write when any line would not
 * decipher back. After writing, it reads the file back and deciphers each line against the plain
 * text. Line-based failures become one message listing up to ten 1-based line numbers.
 */
#include "ciphers/course_authoring.h"

#include "ciphers/course_file.h"
#include "ciphers/course_line_cipher.h"
#include "platform/cp936.h"
#include "platform/number_text.h"

#include <QDir>
#include <QFileInfo>

namespace ciphers
{

namespace
{

const QString kLineEnd = QStringLiteral("\r\n");

// At most ten numbers are shown, joined with "、", with "……" added when there are more. Twelve
// numbers give "1、2、…、10……".
QString lineNumberList(const QList<int>& numbers)
{
    QStringList texts;
    for (int number : numbers.mid(0, 10))
        texts.append(QString::number(number));
    return texts.join(QStringLiteral("、")) + (numbers.size() > 10 ? QStringLiteral("……") : QString());
}

} // namespace

QString bytesOutsideCodePage(const QString& path, const QStringList& lines, const QString& action)
{
    QList<int> numbers;
    // Lines are counted from 1, as the messages show them.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (platform::holdsBytesOutsideCp936(lines[i]))
            numbers.append(int(i + 1));
    }
    if (numbers.isEmpty())
        return {};
    return QStringLiteral("无法%1“%2”：第 %3 行含有代码页 936（GBK）以外的字节，文件可能不是 GBK 编码。")
        .arg(action, QDir::toNativeSeparators(path), lineNumberList(numbers));
}

QString cutSection(const QString& text, const QString& startMarker, const QString& endMarker)
{
    // Both markers are searched from the start of the text. With "xAyBz", "A" and "B", the result
    // is "Ay". When the end mark occurs only before the start, the whole text is kept.
    const qsizetype start = text.indexOf(startMarker);
    const qsizetype end = text.indexOf(endMarker);
    if (start < 0 || end < 0 || end < start)
        return text;
    return text.mid(start, end - start);
}

QString simplifyText(const QString& text, const QString& startMarker, const QString& endMarker)
{
    QString section = cutSection(text, startMarker, endMarker);
    // Runs are removed left to right, so 30 blanks lose two runs of 14, leaving 2.
    section.replace(QString(14, u' '), QString());
    for (const QString& head : {QStringLiteral("【译文】"), QStringLiteral("【读解】"),
                                QStringLiteral("【注释】"), QStringLiteral("【原文】")})
        section.replace(head, QStringLiteral("<p>") + head);
    return section;
}

QString joinFileLines(const QStringList& lines)
{
    return lines.join(kLineEnd) + kLineEnd;
}

QStringList numberSentenceLines(const QStringList& lines)
{
    const QString pair = QStringLiteral(",\"");
    QStringList slotTexts;
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(pair);
        if (at < 0)
            continue;
        // For the line x,"a","b", the part after the pair is a","b". Turning "," into " /" gives a
        // /b", and removing the quotes leaves "a /b" after the number and ". ".
        QString slot = platform::paddedNumberText(slotTexts.size() + 1) + QStringLiteral(". ") +
                       line.mid(at + pair.size());
        slot.replace(QStringLiteral("\",\""), QStringLiteral(" /"));
        slot.remove(u'"');
        slotTexts.append(slot);
    }
    // The result always has lines.size() + 1 entries. For 5 lines of which 3 match, there are 3
    // numbered lines and 3 empty ones.
    while (slotTexts.size() < lines.size() + 1)
        slotTexts.append(QString());
    return slotTexts;
}

QString courseFileName(const QString& fileName)
{
    // Only the first dot counts, so "a.b.txt" becomes "a.crd".
    const qsizetype dot = fileName.indexOf(u'.');
    return dot < 0 ? fileName + QStringLiteral(".crd") : fileName.left(dot + 1) + QStringLiteral("crd");
}

CourseFileResult writeCourseFile(const QString& inputPath, const QString& outputPath)
{
    CourseFileResult result;
    if (codeList().isEmpty()) {
        result.message = QStringLiteral("缺少编码表“有字ASC码.txt”，无法加密。");
        return result;
    }
    const std::optional<QStringList> plain = platform::readCp936Lines(inputPath);
    if (!plain) {
        result.message = QStringLiteral("无法读取文件：") + QDir::toNativeSeparators(inputPath);
        return result;
    }
    result.message = bytesOutsideCodePage(inputPath, *plain, QStringLiteral("加密"));
    if (!result.ok())
        return result;
    const EncipheredCourse course = encipherCourse(*plain);
    // The last of fileLines is left out of the shown text. The file itself is written with all of
    // them.
    result.enciphered = joinFileLines(course.fileLines.mid(0, course.fileLines.size() - 1));
    // Enciphered is already filled, but nothing is written when any line would not decipher back.
    if (!course.unrecoverableLines.isEmpty()) {
        result.message = QStringLiteral("以下各行加密后不能还原，未写入：第 ") +
                         lineNumberList(course.unrecoverableLines) + QStringLiteral(" 行");
        return result;
    }
    platform::Cp936WriteError error;
    if (!platform::writeCp936Lines(outputPath, course.fileLines, &error)) {
        result.message = platform::cp936WriteFailureText(QDir::toNativeSeparators(outputPath), error);
        return result;
    }
    // Read back what is on the disk: a course file that does not decipher to its text is reported.
    const std::optional<QStringList> written = platform::readCp936Lines(outputPath);
    QList<int> mismatches;
    // Each plain line is checked with the key of its 1-based number. An unreadable or short file
    // marks every line it lacks as a mismatch.
    for (qsizetype i = 0; i < plain->size(); ++i) {
        const int lineNumber = int(i + 1);
        if (!written || i >= written->size() ||
            decryptLine(written->at(i), courseLineKey(lineNumber)) != plain->at(i))
            mismatches.append(lineNumber);
    }
    if (!mismatches.isEmpty())
        result.message = QStringLiteral("写入的课程文件校验不符：第 ") + lineNumberList(mismatches) +
                         QStringLiteral(" 行");
    return result;
}

std::optional<QStringList> readCourseFile(const QString& path)
{
    std::optional<QStringList> lines = platform::readCp936Lines(path);
    if (!lines)
        return std::nullopt;
    // Deciphering keeps a damaged line as it stands instead of failing the whole file.
    return decipherCourse(*std::move(lines));
}

} // namespace ciphers
