// Line files: any bytes split into lines that hold no line break, and lines that can be written come
// back from the file as they were written.
#include "fuzz/fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = platform::decodeCp936Lines(bytes);
    QByteArray written;
    bool writable = true;
    for (const QString& line : lines) {
        if (line.contains(u'\n'))
            std::abort();
        const std::optional<QByteArray> encoded = platform::encodeCp936(line);
        if (!encoded || line.contains(u'\r')) {
            writable = false;
            continue;
        }
        written += *encoded + "\r\n";
    }
    if (writable && platform::decodeCp936Lines(written) != lines)
        std::abort();
    return 0;
}
