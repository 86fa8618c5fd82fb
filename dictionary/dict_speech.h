#pragma once
// How the dictionary window speaks its rows: the selection row with the voice its first character asks
// for, then the mouse word in English; and when a change of a row speaks by itself.

#include "dictionary/word_speaker.h"

#include <QString>

#include <functional>

namespace dictionary
{

/// The voices the dictionary window speaks with. The main window binds them when it loads.
struct DictionaryVoices {
    WordSpeaker* speaker = nullptr;
    /// Creates the English word speaker's window; run when platform::program::englishReaderLoaded is false.
    std::function<void()> loadEnglishReader;
};
inline DictionaryVoices dictionaryVoices;

/// True when the row is spoken in English: empty, or its first character lower-cased is "a" to "z".
bool speaksInEnglish(const QString& row);

/// True when one of the characters 1 to n of text, n its length without outer blanks, is a tone-marked
/// vowel: such a mouse word is pinyin and is not spoken.
bool holdsToneMark(const QString& text);

/// speakRows: speaks the selection row (English or Chinese, by its first character), then the mouse-word
/// row in English when it is not empty. Speaks while the read-aloud switch is "no" too, and leaves the
/// switch as it found it. Loads the English word speaker first when it is not loaded.
void speakRows(const DictionaryVoices& voices, const QString& selectionRow, const QString& mouseWordRow);

} // namespace dictionary
