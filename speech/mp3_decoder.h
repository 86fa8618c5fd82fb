#pragma once
// Recorded pronunciations are mp3 files; they are decoded whole, since a word lasts a second or two.

#include "platform/regular_file.h"
#include "speech/pcm_sink.h"

#include <QString>
#include <optional>

namespace speech
{

struct DecodedAudio {
    PcmFormat format;
    QByteArray samples;
};

/// The opened file's audio as 16-bit samples, from its start, or nothing when it cannot be read or is
/// not mp3.
std::optional<DecodedAudio> decodeMp3(const platform::RegularFile& file);
/// decodeMp3() of the file at path, opened as any outside file is.
std::optional<DecodedAudio> decodeMp3File(const QString& path);

} // namespace speech
