#pragma once
// The output format names the voice service lists. The choice is kept as the service's state; the
// audio itself is always produced in the synthesiser's own format.

#include <QList>
#include <QString>

namespace speech
{

struct AudioFormatEntry {
    QString name;
    int type;
};

/// "SAFT8kHz8BitMono" (type 4) to "SAFT48kHz16BitStereo" (type 39): nine rates, each in 8-bit mono,
/// 8-bit stereo, 16-bit mono and 16-bit stereo, the type rising by one per entry.
QList<AudioFormatEntry> speechAudioFormats();

} // namespace speech
