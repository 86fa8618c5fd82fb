#pragma once
// A sine tone as 16-bit samples: what the sound tests play, write and listen for.

#include <QByteArray>

/// ms milliseconds of a sine of hz at rate frames a second, every sample of a frame alike.
QByteArray toneSamples(int rate, int channels, int ms, double hz = 440, int amplitude = 8000);
