#pragma once
// Where spoken and recorded audio goes: 16-bit signed samples, interleaved when there are two channels.
// The program plays into a sound device; tests put a sink on a virtual clock in its place.

#include <QByteArray>
#include <QtGlobal>
#include <functional>

namespace speech
{

/// Every spoken or played text or file is one stream; ids are unique in the program and only grow.
using StreamId = quint64;

struct PcmFormat {
    int sampleRate = 22050;
    int channels = 1;
    bool operator==(const PcmFormat&) const = default;
    int bytesPerFrame() const { return channels * 2; }
};

class PcmSink
{
  public:
    virtual ~PcmSink() = default;

    /// Queues the samples behind everything queued so far. A new format drops what is still queued.
    virtual void write(const PcmFormat& format, const QByteArray& samples) = 0;

    /// Drops everything queued, and what is playing falls silent at once.
    virtual void clear() = 0;

    /// Holds playback where it is, keeping what is queued; resume() plays on from there.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    /// Bytes handed over but not played yet.
    virtual qint64 pendingBytes() const = 0;

    /// Gets the output ready for audio of this format, so that the first samples are not held up by it.
    virtual void prepare(const PcmFormat& format) { Q_UNUSED(format); }
    /// Nothing follows for now: what was handed over is played to its very end.
    virtual void drain() {}

    /// Called (on the sink's thread) each time everything handed over has been played.
    void setDrainedHandler(std::function<void()> handler) { m_drained = std::move(handler); }

  protected:
    void reportDrained()
    {
        if (m_drained)
            m_drained();
    }

  private:
    std::function<void()> m_drained;
};

} // namespace speech
