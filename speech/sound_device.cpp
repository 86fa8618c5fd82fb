/*
 * Implements the recorder's device on a sound held in memory. Opening reads a whole sound file
 * into m_sound. Playing writes the samples from m_frame onward into a PCM sink in one piece, and
 * recording appends whole frames from the default input. m_activity tracks playing, recording and
 * their paused forms, and the playing position is derived from the bytes the sink still holds. The
 * end of playback is announced through the event loop.
 */
#include "speech/sound_device.h"

#include "speech/device_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

namespace speech
{

namespace
{
constexpr int kStatusUpdateMs = 250;
// The sound server hands a source's data over only once a buffer size has been asked for.
constexpr int kInputBufferMs = 100;
} // namespace

SoundDevice::SoundDevice(std::unique_ptr<PcmSink> sink, QObject* parent)
    : MultimediaDevice(parent), m_systemOutput(!sink),
      m_sink(sink ? std::move(sink)
                  : std::make_unique<DeviceSink>(nullptr, DeviceSink::OnClear::CloseStream)),
      m_reading([this](SoundRead&& read) { openFinished(take(std::move(read))); })
{
    m_sink->setDrainedHandler([this] { playbackDrained(); });
    m_statusTimer.setInterval(kStatusUpdateMs);
    connect(&m_statusTimer, &QTimer::timeout, this, &SoundDevice::statusTick);
}

SoundDevice::~SoundDevice()
{
    close();
}

DeviceError SoundDevice::run(DeviceCommand command)
{
    // Open and Close work on a closed device; every other command needs an open sound and
    // otherwise fails with NotOpen.
    if (command == DeviceCommand::Open)
        return open();
    if (command == DeviceCommand::Close) {
        close();
        return DeviceError::None;
    }
    if (!m_open)
        return DeviceError::NotOpen;
    switch (command) {
    case DeviceCommand::Play:
        return play();
    case DeviceCommand::Record:
        return record();
    case DeviceCommand::Save:
        return save();
    case DeviceCommand::Pause:
        pause();
        break;
    case DeviceCommand::Stop:
        stop();
        break;
    case DeviceCommand::Seek:
        // seekTarget is in milliseconds: at 22050 Hz a target of 2000 gives frame 44100.
        moveTo(seekTarget() * m_sound.format.sampleRate / 1000);
        break;
    case DeviceCommand::Prev:
        moveTo(0);
        break;
    case DeviceCommand::None:
    case DeviceCommand::Open:
    case DeviceCommand::Close:
        break;
    }
    return DeviceError::None;
}

qint64 SoundDevice::length() const
{
    return m_open ? framesToMs(m_sound.frames()) : 0;
}

qint64 SoundDevice::position() const
{
    if (!m_open)
        return 0;
    // While playing, the position follows the sink; while recording, it is the end of the sound,
    // where new samples go.
    if (m_activity == Activity::Playing || m_activity == Activity::PlayPaused)
        return framesToMs(playedFrame());
    if (m_activity == Activity::Recording || m_activity == Activity::RecordPaused)
        return length();
    return framesToMs(m_frame);
}

void SoundDevice::startOpen()
{
    close();
    m_reading.start(fileName());
}

DeviceError SoundDevice::open()
{
    close();
    SoundRead read;
    read.sound = readSoundFile(fileName(), &read.refusal);
    return take(std::move(read));
}

DeviceError SoundDevice::take(SoundRead&& read)
{
    if (!read.sound) {
        if (read.refusal == platform::FileRefusal::NotRegularFile)
            return DeviceError::NotRegularFile;
        if (read.refusal == platform::FileRefusal::TooLarge)
            return DeviceError::TooLargeFile;
        return DeviceError::UnreadableFile;
    }
    m_sound = std::move(*read.sound);
    m_frame = 0;
    m_open = true;
    m_statusTimer.start();
    return DeviceError::None;
}

void SoundDevice::close()
{
    m_reading.cancel();
    m_statusTimer.stop();
    stopPlayback();
    stopRecording();
    m_sound = {};
    m_frame = 0;
    m_open = false;
}

DeviceError SoundDevice::play()
{
    if (m_activity == Activity::PlayPaused) {
        m_sink->resume();
        m_activity = Activity::Playing;
        return DeviceError::None;
    }
    if (m_activity == Activity::Playing)
        return DeviceError::None;
    stopRecording();
    // Starting at or past the end sends playbackFinished without touching the sink.
    if (m_frame >= m_sound.frames()) {
        // Nothing left to play: the playback is over at once.
        m_frame = m_sound.frames();
        QMetaObject::invokeMethod(this, &SoundDevice::playbackFinished, Qt::QueuedConnection);
        return DeviceError::None;
    }
    if (m_systemOutput && QMediaDevices::defaultAudioOutput().isNull())
        return DeviceError::NoOutputDevice;
    // The byte offset of the resting frame: frame 100 of mono 16-bit sound starts at byte 200.
    const qsizetype from = qsizetype(m_frame) * m_sound.format.bytesPerFrame();
    m_activity = Activity::Playing;
    // Kept so playedFrame() can count what the sink has played: the bytes given minus those still
    // pending.
    m_bytesGiven = m_sound.samples.size() - from;
    // Clearing drops any leftover from an earlier playback, so the new samples are not queued
    // behind it.
    m_sink->clear();
    m_sink->resume();
    m_sink->write(m_sound.format, m_sound.samples.mid(from));
    // The whole sound is handed over at once; its tail must not wait in the server for more.
    m_sink->drain();
    return DeviceError::None;
}

void SoundDevice::pause()
{
    if (m_activity == Activity::Playing) {
        m_sink->suspend();
        m_activity = Activity::PlayPaused;
    } else if (m_activity == Activity::Recording) {
        // The paused recording's samples are taken into the sound now, so a save while paused
        // includes them.
        m_source->suspend();
        takeRecorded();
        m_activity = Activity::RecordPaused;
    }
}

void SoundDevice::stop()
{
    stopPlayback();
    stopRecording();
}

DeviceError SoundDevice::record()
{
    if (m_activity == Activity::Recording)
        return DeviceError::None;
    if (m_activity == Activity::RecordPaused) {
        m_source->resume();
        m_activity = Activity::Recording;
        return DeviceError::None;
    }
    stopPlayback();
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        return DeviceError::NoInputDevice;
    QAudioFormat format;
    // Recording takes the open sound's rate and channel count, so new samples match the sound they
    // are appended to.
    format.setSampleRate(m_sound.format.sampleRate);
    format.setChannelCount(m_sound.format.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    m_source = std::make_unique<QAudioSource>(input, format);
    m_source->setBufferSize(format.bytesForDuration(kInputBufferMs * 1000));
    m_input = m_source->start();
    if (!m_input || m_source->error() != QAudio::NoError) {
        m_source.reset();
        m_input = nullptr;
        return DeviceError::NoInputDevice;
    }
    connect(m_input, &QIODevice::readyRead, this, &SoundDevice::takeRecorded);
    m_activity = Activity::Recording;
    return DeviceError::None;
}

DeviceError SoundDevice::save()
{
    // Samples still waiting in the source are added before writing, so the file holds everything
    // recorded so far.
    takeRecorded();
    QString problem;
    if (writeSoundFile(fileName(), m_sound, &problem))
        return DeviceError::None;
    setErrorDetail(problem);
    return DeviceError::WriteFailed;
}

void SoundDevice::moveTo(qint64 frame)
{
    stop();
    // Stopping first fixes m_frame. The target is then clamped to the sound, so a seek past the
    // end lands at its end.
    m_frame = qBound<qint64>(0, frame, m_sound.frames());
}

void SoundDevice::stopPlayback()
{
    if (m_activity != Activity::Playing && m_activity != Activity::PlayPaused)
        return;
    // The played position becomes the resting frame, so a later play continues from it.
    m_frame = playedFrame();
    m_activity = Activity::Idle;
    m_sink->clear();
}

void SoundDevice::stopRecording()
{
    if (!m_source)
        return;
    takeRecorded();
    m_source->stop();
    m_source.reset();
    m_input = nullptr;
    m_partialFrame.clear();
    m_frame = m_sound.frames();
    m_activity = Activity::Idle;
}

// Recorded samples are added at the end of the sound, whole frames only.
void SoundDevice::takeRecorded()
{
    if (!m_input)
        return;
    // The source's device tells no size beforehand, so a part frame waits for the rest.
    m_partialFrame += m_input->readAll();
    // Only whole frames move on: with 2-byte mono frames, 7 bytes give 6 to the sound and leave 1
    // waiting.
    const qsizetype whole = m_partialFrame.size() - m_partialFrame.size() % m_sound.format.bytesPerFrame();
    m_sound.samples += m_partialFrame.left(whole);
    m_partialFrame.remove(0, whole);
}

void SoundDevice::playbackDrained()
{
    // Ignored unless playing with nothing left in the sink, so a drain report while paused or
    // after a stop changes nothing.
    if (m_activity != Activity::Playing || m_sink->pendingBytes() > 0)
        return;
    m_activity = Activity::Idle;
    m_frame = m_sound.frames();
    // The sink may report from inside a call of ours: the news goes out through the event loop.
    QMetaObject::invokeMethod(this, &SoundDevice::playbackFinished, Qt::QueuedConnection);
}

qint64 SoundDevice::playedFrame() const
{
    // Clamped at zero and at the sound's end, so the position cannot fall outside the sound even
    // if the sink reports more pending than was given.
    const qint64 played = qMax<qint64>(0, m_bytesGiven - m_sink->pendingBytes());
    return qMin(m_sound.frames(), m_frame + played / m_sound.format.bytesPerFrame());
}

qint64 SoundDevice::framesToMs(qint64 frames) const
{
    return frames * 1000 / m_sound.format.sampleRate;
}

} // namespace speech
