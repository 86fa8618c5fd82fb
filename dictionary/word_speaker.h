#pragma once
// The two voices as the word capture uses them. The main window binds this to the voice windows:
// the Chinese voice is VoiceService's speakButton, the English word speaker EnglishWordSpeaker's
// speakWordButton. Each voice remembers the last word it was given (its button's argument), so a word is not
// spoken twice in a row by the same voice.

#include <QString>

namespace dictionary
{

class WordSpeaker
{
  public:
    virtual ~WordSpeaker() = default;

    /// The word the Chinese voice was last given (the argument of VoiceService's speakButton).
    virtual QString lastChineseWord() const = 0;
    /// The word the English word speaker was last given (the argument of EnglishWordSpeaker's
    /// speakWordButton).
    virtual QString lastEnglishWord() const = 0;

    /// Stops the English word speaker (stopWordButton), forgets its last word and speaks word with the
    /// Chinese voice (speakButton).
    virtual void speakChinese(const QString& word) = 0;
    /// Stops the Chinese voice (stopButton), forgets its last word and speaks word with the English
    /// word speaker (speakWordButton).
    virtual void speakEnglish(const QString& word) = 0;
};

} // namespace dictionary
