// The recorder's sound files: any file is read as a sound of one or two channels and whole frames, or
// refused; a sound that is read is saved as the recorder saves it and reads back the same.
#include "fuzz/fuzz_file.h"
#include "speech/sound_file.h"

#include <cstdlib>

namespace
{

bool wellFormed(const speech::SoundData& sound)
{
    return sound.format.sampleRate > 0 && sound.format.channels >= 1 && sound.format.channels <= 2 &&
           sound.samples.size() % sound.format.bytesPerFrame() == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzFolder folder;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<speech::SoundData> sound =
        speech::readSoundFile(folder.write(QStringLiteral("in.wav"), bytes));
    if (!sound)
        return 0;
    if (!wellFormed(*sound))
        std::abort();
    const QString saved = folder.path() + QStringLiteral("/saved.wav");
    if (!speech::writeSoundFile(saved, *sound))
        std::abort();
    const std::optional<speech::SoundData> back = speech::readSoundFile(saved);
    if (!back || !wellFormed(*back) || back->format != sound->format || back->frames() != sound->frames())
        std::abort();
    return 0;
}
