#pragma once
// VoiceService, the voice service: a window nobody sees that speaks for every other window. Others give a
// text as a hidden button's argument and press it: speakButton speaks in Chinese, readMixedButton reads mixed
// Chinese and English, stopButton stops, pauseButton pauses, resumeButton resumes, applyRateButton applies
// speechRate.

#include "platform/button_call.h"
#include "speech/mixed_reader.h"
#include "speech/speech_output.h"

#include <QWidget>
#include <memory>

class QComboBox;

namespace speech
{

class VoiceService : public QWidget
{
    Q_OBJECT
  public:
    /// Loads at once: moves off the screen, hides, and fills the voice and format lists. A null sink
    /// plays through the system's sound output.
    explicit VoiceService(QWidget* parent = nullptr, std::unique_ptr<PcmSink> sink = {});
    ~VoiceService() override;

    platform::ButtonCall speakButton{QStringLiteral("speakButton"), QStringLiteral("朗 读隐藏的文本")};
    platform::ButtonCall readMixedButton{QStringLiteral("readMixedButton"), QStringLiteral("混读")};
    platform::ButtonCall stopButton{QStringLiteral("stopButton"), QStringLiteral("停止")};
    platform::ButtonCall pauseButton{QStringLiteral("pauseButton"), QStringLiteral("暂停")};
    platform::ButtonCall resumeButton{QStringLiteral("resumeButton"), QStringLiteral("继续")};
    platform::ButtonCall applyRateButton{QStringLiteral("applyRateButton"), QStringLiteral("Command1")};
    platform::ButtonCall loadButton{QStringLiteral("loadButton"), QStringLiteral("加 载")};

    /// One entry per installed voice, then "English TTS", which stands for no voice.
    QComboBox* voiceBox = nullptr;
    /// The output format names; the selection is kept, the audio stays in the synthesiser's format.
    QComboBox* formatBox = nullptr;

    /// True while a run of a mixed reading is being spoken.
    bool streamBusy() const { return m_reader.streamBusy(); }
    /// Whether a mixed reading is under way (the press of readMixedButton starts it and returns at once).
    bool isReading() const { return m_reader.isReading(); }
    /// The voice in use, by its synthesiser name; empty until one has been selected.
    const QString& currentVoice() const { return m_currentVoice; }
    /// The rate the voice speaks at, -10 to 10.
    int voiceRate() const { return m_rate; }
    SpeechOutput& voice() { return m_voice; }

  private:
    void load();
    void fillVoiceList();
    void fillFormatList();
    void makeSelectedVoiceCurrent();
    bool selectVoiceByName(const QString& name);
    StreamId speakWithVoice(const QString& name, const QString& text);
    StreamId speakRun(const SpeechRun& run);

    void readHiddenText();
    void readMixedText();
    void stopSpeaking();

    QStringList m_voiceNames;
    QString m_currentVoice;
    int m_rate = 0;
    SpeechOutput m_voice;
    MixedReader m_reader;
};

} // namespace speech
