#include "platform/cp936.h"

#include "platform/regular_file.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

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

// The line reader's own decoder: a caller's visit may decode text with cp936Decoder() while a file
// is being streamed.
static QStringDecoder& cp936LineDecoder()
{
    thread_local QStringDecoder decoder(kCodecName);
    decoder.resetState();
    return decoder;
}

QStringList decodeCp936Lines(QByteArrayView bytes)
{
    QStringList lines;
    forEachCp936Line(bytes, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

void forEachCp936Line(QByteArrayView bytes, const std::function<bool(QStringView)>& visit, qsizetype blockBytes)
{
    blockBytes = std::max<qsizetype>(blockBytes, 1);
    QStringDecoder& decoder = cp936LineDecoder();
    // The unfinished last line of the blocks decoded so far, then the next block's text. The decoder
    // keeps a character cut by a block's end for the next block, so blocks may end anywhere; trail
    // bytes of code page 936 are never CR or LF, so a LF always ends a line.
    QString text;
    qsizetype carried = 0;
    for (qsizetype at = 0;; at += blockBytes) {
        const QByteArrayView block = bytes.sliced(at, std::min(blockBytes, bytes.size() - at));
        const bool lastBlock = at + block.size() >= bytes.size();
        text.resize(carried + decoder.requiredSpace(block.size() + 1));
        QChar* const begin = text.data();
        QChar* end = decoder.appendToBuffer(begin + carried, block);
        if (lastBlock) {
            // A lead byte at the very end would stay in the decoder's state and vanish; one blank
            // flushes it as U+FFFD, so a cut-off file shows where it was cut.
            end = decoder.appendToBuffer(end, QByteArrayView(" ")) - 1;
        }
        const QStringView decoded(begin, end - begin);
        qsizetype start = 0;
        while (start < decoded.size()) {
            qsizetype lineEnd = decoded.indexOf(u'\n', start);
            if (lineEnd < 0) {
                if (!lastBlock)
                    break;
                lineEnd = decoded.size();
            }
            QStringView line = decoded.sliced(start, lineEnd - start);
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (!visit(line))
                return;
            start = lineEnd + 1;
        }
        if (lastBlock)
            return;
        carried = std::max<qsizetype>(decoded.size() - start, 0);
        std::copy(begin + start, begin + start + carried, begin);
    }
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
