#pragma once
// The word speaker over the voice windows' hidden buttons: VoiceService's speakButton and stopButton (the
// Chinese voice), EnglishWordSpeaker's speakWordButton and stopWordButton (the English word speaker). The
// argument of each speak button keeps the last word it was given.

#include "dictionary/word_speaker.h"
#include "platform/button_call.h"

namespace dictionary
{

class ButtonWordSpeaker final : public WordSpeaker
{
  public:
    /// The buttons belong to the voice windows, which must outlive the speaker.
    ButtonWordSpeaker(platform::ButtonCall& speakButton, platform::ButtonCall& stopButton,
                      platform::ButtonCall& speakWordButton, platform::ButtonCall& stopWordButton);

    QString lastChineseWord() const override;
    QString lastEnglishWord() const override;
    void speakChinese(const QString& word) override;
    void speakEnglish(const QString& word) override;

  private:
    platform::ButtonCall& m_speakButton;
    platform::ButtonCall& m_stopButton;
    platform::ButtonCall& m_speakWordButton;
    platform::ButtonCall& m_stopWordButton;
};

} // namespace dictionary
