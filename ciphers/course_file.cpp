/*
 * Turns a course file's plain lines into its enciphered lines and back, keying line n with
 * courseLineKey(n). encipherCourse enciphers each line, deciphers it again with the same key,
 * records any line number whose text does not come back, then adds the closing empty line.
 * decipherCourse replaces each line it can decipher.
 */
#include "ciphers/course_file.h"

#include "ciphers/course_line_cipher.h"
#include "platform/number_text.h"

namespace ciphers
{

QString courseLineKey(int lineNumber)
{
    return platform::paddedNumberText(lineNumber);
}

EncipheredCourse encipherCourse(const QStringList& plainLines)
{
    EncipheredCourse course;
    course.fileLines.reserve(plainLines.size() + 1);
    for (qsizetype i = 0; i < plainLines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const QString key = courseLineKey(lineNumber);
        const QString enciphered = encryptLine(plainLines[i], key);
        // A line that deciphers to nullopt also counts, since nullopt compares unequal to any
        // string.
        if (decryptLine(enciphered, key) != plainLines[i])
            course.unrecoverableLines.append(lineNumber);
        course.fileLines.append(enciphered);
    }
    course.fileLines.append(QString());
    return course;
}

QStringList decipherCourse(QStringList courseLines)
{
    for (qsizetype i = 0; i < courseLines.size(); ++i) {
        // Index i holds line i + 1. The closing empty line is deciphered too and stays empty.
        if (std::optional<QString> plain = decryptLine(courseLines[i], courseLineKey(int(i + 1))))
            courseLines[i] = *plain;
    }
    return courseLines;
}

} // namespace ciphers
