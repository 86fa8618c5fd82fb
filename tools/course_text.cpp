/*
 * Turns plain course lines into an enciphered course file, using the code list already loaded. It
 * first checks every line against code page 936 and stops before enciphering if any fails. It then
 * reports each 1-based line that would not decipher back unchanged, and fills lines only when
 * there are no errors.
 */
#include "tools/course_text.h"

#include "ciphers/course_file.h"

namespace tools
{

GeneratedLines courseFileLines(const QStringList& plainLines)
{
    GeneratedLines result;
    for (qsizetype i = 0; i < plainLines.size(); ++i)
        if (const std::optional<QString> problem = cp936Problem(plainLines[i]))
            result.addError(static_cast<int>(i + 1), *problem);
    if (!result.errors.isEmpty())
        return result;

    const ciphers::EncipheredCourse course = ciphers::encipherCourse(plainLines);
    for (int lineNumber : course.unrecoverableLines)
        result.addError(
            lineNumber,
            QStringLiteral("does not decipher back unchanged: \"%1\"").arg(plainLines[lineNumber - 1]));
    if (result.errors.isEmpty())
        result.lines = course.fileLines;
    return result;
}

} // namespace tools
