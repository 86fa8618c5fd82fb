#include "shell/voice_word_speaker.h"

#include "dictionary/button_word_speaker.h"
#include "shell/program_windows.h"

namespace shell
{

lookup::ButtonWordSpeaker VoiceWindowsSpeaker::buttons() const
{
    Form33* chinese = windows::voice.loaded();
    Form22* english = windows::englishReader.loaded();
    return lookup::ButtonWordSpeaker(chinese ? chinese->TocmdRead : m_absentTocmdRead,
                                     chinese ? chinese->cmdspeakend : m_absentCmdspeakend,
                                     english ? english->TocmdRead2 : m_absentTocmdRead2,
                                     english ? english->Cmdstopspeak : m_absentCmdstopspeak);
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
