/*
 * Builds the format list with rates outer and sample forms inner, each type one above the last.
 */
#include "speech/audio_formats.h"

namespace speech
{

QList<AudioFormatEntry> speechAudioFormats()
{
    static constexpr int kRatesKHz[] = {8, 11, 12, 16, 22, 24, 32, 44, 48};
    static constexpr const char* kForms[] = {"8BitMono", "8BitStereo", "16BitMono", "16BitStereo"};
    static constexpr int kFirstType = 4;

    QList<AudioFormatEntry> formats;
    for (const int rate : kRatesKHz) {
        for (const char* form : kForms) {
            // Type is 4 plus the entry's index: 11 kHz 16-bit mono is index 6, type 10.
            const int type = kFirstType + int(formats.size());
            formats.append({QStringLiteral("SAFT%1kHz%2").arg(rate).arg(QLatin1String(form)), type});
        }
    }
    return formats;
}

} // namespace speech
