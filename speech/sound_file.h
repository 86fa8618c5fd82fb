#pragma once
// Sound files as the recorder's devices hold them: the whole sound as 16-bit samples. Wave and the other
// formats libsndfile knows are read with it, mp3 with the mp3 decoder; recordings are written as wave.

#include "platform/regular_file.h"
#include "speech/pcm_sink.h"

#include <QString>
#include <optional>

namespace speech
{

struct SoundData {
    PcmFormat format;
    QByteArray samples;
    /// libsndfile's format code of the file it came from (wave with 16-bit samples for mp3).
    int fileFormat = 0;

    qint64 frames() const { return samples.size() / format.bytesPerFrame(); }
};

/// The file's whole sound, or nothing when it cannot be read, holds no known sound format or would not
/// fit in memory. An empty sound (a wave file with no samples) counts as a sound. The file is opened as
/// any outside file is; `refusal`, when given, says why a file was not opened at all.
std::optional<SoundData> readSoundFile(const QString& path, platform::FileRefusal* refusal = nullptr);

/// Writes the sound into path in the file format it came from (wave when that cannot be written). The file
/// is replaced whole or left as it was (platform::saveWholeFile()); on failure `problem`, when given, says
/// for the learner why and what was kept.
bool writeSoundFile(const QString& path, const SoundData& sound, QString* problem = nullptr);

} // namespace speech
