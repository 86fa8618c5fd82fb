#pragma once
// Recorded pronunciations: one mp3 file per word under the folder "trueV" of the program folder, in a
// subfolder named after the word's first letter ("trueV/a/Apple.mp3").

#include <QHash>
#include <QString>

namespace speech
{

/// The word speaker's rewrite of a request that holds a blank: every blank directly followed by an
/// apostrophe is deleted ("rock 'n' roll" becomes "rockn' roll").
QString dropBlankApostrophes(const QString& request);

/// The request without outer blanks (tabs and line breaks are kept, as the speaker always has).
QString trimBlanks(const QString& request);

/// Whether any character, put in lower case, is an ASCII letter "a" to "z".
bool hasAsciiLetter(const QString& text);

/// Whether the word can name a recording: ASCII letters, apostrophes, hyphens and inner blanks only.
/// Anything else could lead the path elsewhere, so such words use the synthetic voice.
bool isPlainWord(const QString& word);

/// Finds recordings in one "trueV" folder. File names on disk may differ in case from the request
/// ("apple" finds "Apple.mp3"); the folder is scanned once for that and the scan is kept.
class RecordingLibrary
{
  public:
    explicit RecordingLibrary(QString trueVFolder);

    /// Where the recording would be filed: the folder, the word's first character in lower case, then
    /// the word and ".mp3". Empty for a word that is not plain.
    QString expectedPath(const QString& word) const;

    /// The existing recording for the word, matched exactly or else ignoring case, and only when it
    /// lies inside the folder (links that lead out are ignored). Empty when there is none.
    QString find(const QString& word);

  private:
    void scanOnce();
    bool liesInsideFolder(const QString& path) const;

    QString m_folder;
    bool m_scanned = false;
    // Lower-cased path relative to the folder -> the file's real path.
    QHash<QString, QString> m_byLowerName;
};

} // namespace speech
