#pragma once
// The recorder's sound device: holds one sound file whole, plays it through a PcmSink (the system's sound
// output unless a test gives its own) and records from the system's default input into it with
// QAudioSource, in the sound's own format. Save writes what it holds back into its file.

#include "speech/background_sound_read.h"
#include "speech/multimedia_device.h"
#include "speech/sound_file.h"

#include <QTimer>
#include <memory>

class QAudioSource;
class QIODevice;

namespace speech
{

class SoundDevice : public MultimediaDevice
{
    Q_OBJECT
  public:
    /// A null sink plays through the system's sound output.
    explicit SoundDevice(std::unique_ptr<PcmSink> sink = {}, QObject* parent = nullptr);
    ~SoundDevice() override;

    bool isOpen() const override { return m_open; }
    qint64 length() const override;
    qint64 position() const override;
    void startOpen() override;

  protected:
    DeviceError run(DeviceCommand command) override;

  private:
    enum class Activity { Idle, Playing, PlayPaused, Recording, RecordPaused };

    DeviceError open();
    DeviceError take(SoundRead&& read);
    void close();
    DeviceError play();
    void pause();
    void stop();
    DeviceError record();
    DeviceError save();
    void moveTo(qint64 frame);

    void stopPlayback();
    void stopRecording();
    void takeRecorded();
    void playbackDrained();
    qint64 playedFrame() const;
    qint64 framesToMs(qint64 frames) const;

    const bool m_systemOutput; // the sink plays through the system's default output
    std::unique_ptr<PcmSink> m_sink;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_input = nullptr;
    QByteArray m_partialFrame; // recorded bytes short of a whole frame
    QTimer m_statusTimer;
    BackgroundSoundRead m_reading;

    bool m_open = false;
    Activity m_activity = Activity::Idle;
    SoundData m_sound;
    qint64 m_frame = 0;      // the position while idle or paused; where the playback started while playing
    qint64 m_bytesGiven = 0; // handed to the sink by the current playback
};

} // namespace speech
