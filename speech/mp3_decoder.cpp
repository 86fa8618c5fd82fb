#include "speech/mp3_decoder.h"

#include <mpg123.h>
#include <unistd.h>

#include <memory>

namespace speech
{

namespace
{

struct HandleCloser {
    void operator()(mpg123_handle* handle) const
    {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};

// A word's recording is small; anything far larger is not one, and is not read into memory.
constexpr qint64 kLargestDecodedBytes = 64 * 1024 * 1024;

} // namespace

std::optional<DecodedAudio> decodeMp3File(const QString& path)
{
    // An mp3 file is smaller than what it decodes to.
    return decodeMp3(platform::RegularFile(path, kLargestDecodedBytes));
}

std::optional<DecodedAudio> decodeMp3(const platform::RegularFile& file)
{
    if (!file)
        return std::nullopt;
    static const bool libraryReady = mpg123_init() == MPG123_OK;
    if (!libraryReady)
        return std::nullopt;
    int error = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleCloser> handle(mpg123_new(nullptr, &error));
    if (!handle)
        return std::nullopt;

    // A damaged file is refused as a whole; the decoder's own notes on each bad frame would only fill stderr.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Whatever the file's rate, ask for 16-bit samples so the output needs one sample form only.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);

    // The decoder reads the opening itself, from its start (another reader may have moved it).
    if (::lseek(file.descriptor(), 0, SEEK_SET) != 0 ||
        mpg123_open_fd(handle.get(), file.descriptor()) != MPG123_OK)
        return std::nullopt;
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
        return std::nullopt;

    DecodedAudio decoded{{int(rate), channels}, {}};
    unsigned char buffer[16384];
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(handle.get(), buffer, sizeof buffer, &done);
        decoded.samples.append(reinterpret_cast<const char*>(buffer), qsizetype(done));
        if (decoded.samples.size() > kLargestDecodedBytes)
            return std::nullopt;
        if (status == MPG123_DONE)
            break;
        if (status == MPG123_NEW_FORMAT) {
            // A change mid-file would need a second output format; keep the first part only.
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            if (rate != decoded.format.sampleRate || channels != decoded.format.channels)
                break;
            continue;
        }
        if (status != MPG123_OK)
            break;
    }
    if (decoded.samples.isEmpty())
        return std::nullopt;
    decoded.samples.truncate(decoded.samples.size() -
                             decoded.samples.size() % decoded.format.bytesPerFrame());
    return decoded;
}

} // namespace speech
