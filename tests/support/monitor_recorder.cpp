#include "monitor_recorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

int MonitorRecorder::loudestOver(int ms)
{
    const qsizetype wanted = qsizetype(kRate) * 2 * ms / 1000;
    QByteArray heard;
    QElapsedTimer timer;
    timer.start();
    while (heard.size() < wanted && timer.elapsed() < ms + 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_parec.waitForReadyRead(5);
        heard += m_parec.readAll();
    }
    int loudest = 0;
    const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
    for (qsizetype i = 0; i < heard.size() / 2; ++i)
        loudest = qMax(loudest, qAbs(int(samples[i])));
    return loudest;
}
