/*
 * Normalises word requests and maps a plain word to its recording's path. A lookup first checks
 * the exact expected file, then falls back to a case-insensitive map built from one recursive scan
 * of the folder. Any path found is returned only if its canonical form lies under the folder's
 * canonical form.
 */
#include "speech/recorded_word.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace speech
{

QString dropBlankApostrophes(const QString& request)
{
    QString result = request;
    if (result.contains(u' '))
        result.replace(QStringLiteral(" '"), QString());
    return result;
}

QString trimBlanks(const QString& request)
{
    qsizetype first = 0;
    qsizetype last = request.size();
    // Only the character ' ' counts as a blank: for "  a b " first stops at 2 and last at 5,
    // giving "a b".
    while (first < last && request[first] == u' ')
        ++first;
    while (last > first && request[last - 1] == u' ')
        --last;
    return request.mid(first, last - first);
}

bool hasAsciiLetter(const QString& text)
{
    for (const QChar c : text) {
        const QChar lower = c.toLower();
        if (lower >= u'a' && lower <= u'z')
            return true;
    }
    return false;
}

bool isPlainWord(const QString& word)
{
    if (word.isEmpty() || word.front() == u' ' || word.back() == u' ')
        return false;
    for (const QChar c : word) {
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!letter && c != u'\'' && c != u'-' && c != u' ')
            return false;
    }
    return true;
}

RecordingLibrary::RecordingLibrary(QString trueVFolder) : m_folder(QDir::cleanPath(std::move(trueVFolder))) {}

QString RecordingLibrary::expectedPath(const QString& word) const
{
    if (!isPlainWord(word))
        return {};
    // For "Apple" and the folder "/p/trueV" this gives "/p/trueV/a/Apple.mp3".
    return m_folder + u'/' + word.front().toLower() + u'/' + word + QStringLiteral(".mp3");
}

QString RecordingLibrary::find(const QString& word)
{
    const QString exact = expectedPath(word);
    if (exact.isEmpty())
        return {};
    QString found;
    if (QFileInfo(exact).isFile()) {
        found = exact;
    } else {
        scanOnce();
        // The key is the path below the folder in lower case, such as "a/apple.mp3", which matches
        // how scanOnce stores relative names.
        found = m_byLowerName.value(exact.mid(m_folder.size() + 1).toLower());
    }
    return !found.isEmpty() && liesInsideFolder(found) ? found : QString();
}

void RecordingLibrary::scanOnce()
{
    if (m_scanned)
        return;
    m_scanned = true;
    const QDir folder(m_folder);
    QDirIterator files(m_folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = folder.relativeFilePath(path).toLower();
        // The first match wins, so two files differing only in case resolve the same way every time.
        if (!m_byLowerName.contains(relative))
            m_byLowerName.insert(relative, path);
    }
}

bool RecordingLibrary::liesInsideFolder(const QString& path) const
{
    // canonicalFilePath is empty for a missing path, so a missing folder matches nothing. The
    // added '/' keeps a sibling such as "trueV2" from passing for "trueV".
    const QString folder = QFileInfo(m_folder).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    return !folder.isEmpty() && file.startsWith(folder + u'/');
}

} // namespace speech
