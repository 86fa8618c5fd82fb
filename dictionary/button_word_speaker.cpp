#include "dictionary/button_word_speaker.h"

namespace lookup {

ButtonWordSpeaker::ButtonWordSpeaker(platform::ButtonCall& speakButton, platform::ButtonCall& stopButton,
                                     platform::ButtonCall& speakWordButton,
                                     platform::ButtonCall& stopWordButton)
    : m_speakButton(speakButton), m_cmdspeakend(stopButton), m_speakWordButton(speakWordButton),
      m_Cmdstopspeak(stopWordButton)
{
}

QString ButtonWordSpeaker::lastChineseWord() const
{
    return m_speakButton.tag();
}

QString ButtonWordSpeaker::lastEnglishWord() const
{
    return m_speakWordButton.tag();
}

// Each voice forgets its last word when the other speaks, so a word may be spoken again once the
// other voice has spoken in between.
void ButtonWordSpeaker::speakChinese(const QString& word)
{
    m_Cmdstopspeak.press();
    m_speakWordButton.setTag(QString());
    m_speakButton.call(word);
}

void ButtonWordSpeaker::speakEnglish(const QString& word)
{
    m_cmdspeakend.press();
    m_speakButton.setTag(QString());
    m_speakWordButton.call(word);
}

} // namespace lookup
