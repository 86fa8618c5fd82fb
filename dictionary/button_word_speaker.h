#pragma once
// The word speaker over the voice windows' hidden buttons: Form33's TocmdRead and cmdspeakend (the
// Chinese voice), Form22's TocmdRead2 and Cmdstopspeak (the English word speaker). The Tag of each
// speak button keeps the last word it was given.

#include "dictionary/word_speaker.h"
#include "platform/button_call.h"

namespace lookup {

class ButtonWordSpeaker final : public WordSpeaker {
public:
    /// The buttons belong to the voice windows, which must outlive the speaker.
    ButtonWordSpeaker(platform::ButtonCall& TocmdRead, platform::ButtonCall& cmdspeakend,
                      platform::ButtonCall& TocmdRead2, platform::ButtonCall& Cmdstopspeak);

    QString lastChineseWord() const override;
    QString lastEnglishWord() const override;
    void speakChinese(const QString& word) override;
    void speakEnglish(const QString& word) override;

private:
    platform::ButtonCall& m_TocmdRead;
    platform::ButtonCall& m_cmdspeakend;
    platform::ButtonCall& m_TocmdRead2;
    platform::ButtonCall& m_Cmdstopspeak;
};

} // namespace lookup
