#pragma once
// englishVoice: the English word speaker's synthetic voice. One object for the whole program, made on
// first use; the word speaker and the drill's speed slider share it.

#include "speech/speech_output.h"

#include <QObject>
#include <memory>

namespace speech
{

class EnglishVoice : public QObject
{
    Q_OBJECT
  public:
    /// A null sink plays through the system's sound output.
    explicit EnglishVoice(SpeechEngine& engine, std::unique_ptr<PcmSink> sink = {},
                          QObject* parent = nullptr);

    /// Whether the voice can speak: the synthesiser loaded and has the English voice.
    bool registerVoice() const;

    /// Speaks the text in place of what the voice was saying.
    void speak(const QString& text);
    void stopSpeaking();
    void audioPause();
    void audioResume();
    /// Whether it is speaking; a paused voice is not.
    bool isSpeaking() const;

    /// 0 to 300; 170 is normal speed. Out-of-range values are held at the nearest end.
    void setSpeed(int speed);
    int speed() const { return m_speed; }

    SpeechOutput& output() { return m_output; }

  private:
    SpeechEngine& m_engine;
    SpeechOutput m_output;
    int m_speed = 170;
};

/// The program's englishVoice, made on first use with the shared engine and the sound output.
EnglishVoice& englishVoice();

} // namespace speech
