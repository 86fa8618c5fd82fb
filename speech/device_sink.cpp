#include "speech/device_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace speech
{

namespace
{
constexpr int kFeedIntervalMs = 10;

// The output's buffer size is what the sound server is asked to hold ahead of what is heard, all told. Speech
// keeps its stream open and a purge waits out what the server holds, so speech asks for little; a player of
// whole files asks for much, so that a moment in which the feeding thread is not run leaves no gap.
int serverLatencyMs(DeviceSink::OnClear onClear)
{
    return onClear == DeviceSink::OnClear::KeepStream ? requestedServerLatencyMs : wholeFileServerLatencyMs;
}
} // namespace

/// The output and what waits for it, on the feeding thread: every member is touched on that thread only.
class DeviceFeeder : public QObject
{
  public:
    DeviceFeeder(DeviceSink::OnClear onClear, std::function<void()> drained)
        : m_onClear(onClear), m_drained(std::move(drained))
    {
        m_feedTimer.setInterval(kFeedIntervalMs);
        connect(&m_feedTimer, &QTimer::timeout, this, &DeviceFeeder::feedDevice);
    }

    void write(const QAudioDevice& output, const PcmFormat& format, const QByteArray& samples)
    {
        if (!m_sink || !(format == m_format)) {
            dropEverything();
            closeDevice();
            if (!openDevice(output, format)) {
                // No sound output: the audio counts as played, so nobody waits for it.
                m_drained();
                return;
            }
        }
        m_waiting += samples;
        feedDevice();
        if (!m_feedTimer.isActive())
            m_feedTimer.start();
    }

    void clear()
    {
        dropEverything();
        if (m_onClear == DeviceSink::OnClear::CloseStream)
            closeDevice();
    }

    void prepare(const QAudioDevice& output, const PcmFormat& format)
    {
        if (m_sink && format == m_format)
            return;
        dropEverything();
        closeDevice();
        openDevice(output, format);
    }

    // The sound server starts a stream, and starts it again after it ran dry, only once a full buffer is
    // queued: the last samples of a short text would wait there for ever. A buffer of silence behind them
    // pushes them through; it is not waited for.
    void drain()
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

    void suspend()
    {
        m_suspended = true;
        if (m_sink)
            m_sink->suspend();
    }

    void resume()
    {
        const bool held = std::exchange(m_suspended, false);
        if (m_sink && held) {
            // When the output runs dry, Qt 6.4's PulseAudio backend asks the server to drain the stream, and
            // once the drain is done it calls the output idle even if it has been held meanwhile: the stream
            // stays corked, and the backend's resume ignores an output that is not suspended. Holding it
            // again puts the two back in step, so that the resume uncorks the stream.
            if (m_sink->state() != QAudio::SuspendedState)
                m_sink->suspend();
            m_sink->resume();
        }
        feedDevice();
    }

    qint64 pendingBytes() const { return qMax<qint64>(0, m_waiting.size() + bytesInDevice() - m_padding); }

    bool isOpenFor(const PcmFormat& format) const { return m_sink && format == m_format; }

    void shutDown()
    {
        dropEverything();
        closeDevice();
    }

  private:
    bool openDevice(const QAudioDevice& output, const PcmFormat& format)
    {
        if (output.isNull())
            return false;
        QAudioFormat audioFormat;
        audioFormat.setSampleRate(format.sampleRate);
        audioFormat.setChannelCount(format.channels);
        audioFormat.setSampleFormat(QAudioFormat::Int16);
        m_output = output;
        m_sink = std::make_unique<QAudioSink>(output, audioFormat);
        m_sink->setBufferSize(audioFormat.bytesForDuration(serverLatencyMs(m_onClear) * 1000));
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

    // A pushed stream that runs dry asks the sound server to say when it has drained, giving the output
    // object itself as the answer's address, and stopping the output does not take that request back. So
    // the stopped output is deleted only once a round trip to the server (a stream opened and closed at
    // once) has brought in every answer asked for before.
    void closeDevice()
    {
        if (m_sink) {
            m_sink->stop();
            QAudioSink roundTrip(m_output, m_sink->format());
            roundTrip.start();
            roundTrip.stop();
        }
        m_sink.reset();
        m_device = nullptr;
    }

    // The output stays open: what the sound server has already taken is no more than its short buffer.
    void dropEverything()
    {
        m_waiting.clear();
        m_padding = 0;
        m_feedTimer.stop();
    }

    void feedDevice()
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
                const qint64 written =
                    m_device->write(m_waiting.constData(), frames * m_format.bytesPerFrame());
                if (written > 0)
                    m_waiting.remove(0, written);
            }
        }
        if (m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError) {
            dropEverything();
            closeDevice();
            m_drained();
            return;
        }
        if (pendingBytes() == 0) {
            if (m_waiting.isEmpty())
                m_feedTimer.stop();
            m_drained();
        }
    }

    qint64 bytesInDevice() const
    {
        if (!m_sink || m_sink->state() == QAudio::StoppedState)
            return 0;
        return qMax<qint64>(0, m_sink->bufferSize() - m_sink->bytesFree());
    }

    const DeviceSink::OnClear m_onClear;
    const std::function<void()> m_drained;
    QAudioDevice m_output;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr;
    PcmFormat m_format;
    QByteArray m_waiting; // not yet taken by the device
    qint64 m_padding = 0; // silence at the end of what was handed over, which nobody waits for
    bool m_suspended = false;
    QTimer m_feedTimer{this}; // a child, so it moves to the feeding thread with its owner
};

