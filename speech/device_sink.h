#pragma once
// A PcmSink that plays through the system's default sound output (QAudioSink in push mode). The output is
// opened once and kept open, so that speech starts as soon as its first samples exist. The output and the
// feeding of its buffer live on a thread of their own: no work of the window thread, however long, can leave
// the buffer to run dry.

#include "speech/pcm_sink.h"

#include <QAudioDevice>
#include <QObject>
#include <QThread>

namespace speech
{

/// What the sound server is asked to hold ahead of what is heard for speech, in milliseconds: a new word is
/// heard that soon after its samples exist.
inline constexpr int requestedServerLatencyMs = 40;
/// The same for a player of whole sound files, which never waits on what the server holds: it closes its
/// stream to stop and holds the stream to pause. The server plays on from this much while the program is
/// not run for a moment, as on a machine busy with other work.
inline constexpr int wholeFileServerLatencyMs = 1000;

class DeviceFeeder;

class DeviceSink : public QObject, public PcmSink
{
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
    template <typename Work> void onFeeder(Work&& work) const;
    /// The output to open for audio of this format; a null device when one is open for it already.
    QAudioDevice outputFor(const PcmFormat& format) const;

    QThread m_thread;
    DeviceFeeder* m_feeder;
};

} // namespace speech
