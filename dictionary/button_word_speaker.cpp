#include "dictionary/button_word_speaker.h"

namespace lookup {

ButtonWordSpeaker::ButtonWordSpeaker(platform::ButtonCall& TocmdRead, platform::ButtonCall& cmdspeakend,
                                     platform::ButtonCall& TocmdRead2, platform::ButtonCall& Cmdstopspeak)
    : m_TocmdRead(TocmdRead), m_cmdspeakend(cmdspeakend), m_TocmdRead2(TocmdRead2), m_Cmdstopspeak(Cmdstopspeak)
{
}

QString ButtonWordSpeaker::lastChineseWord() const
{
    return m_TocmdRead.tag();
}

QString ButtonWordSpeaker::lastEnglishWord() const
{
    return m_TocmdRead2.tag();
}

// Each voice forgets its last word when the other speaks, so a word may be spoken again once the
// other voice has spoken in between.
void ButtonWordSpeaker::speakChinese(const QString& word)
{
    m_Cmdstopspeak.press();
    m_TocmdRead2.setTag(QString());
    m_TocmdRead.call(word);
}

void ButtonWordSpeaker::speakEnglish(const QString& word)
{
    m_cmdspeakend.press();
    m_TocmdRead.setTag(QString());
    m_TocmdRead2.call(word);
}

} // namespace lookup
