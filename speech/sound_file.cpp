/*
 * Reads a whole sound file into memory as 16-bit samples and writes a held sound back. A read
 * opens the file once as a platform::RegularFile and tries libsndfile on its descriptor first,
 * then the mp3 decoder on the same opening. A write has libsndfile encode into a MemoryFile
 * through its virtual I/O, so the header it finishes on close lands in memory too. Only then are
 * the finished bytes handed to platform::saveWholeFile. kLargestSoundBytes caps both the file
 * opened for reading and the decoded samples; the in-memory writer stops at twice that.
 */
#include "speech/sound_file.h"

#include "speech/mp3_decoder.h"

#include "platform/whole_file_save.h"

#include <QFileInfo>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace speech
{

namespace
{

// A sound is held whole while it is open; a larger one is refused rather than exhausting memory.
constexpr qint64 kLargestSoundBytes = 512LL * 1024 * 1024;
// Used for sounds from the mp3 decoder and whenever the sound's own format code fails
// sf_format_check.
constexpr int kDefaultFileFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// Lets every early return close the libsndfile handle; writeSoundFile releases it to call sf_close
// itself and check the result.
struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

std::optional<SoundData> readWithSndfile(const platform::RegularFile& file)
{
    SF_INFO info{};
    SndfileHandle sound(sf_open_fd(file.descriptor(), SFM_READ, &info, 0));
    // Anything libsndfile cannot open, and any rate or channel count outside these bounds, yields
    // nothing, so readSoundFile goes on to the mp3 decoder.
    if (!sound || info.channels < 1 || info.channels > 2 || info.samplerate <= 0)
        return std::nullopt;
    // mp3 goes to the mp3 decoder, whatever this libsndfile can do.
    if ((info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG)
        return std::nullopt;
    SoundData data{{info.samplerate, info.channels}, {}, info.format};
    // Checked before allocating: with 4 bytes per frame, 200,000,000 frames would need 800,000,000
    // bytes, above the 536,870,912-byte limit, and is refused.
    if (info.frames * data.format.bytesPerFrame() > kLargestSoundBytes)
        return std::nullopt;
    // sf_readf_short converts whatever sample type the file stores into 16-bit values, so the
    // buffer holds exactly frames times bytes per frame.
    data.samples.resize(qsizetype(info.frames) * data.format.bytesPerFrame());
    const sf_count_t read =
        sf_readf_short(sound.get(), reinterpret_cast<short*>(data.samples.data()), info.frames);
    // Keeps only the frames actually read, and treats a negative count as zero, so a short read
    // keeps what came before it and an empty file still gives a sound with no samples.
    data.samples.truncate(qsizetype(qMax<sf_count_t>(read, 0)) * data.format.bytesPerFrame());
    return data;
}

// A file in memory that libsndfile writes into, seeking back to finish the header, so that the finished
// bytes can be saved whole.
struct MemoryFile {
    QByteArray bytes;
    // The cursor may be left past the end by a seek; write fills the gap with zeros, and read then
    // returns nothing.
    sf_count_t at = 0;

    // Recovers the MemoryFile from the user-data pointer given to sf_open_virtual.
    static MemoryFile& of(void* file) { return *static_cast<MemoryFile*>(file); }

    static SF_VIRTUAL_IO io()
    {
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* file) -> sf_count_t { return of(file).bytes.size(); };
        // SEEK_SET and any other whence count from 0. A target below zero returns -1 and leaves
        // the cursor unchanged; for example, at 100 with SEEK_CUR and -40 the cursor becomes 60.
        io.seek = [](sf_count_t offset, int whence, void* file) -> sf_count_t {
            MemoryFile& memory = of(file);
            const sf_count_t base = whence == SEEK_CUR   ? memory.at
                                    : whence == SEEK_END ? memory.bytes.size()
                                                         : 0;
            if (base + offset < 0)
                return -1;
            memory.at = base + offset;
            return memory.at;
        };
        io.read = [](void* into, sf_count_t count, void* file) -> sf_count_t {
            MemoryFile& memory = of(file);
            // Copies only what lies between the cursor and the end: with 100 bytes held, the
            // cursor at 90 and 20 asked for, 10 are copied; with the cursor at 120, none are.
            const sf_count_t available =
                std::clamp<sf_count_t>(sf_count_t(memory.bytes.size()) - memory.at, 0, count);
            std::memcpy(into, memory.bytes.constData() + memory.at, size_t(available));
            memory.at += available;
            return available;
        };
        io.write = [](const void* from, sf_count_t count, void* file) -> sf_count_t {
            MemoryFile& memory = of(file);
            // Returns 0 written once the file would pass twice the size cap, so the writer's frame
            // count falls short and writeSoundFile reports failure.
            if (memory.at + count > kLargestSoundBytes * 2)
                return 0;
            if (memory.at + count > memory.bytes.size())
                memory.bytes.resize(qsizetype(memory.at + count), '\0');
            std::memcpy(memory.bytes.data() + memory.at, from, size_t(count));
            memory.at += count;
            return count;
        };
        io.tell = [](void* file) -> sf_count_t { return of(file).at; };
        return io;
    }
};

} // namespace

std::optional<SoundData> readSoundFile(const QString& path, platform::FileRefusal* refusal)
{
    // Opened once, without waiting: a named pipe or a device is refused here, and both libraries read
    // this opening, whatever the name comes to stand for meanwhile. No sound file is longer than the
    // sound it holds.
    const platform::RegularFile file(path, kLargestSoundBytes);
    // The refusal is passed back whether or not the opening succeeded.
    if (refusal)
        *refusal = file.refusal();
    if (!file)
        return std::nullopt;
    if (std::optional<SoundData> data = readWithSndfile(file))
        return data;
    std::optional<DecodedAudio> decoded = decodeMp3(file);
    if (!decoded)
        return std::nullopt;
    // A decoded mp3 carries the wave format code, so saving it writes a wave file.
    return SoundData{decoded->format, std::move(decoded->samples), kDefaultFileFormat};
}

bool writeSoundFile(const QString& path, const SoundData& sound, QString* problem)
{
    SF_INFO info{};
    info.samplerate = sound.format.sampleRate;
    info.channels = sound.format.channels;
    info.format = sound.fileFormat;
    // A format code that libsndfile cannot write at this rate and channel count falls back to
    // 16-bit wave.
    if (!sf_format_check(&info))
        info.format = kDefaultFileFormat;

    const QString name = QFileInfo(path).fileName();
    const auto fail = [&](const QString& text) {
        if (problem)
            *problem = text;
        return false;
    };
    MemoryFile file;
    SF_VIRTUAL_IO io = MemoryFile::io();
    // The io table and file are declared before out, so they outlive the handle that points into
    // them.
    SndfileHandle out(sf_open_virtual(&io, SFM_WRITE, &info, &file));
    if (!out)
        return fail(QStringLiteral("%1 没有保存：无法写成声音文件。").arg(name));
    const sf_count_t frames = sound.frames();
    // A short write fails with out still owning the handle, which then closes it. Otherwise the
    // handle is released before sf_close, so it is not closed twice, and a failing close also
    // fails the save.
    if (sf_writef_short(out.get(), reinterpret_cast<const short*>(sound.samples.constData()), frames) !=
            frames ||
        sf_close(out.release()) != 0)
        return fail(QStringLiteral("%1 没有保存：无法写成声音文件。").arg(name));
    // Reached only after sf_close has finished the header, so file.bytes is the complete file.
    const platform::SaveOutcome saved = platform::saveWholeFile(path, file.bytes);
    return saved ? true : fail(platform::saveFailureText(name, saved));
}

} // namespace speech
