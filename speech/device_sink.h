#pragma once
// A PcmSink that plays through the system's default sound output (QAudioSink in push mode). The output is
// opened once and kept open, with a short buffer, so that speech starts as soon as its first samples exist.

#include "speech/pcm_sink.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

namespace speech {

/// What the sound server is asked to keep buffered for each stream, in milliseconds.
inline constexpr int requestedServerLatencyMs = 40;

/// Asks the sound server for short output buffers (requestedServerLatencyMs) for every stream of the
/// process. Call at the very start of main, before any other thread runs: it sets an environment
/// variable that the sound library reads.
void requestLowLatencyOutput();

class DeviceSink : public QObject, public PcmSink {
    Q_OBJECT
public:
    /// How a clear silences what the sound server already holds: by waiting out its short buffer (speech,
    /// which keeps its stream open so the next word starts at once), or by closing the stream (a player of
    /// whole sound files, whose stop must be silent at once).
    enum class OnClear { KeepStream, CloseStream };

    explicit DeviceSink(QObject* parent = nullptr, OnClear onClear = OnClear::KeepStream);
    ~DeviceSink() override;

    void write(const PcmFormat& format, const QByteArray& samples) override;
    void clear() override;
    void suspend() override;
    void resume() override;
    qint64 pendingBytes() const override;
    void prepare(const PcmFormat& format) override;
    void drain() override;

private:
    bool openDevice(const PcmFormat& format);
    void closeDevice();
    void feedDevice();
    qint64 bytesInDevice() const;
    void dropEverything();

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_device = nullptr;
    PcmFormat m_format;
    QByteArray m_waiting;  // not yet taken by the device
    qint64 m_padding = 0;  // silence at the end of what was handed over, which nobody waits for
    bool m_suspended = false;
    OnClear m_onClear;
    QTimer m_feedTimer;
};

} // namespace speech
