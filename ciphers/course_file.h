#pragma once
// Writing course files (.crd): the whole-file side of the line cipher, shared by everything that
// writes them so that none can write a line that will not read back.

#include <QList>
#include <QStringList>

namespace ciphers
{

/// The key of 1-based line n as the program writes it: the number with a blank in front (" 12").
QString courseLineKey(int lineNumber);

struct EncipheredCourse {
    /// The lines of the course file: enciphered line n at index n - 1, then the one empty line that
    /// ends every course file.
    QStringList fileLines;
    /// 1-based numbers of the plain lines that do not decipher back unchanged; the file must not be
    /// written while this is not empty.
    QList<int> unrecoverableLines;
};

/// Enciphers each plain line with the key of its line number, using the loaded code list, and
/// deciphers every result again to check it.
EncipheredCourse encipherCourse(const QStringList& plainLines);

/// Deciphers each line of a course file with the key of its line number; a damaged line stays as read.
QStringList decipherCourse(QStringList courseLines);

} // namespace ciphers
