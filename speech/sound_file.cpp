#include "speech/sound_file.h"

#include "speech/mp3_decoder.h"

#include <QSaveFile>
#include <sndfile.h>

#include <memory>

namespace speech {

namespace {

// A sound is held whole while it is open; a larger one is refused rather than exhausting memory.
constexpr qint64 kLargestSoundBytes = 512LL * 1024 * 1024;
constexpr int kDefaultFileFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

std::optional<SoundData> readWithSndfile(const platform::RegularFile& file)
{
    SF_INFO info{};
    SndfileHandle sound(sf_open_fd(file.descriptor(), SFM_READ, &info, 0));
    if (!sound || info.channels < 1 || info.channels > 2 || info.samplerate <= 0)
        return std::nullopt;
    // mp3 goes to the mp3 decoder, whatever this libsndfile can do.
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
        return std::nullopt;
    SoundData data{{info.samplerate, info.channels}, {}, info.format};
    if (info.frames * data.format.bytesPerFrame() > kLargestSoundBytes)
        return std::nullopt;
    data.samples.resize(qsizetype(info.frames) * data.format.bytesPerFrame());
    const sf_count_t read = sf_readf_short(sound.get(), reinterpret_cast<short*>(data.samples.data()), info.frames);
    data.samples.truncate(qsizetype(qMax<sf_count_t>(read, 0)) * data.format.bytesPerFrame());
    return data;
}

} // namespace

std::optional<SoundData> readSoundFile(const QString& path, platform::FileRefusal* refusal)
{
    // Opened once, without waiting: a named pipe or a device is refused here, and both libraries read
    // this opening, whatever the name comes to stand for meanwhile. No sound file is longer than the
    // sound it holds.
    const platform::RegularFile file(path, kLargestSoundBytes);
    if (refusal)
        *refusal = file.refusal();
    if (!file)
        return std::nullopt;
    if (std::optional<SoundData> data = readWithSndfile(file))
        return data;
    std::optional<DecodedAudio> decoded = decodeMp3(file);
    if (!decoded)
        return std::nullopt;
    return SoundData{decoded->format, std::move(decoded->samples), kDefaultFileFormat};
}

bool writeSoundFile(const QString& path, const SoundData& sound)
{
    SF_INFO info{};
    info.samplerate = sound.format.sampleRate;
    info.channels = sound.format.channels;
    info.format = sound.fileFormat;
    if (!sf_format_check(&info))
        info.format = kDefaultFileFormat;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        // libsndfile writes straight into the save file's temporary and seeks back to finish the header.
        SndfileHandle out(sf_open_fd(file.handle(), SFM_WRITE, &info, 0));
        if (!out)
            return false;
        const sf_count_t frames = sound.frames();
        if (sf_writef_short(out.get(), reinterpret_cast<const short*>(sound.samples.constData()), frames) != frames)
            return false;
        sf_write_sync(out.get());
    }
    return file.commit();
}

} // namespace speech
