/*
 * Fills interleaved 16-bit samples of a sine wave, writing the same value to each channel of a
 * frame.
 */
#include "tone_samples.h"

#include <QtMath>

QByteArray toneSamples(int rate, int channels, int ms, double hz, int amplitude)
{
    // Only whole frames are made: 44100 a second for 25 ms gives 1102 frames, and the fraction is
    // dropped.
    const int frames = rate * ms / 1000;
    QByteArray bytes(qsizetype(frames) * channels * 2, Qt::Uninitialized);
    auto* samples = reinterpret_cast<qint16*>(bytes.data());
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * channels + c] = qint16(amplitude * qSin(2 * M_PI * hz * i / rate));
    return bytes;
}
