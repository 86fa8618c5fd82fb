#include "platform/cp936.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

// Qt reaches code page 936 through ICU's "GBK" (windows-936), which already maps 0x80, A1A4 and
// A1AA as Windows does; the tests hold it to that.
static constexpr const char* kCodecName = "GBK";

// Opening an ICU converter costs more than converting a short text, and ansiCode() runs per
// character in scans, so each thread keeps its converters.
static QStringDecoder& cp936Decoder()
{
    thread_local QStringDecoder decoder(kCodecName);
    decoder.resetState();
    return decoder;
}

static QStringEncoder& cp936Encoder()
{
    thread_local QStringEncoder encoder(kCodecName, QStringConverter::Flag::Stateless);
    encoder.resetState();
    return encoder;
}

QString decodeCp936(QByteArrayView bytes)
{
    QStringDecoder& decoder = cp936Decoder();
    QString text = decoder(bytes);
    // A lead byte at the very end would stay in the decoder's state and vanish; feeding one blank
    // flushes it as U+FFFD, so a cut-off file shows where it was cut.
    text += decoder(QByteArrayView(" "));
    text.chop(1);
    return text;
}

std::optional<QByteArray> encodeCp936(QStringView text)
{
    QStringEncoder& encoder = cp936Encoder();
    QByteArray bytes = encoder(text);
    // A character without a form comes out as "?" and a best-fit mapping as another character:
    // only an exact round trip counts. (hasError() is no help here: resetState() keeps it set.)
    if (decodeCp936(bytes) != text)
        return std::nullopt;
    return bytes;
}

std::optional<QStringList> readCp936Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    // Trail bytes of code page 936 are never CR or LF, so splitting the decoded text is safe.
    const QString text = decodeCp936(bytes);
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line.toString());
        start = end + 1;
    }
    return lines;
}

bool writeCp936Lines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::optional<QByteArray> encoded = encodeCp936(line);
        if (!encoded)
            return false;
        bytes += *encoded;
        bytes += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
