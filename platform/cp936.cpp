#include "platform/cp936.h"

#include "platform/regular_file.h"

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

QStringList decodeCp936Lines(QByteArrayView bytes)
{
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

std::optional<QStringList> readCp936Lines(const QString& path, qint64 maxBytes)
{
    const FileBytes file = readRegularFile(path, maxBytes);
    if (!file)
        return std::nullopt;
    return decodeCp936Lines(file.bytes);
}

bool writeCp936Lines(const QString& path, const QStringList& lines, Cp936WriteError* error)
{
    const auto fail = [error](Cp936WriteError::Kind kind, qsizetype line = -1) {
        if (error)
            *error = {kind, line};
        return false;
    };
    QByteArray bytes;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.contains(u'\r') || line.contains(u'\n'))
            return fail(Cp936WriteError::LineBreak, i);
        const std::optional<QByteArray> encoded = encodeCp936(line);
        if (!encoded)
            return fail(Cp936WriteError::NotInCodePage, i);
        bytes += *encoded;
        bytes += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(Cp936WriteError::WriteFailed);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return fail(Cp936WriteError::WriteFailed);
    }
    if (!file.commit())
        return fail(Cp936WriteError::WriteFailed);
    if (error)
        *error = {};
    return true;
}

} // namespace platform
