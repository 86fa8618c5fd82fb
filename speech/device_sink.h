#pragma once
// A PcmSink that plays through the system's default sound output (QAudioSink in push mode). The output is
// opened once and kept open, with a short buffer, so that speech starts as soon as its first samples exist.
// The output and the feeding of its short buffer live on a thread of their own: no work of the window
// thread, however long, can leave the buffer to run dry.

#include "speech/pcm_sink.h"

#include <QAudioDevice>
#include <QObject>
#include <QThread>

namespace speech {

/// Asks the sound server for short output buffers for every stream of the process. Call at the very
/// start of main, before any other thread runs: it sets an environment variable that the sound
/// library reads.
void requestLowLatencyOutput();

class DeviceFeeder;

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
    /// Runs `work` on the feeding thread and returns once it has run there.
    template <typename Work>
    void onFeeder(Work&& work) const;
    /// The output to open for audio of this format; a null device when one is open for it already.
    QAudioDevice outputFor(const PcmFormat& format) const;

    QThread m_thread;
    DeviceFeeder* m_feeder;
};

} // namespace speech
