/*
 * Cuts text into voice runs in one pass over its characters, with one English and one Chinese
 * buffer: a character of the current kind joins its buffer, and one of the other kind closes that
 * buffer as a run and starts the other buffer.
 */
#include "speech/speech_runs.h"

namespace speech
{

bool isLatinForReading(QChar c)
{
    static const QString latin =
        QStringLiteral("0123456789'abcdefghijklmnopqrstuvwxyz,.? !@#$%^&*()-=\\_+<>/");
    return latin.contains(c.toLower());
}

QList<SpeechRun> splitIntoRuns(const QString& text)
{
    QList<SpeechRun> runs;
    if (text.isEmpty())
        return runs;

    QString english;
    QString chinese;
    // Starting in the first character's mode keeps an empty run from coming first.
    bool englishMode = isLatinForReading(text.front());
    for (const QChar c : text) {
        if (isLatinForReading(c)) {
            if (englishMode) {
                english += c;
                // The replace covers the whole English buffer each time, but "s . " holds no "s.",
                // so nothing is replaced twice; "yes." becomes "yes . ".
                if (c == u'.')
                    english.replace(QStringLiteral("s."), QStringLiteral("s . "));
            } else {
                runs.append({RunVoice::Chinese, chinese});
                chinese.clear();
                english = QString(c);
            }
            englishMode = true;
        } else {
            if (!englishMode) {
                chinese += c;
            } else {
                runs.append({RunVoice::English, english});
                english.clear();
                chinese = QString(c);
            }
            englishMode = false;
        }
    }
    // Each switch empties the buffer it closes, so at the end only the last mode's buffer holds
    // text.
    if (!english.isEmpty())
        runs.append({RunVoice::English, english});
    else
        runs.append({RunVoice::Chinese, chinese});
    return runs;
}

} // namespace speech
