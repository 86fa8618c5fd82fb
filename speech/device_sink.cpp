#include "speech/device_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace speech {

namespace {
// Short device buffers keep a purge and a pause immediate and the first sample quick to be heard.
constexpr int kDeviceBufferMs = 100;
constexpr int kFeedIntervalMs = 10;
} // namespace

// Without the request the sound server plays from a buffer of up to two seconds, and new audio waits that
// long to be heard.
void requestLowLatencyOutput()
{
    if (!qEnvironmentVariableIsSet("PULSE_LATENCY_MSEC"))
        qputenv("PULSE_LATENCY_MSEC", QByteArray::number(requestedServerLatencyMs));
}

DeviceSink::DeviceSink(QObject* parent, OnClear onClear)
    : QObject(parent)
    , m_onClear(onClear)
{
    m_feedTimer.setInterval(kFeedIntervalMs);
    connect(&m_feedTimer, &QTimer::timeout, this, &DeviceSink::feedDevice);
}

DeviceSink::~DeviceSink()
{
    closeDevice();
}

void DeviceSink::write(const PcmFormat& format, const QByteArray& samples)
{
    if (!m_sink || !(format == m_format)) {
        dropEverything();
        closeDevice();
        if (!openDevice(format)) {
            // No sound output: the audio counts as played, so nobody waits for it.
            reportDrained();
            return;
        }
    }
    m_waiting += samples;
    feedDevice();
    if (!m_feedTimer.isActive())
        m_feedTimer.start();
}

void DeviceSink::clear()
{
    dropEverything();
    if (m_onClear == OnClear::CloseStream)
        closeDevice();
}

void DeviceSink::prepare(const PcmFormat& format)
{
    if (m_sink && format == m_format)
        return;
    dropEverything();
    closeDevice();
    openDevice(format);
}

// The sound server starts a stream, and starts it again after it ran dry, only once a full buffer is
// queued: the last samples of a short text would wait there for ever. A buffer of silence behind them
// pushes them through; it is not waited for.
void DeviceSink::drain()
{
    if (!m_sink || pendingBytes() == 0)
        return;
    const qint64 silence = m_sink->bufferSize() / m_format.bytesPerFrame() * m_format.bytesPerFrame();
    m_waiting += QByteArray(silence, '\0');
    m_padding += silence;
    feedDevice();
    if (m_sink && !m_feedTimer.isActive())
        m_feedTimer.start();
}

void DeviceSink::suspend()
{
    m_suspended = true;
    if (m_sink)
        m_sink->suspend();
}

void DeviceSink::resume()
{
    m_suspended = false;
    if (m_sink)
        m_sink->resume();
    feedDevice();
}

qint64 DeviceSink::pendingBytes() const
{
    return qMax<qint64>(0, m_waiting.size() + bytesInDevice() - m_padding);
}

bool DeviceSink::openDevice(const PcmFormat& format)
{
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return false;
    QAudioFormat audioFormat;
    audioFormat.setSampleRate(format.sampleRate);
    audioFormat.setChannelCount(format.channels);
    audioFormat.setSampleFormat(QAudioFormat::Int16);
    m_sink = std::make_unique<QAudioSink>(output, audioFormat);
    m_sink->setBufferSize(audioFormat.bytesForDuration(kDeviceBufferMs * 1000));
    m_device = m_sink->start();
    if (!m_device || m_sink->error() != QAudio::NoError) {
        closeDevice();
        return false;
    }
    if (m_suspended)
        m_sink->suspend();
    m_format = format;
    return true;
}

void DeviceSink::closeDevice()
{
    if (m_sink) {
        m_sink->reset();
        m_sink->stop();
    }
    m_sink.reset();
    m_device = nullptr;
}

// The output stays open: what the sound server has already taken is no more than its short buffer.
void DeviceSink::dropEverything()
{
    m_waiting.clear();
    m_padding = 0;
    m_feedTimer.stop();
}

void DeviceSink::feedDevice()
{
    if (!m_sink || !m_device) {
        m_feedTimer.stop();
        return;
    }
    if (m_suspended)
        return;
    if (!m_waiting.isEmpty()) {
        const qint64 room = m_sink->bytesFree();
        const qint64 frames = qMin<qint64>(room, m_waiting.size()) / m_format.bytesPerFrame();
        if (frames > 0) {
            const qint64 written = m_device->write(m_waiting.constData(), frames * m_format.bytesPerFrame());
            if (written > 0)
                m_waiting.remove(0, written);
        }
    }
    if (m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError) {
        dropEverything();
        closeDevice();
        reportDrained();
        return;
    }
    if (pendingBytes() == 0) {
        if (m_waiting.isEmpty())
            m_feedTimer.stop();
        reportDrained();
    }
}

qint64 DeviceSink::bytesInDevice() const
{
    if (!m_sink || m_sink->state() == QAudio::StoppedState)
        return 0;
    return qMax<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree());
}

} // namespace speech

