#pragma once
// The word capture's two voices, bound to the voice windows as they stand at each word. The voice windows can
// go before the main window (the exit command unloads them first), so nothing here keeps a reference to them;
// a voice window that is not loaded lends stand-in buttons that do nothing, and the other voice still speaks.

#include "dictionary/word_speaker.h"
#include "platform/button_call.h"

namespace dictionary
{
class ButtonWordSpeaker;
}

namespace shell
{

class VoiceWindowsSpeaker final : public dictionary::WordSpeaker
{
  public:
    QString lastChineseWord() const override;
    QString lastEnglishWord() const override;
    void speakChinese(const QString& word) override;
    void speakEnglish(const QString& word) override;

  private:
    /// The speaker over VoiceService's and EnglishWordSpeaker's buttons, or the stand-ins of a window that is
    /// not loaded.
    dictionary::ButtonWordSpeaker buttons() const;

    mutable platform::ButtonCall m_absentSpeakButton{QStringLiteral("speakButton")};
    mutable platform::ButtonCall m_absentStopButton{QStringLiteral("stopButton")};
    mutable platform::ButtonCall m_absentSpeakWordButton{QStringLiteral("speakWordButton")};
    mutable platform::ButtonCall m_absentStopWordButton{QStringLiteral("stopWordButton")};
};

} // namespace shell
