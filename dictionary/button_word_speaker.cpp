#include "dictionary/button_word_speaker.h"

namespace dictionary
{

ButtonWordSpeaker::ButtonWordSpeaker(platform::ButtonCall& speakButton, platform::ButtonCall& stopButton,
                                     platform::ButtonCall& speakWordButton,
                                     platform::ButtonCall& stopWordButton)
    : m_speakButton(speakButton), m_stopButton(stopButton), m_speakWordButton(speakWordButton),
      m_stopWordButton(stopWordButton)
{
}

QString ButtonWordSpeaker::lastChineseWord() const
{
    return m_speakButton.argument();
}

QString ButtonWordSpeaker::lastEnglishWord() const
{
    return m_speakWordButton.argument();
}

// Each voice forgets its last word when the other speaks, so a word may be spoken again once the
// other voice has spoken in between.
void ButtonWordSpeaker::speakChinese(const QString& word)
{
    m_stopWordButton.press();
    m_speakWordButton.setArgument(QString());
    m_speakButton.call(word);
}

void ButtonWordSpeaker::speakEnglish(const QString& word)
{
    m_stopButton.press();
    m_speakButton.setArgument(QString());
    m_speakWordButton.call(word);
}

} // namespace dictionary
