/*
 * Builds a fresh ButtonWordSpeaker on each call from whichever voice windows are loaded at that
 * moment, so a window unloaded between words is never touched. Each method asks that speaker once.
 */
#include "shell/voice_word_speaker.h"

#include "dictionary/button_word_speaker.h"
#include "shell/program_windows.h"

namespace shell
{

dictionary::ButtonWordSpeaker VoiceWindowsSpeaker::buttons() const
{
    speech::VoiceService* chinese = windows::voice.loaded();
    speech::EnglishWordSpeaker* english = windows::englishReader.loaded();
    // A window that is not loaded gets this object's matching absent-window button; that is why
    // those members are mutable in a const method.
    return dictionary::ButtonWordSpeaker(chinese ? chinese->speakButton : m_absentSpeakButton,
                                         chinese ? chinese->stopButton : m_absentStopButton,
                                         english ? english->speakWordButton : m_absentSpeakWordButton,
                                         english ? english->stopWordButton : m_absentStopWordButton);
}

QString VoiceWindowsSpeaker::lastChineseWord() const
{
    return buttons().lastChineseWord();
}

QString VoiceWindowsSpeaker::lastEnglishWord() const
{
    return buttons().lastEnglishWord();
}

void VoiceWindowsSpeaker::speakChinese(const QString& word)
{
    buttons().speakChinese(word);
}

void VoiceWindowsSpeaker::speakEnglish(const QString& word)
{
    buttons().speakEnglish(word);
}

} // namespace shell
