#pragma once
// EnglishWordSpeaker, the English word speaker: a window nobody sees that speaks single English words, from a
// recorded pronunciation under "trueV" when one exists and realVoiceSwitch is on, else with
// englishVoice. Others give the word as speakWordButton's argument and press it; stopWordButton stops the
// voice.

#include "platform/button_call.h"
#include "speech/recorded_word.h"
#include "speech/recording_player.h"

#include <QWidget>
#include <memory>
#include <optional>

class QScrollBar;

namespace speech
{

class EnglishWordSpeaker : public QWidget
{
    Q_OBJECT
  public:
    /// Loads at once: moves off the screen, hides, readies englishVoice at speed 170 and sets
    /// englishReaderLoaded. A null sink plays recordings through the system's sound output.
    explicit EnglishWordSpeaker(QWidget* parent = nullptr, std::unique_ptr<PcmSink> recordingSink = {});
    /// Clears englishReaderLoaded.
    ~EnglishWordSpeaker() override;

    platform::ButtonCall speakWordButton{QStringLiteral("speakWordButton"),
                                         QStringLiteral("朗 读隐藏的文本")};
    platform::ButtonCall stopWordButton{QStringLiteral("stopWordButton"), QStringLiteral("停止")};
    platform::ButtonCall playRecordingButton{QStringLiteral("playRecordingButton"), QStringLiteral("读wav")};
    platform::ButtonCall pauseButton{QStringLiteral("pauseButton"), QStringLiteral("暂停")};
    platform::ButtonCall resumeButton{QStringLiteral("resumeButton"), QStringLiteral("继续")};

    /// englishVoice's speed, 0 to 300.
    QScrollBar* speedBar = nullptr;

    /// The recording looked up last; playRecordingButton plays it.
    const QString& recordedWordPath() const { return m_recordedWordPath; }
    /// The player of recordings.
    RecordingPlayer& recordingPlayer() { return m_recordings; }

  private:
    void load();
    void readWord();
    void playRecording();
    void pauseVoice();
    void resumeVoice();
    RecordingLibrary& recordingLibrary();

    QString m_recordedWordPath;
    RecordingPlayer m_recordings;
    std::optional<RecordingLibrary> m_library;
    QString m_libraryFolder;
};

} // namespace speech
