/*
 * Reads raw 16-bit mono samples at kRate from the parec process and judges loudness from them.
 * Each reader loops on short waits that also let the application's events run, appends whatever
 * bytes arrived, and reads them as qint16 samples. hears and quietFor share listenUntil, which
 * tests the samples against a condition as they come in. loudestOver and loudnessUntil take the
 * peak absolute value over a span.
 */
#include "monitor_recorder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

int MonitorRecorder::loudestOver(int ms)
{
    // Each sample is two bytes, so 500 ms at 16000 samples a second wants 16000 bytes.
    const qsizetype wanted = qsizetype(kRate) * 2 * ms / 1000;
    QByteArray heard;
    QElapsedTimer timer;
    timer.start();
    // Stops once enough bytes have arrived, or 3 s after the span, so a monitor that sends nothing
    // still returns with what little was heard.
    while (heard.size() < wanted && timer.elapsed() < ms + 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_parec.waitForReadyRead(5);
        heard += m_parec.readAll();
    }
    int loudest = 0;
    const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
    // Halving the byte count leaves a trailing odd byte out.
    for (qsizetype i = 0; i < heard.size() / 2; ++i)
        loudest = qMax(loudest, qAbs(int(samples[i])));
    return loudest;
}

bool MonitorRecorder::hears(int level, int limitMs)
{
    return listenUntil([level](qint16 sample) { return qAbs(int(sample)) > level; }, limitMs);
}

bool MonitorRecorder::quietFor(int level, int ms, int limitMs)
{
    const qsizetype wanted = qsizetype(kRate) * ms / 1000;
    qsizetype quiet = 0;
    return listenUntil(
        [&](qint16 sample) {
            // The count lives across reads and starts over at any loud sample. For example, 100 ms
            // needs 1600 quiet samples without a break.
            quiet = qAbs(int(sample)) > level ? 0 : quiet + 1;
            return quiet >= wanted;
        },
        limitMs);
}

bool MonitorRecorder::listenUntil(const std::function<bool(qint16)>& found, int limitMs)
{
    QByteArray heard;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_parec.waitForReadyRead(5);
        heard += m_parec.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
        for (qsizetype i = 0; i < heard.size() / 2; ++i)
            if (found(samples[i]))
                return true;
        heard.remove(0, heard.size() / 2 * 2); // an odd byte waits for the rest of its sample
    }
    return false;
}

QList<int> MonitorRecorder::loudnessUntil(const std::function<bool()>& done, int limitMs, int stretchMs)
{
    // At the default 50 ms, a stretch is 1600 bytes, or 800 samples.
    const qsizetype stretchBytes = qsizetype(kRate) * 2 * stretchMs / 1000;
    QList<int> loudness;
    QByteArray heard;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        m_parec.waitForReadyRead(5);
        heard += m_parec.readAll();
        while (heard.size() >= stretchBytes) {
            int loudest = 0;
            const auto* samples = reinterpret_cast<const qint16*>(heard.constData());
            for (qsizetype i = 0; i < stretchBytes / 2; ++i)
                loudest = qMax(loudest, qAbs(int(samples[i])));
            loudness << loudest;
            heard.remove(0, stretchBytes);
            // done() is asked only after a whole stretch, so the list always ends with the stretch
            // during which it came to hold.
            if (done())
                return loudness;
        }
    }
    return loudness;
}
