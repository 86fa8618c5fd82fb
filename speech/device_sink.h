#pragma once
// A PcmSink that plays through the system's default sound output (QAudioSink in push mode).

#include "speech/pcm_sink.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QAudioSink;
class QIODevice;

namespace speech {

class DeviceSink : public QObject, public PcmSink {
    Q_OBJECT
public:
    explicit DeviceSink(QObject* parent = nullptr);
    ~DeviceSink() override;

    void write(const PcmFormat& format, const QByteArray& samples) override;
    void clear() override;
    void suspend() override;
    void resume() override;
    qint64 pendingBytes() const override;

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
    bool m_suspended = false;
    QTimer m_feedTimer;
};

} // namespace speech