DeviceSink::DeviceSink(QObject* parent, OnClear onClear) : QObject(parent)
{
    // The news that everything was played goes to this sink's own thread, as the handler expects.
    m_feeder = new DeviceFeeder(onClear, [this] {
        QMetaObject::invokeMethod(
            this, [this] { reportDrained(); }, Qt::QueuedConnection);
    });
    m_thread.setObjectName(QStringLiteral("sound output"));
    m_feeder->moveToThread(&m_thread);
    m_thread.start();
}

DeviceSink::~DeviceSink()
{
    onFeeder([this] { m_feeder->shutDown(); });
    m_thread.quit();
    m_thread.wait();
    delete m_feeder;
}

template <typename Work> void DeviceSink::onFeeder(Work&& work) const
{
    QMetaObject::invokeMethod(m_feeder, std::forward<Work>(work), Qt::BlockingQueuedConnection);
}

// The default output is looked up on this sink's own thread, where the program first used the sound system,
// and only when an output must be opened.
QAudioDevice DeviceSink::outputFor(const PcmFormat& format) const
{
    bool open = false;
    onFeeder([&] { open = m_feeder->isOpenFor(format); });
    return open ? QAudioDevice() : QMediaDevices::defaultAudioOutput();
}

void DeviceSink::write(const PcmFormat& format, const QByteArray& samples)
{
    const QAudioDevice output = outputFor(format);
    onFeeder([&] { m_feeder->write(output, format, samples); });
}

void DeviceSink::clear()
{
    onFeeder([this] { m_feeder->clear(); });
}

void DeviceSink::prepare(const PcmFormat& format)
{
    const QAudioDevice output = outputFor(format);
    onFeeder([&] { m_feeder->prepare(output, format); });
}

void DeviceSink::drain()
{
    onFeeder([this] { m_feeder->drain(); });
}

void DeviceSink::suspend()
{
    onFeeder([this] { m_feeder->suspend(); });
}

void DeviceSink::resume()
{
    onFeeder([this] { m_feeder->resume(); });
}

qint64 DeviceSink::pendingBytes() const
{
    qint64 pending = 0;
    onFeeder([&] { pending = m_feeder->pendingBytes(); });
    return pending;
}

} // namespace speech
