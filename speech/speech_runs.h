#pragma once
// How a mixed Chinese and English text is cut into runs, each spoken by one voice.

#include <QList>
#include <QString>

namespace speech
{

enum class RunVoice { Chinese, English };

struct SpeechRun {
    RunVoice voice;
    QString text;
    bool operator==(const SpeechRun&) const = default;
};

/// Whether the mixed reading counts the character as Latin: its lower-case form is a digit, an ASCII
/// letter, the apostrophe, or one of ",.? !@#$%^&*()-=\_+<>/". Everything else goes to the Chinese voice.
bool isLatinForReading(QChar c);

/// The runs a mixed reading of the text hands to the voices, in order. A run ends where a character
/// of the other kind arrives; in an English run every "s." becomes "s . " when a full stop arrives,
/// so the voice does not read it as an abbreviation. The last run is the English run when it holds
/// anything, else the Chinese run. Empty text gives no runs.
QList<SpeechRun> splitIntoRuns(const QString& text);

} // namespace speech
