#pragma once
// Recorded pronunciations are mp3 files; they are decoded whole, since a word lasts a second or two.

#include "speech/pcm_sink.h"

#include <QString>
#include <optional>

namespace speech {

struct DecodedAudio {
    PcmFormat format;
    QByteArray samples;
};

/// The file's audio as 16-bit samples, or nothing when the file cannot be read or is not mp3.
std::optional<DecodedAudio> decodeMp3File(const QString& path);

} // namespace speech
