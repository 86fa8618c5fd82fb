#pragma once
// The reference the table decoder is held to: code page 936 read by the converter itself, and the line
// splitter as it was before the table, which had the converter decode a block at a time into one
// buffer and searched the text for LF. Kept here, unchanged, only so that tests, the fuzz target and
// the benchmark can compare the two on the same bytes.

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <algorithm>
#include <functional>

namespace converter_cp936
{

inline QStringDecoder& converter()
{
    thread_local QStringDecoder decoder("GBK");
    decoder.resetState();
    return decoder;
}

/// The converter's reading of the bytes; a blank after them flushes a lead byte left at the end.
inline QString text(QByteArrayView bytes)
{
    QStringDecoder& decoder = converter();
    QString text = decoder(bytes);
    text += decoder(QByteArrayView(" "));
    text.chop(1);
    return text;
}

inline void forEachLine(QByteArrayView bytes, const std::function<bool(QStringView)>& visit,
                        qsizetype blockBytes = 64 * 1024)
{
    QStringDecoder& decoder = converter();
    QString text;
    qsizetype carried = 0;
    for (qsizetype at = 0;; at += blockBytes) {
        const QByteArrayView block = bytes.sliced(at, std::min(blockBytes, bytes.size() - at));
        const bool lastBlock = at + block.size() >= bytes.size();
        text.resize(carried + decoder.requiredSpace(block.size() + 1));
        QChar* const begin = text.data();
        QChar* end = decoder.appendToBuffer(begin + carried, block);
        if (lastBlock)
            end = decoder.appendToBuffer(end, QByteArrayView(" ")) - 1;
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

inline QStringList lines(QByteArrayView bytes)
{
    QStringList lines;
    forEachLine(bytes, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    return lines;
}

} // namespace converter_cp936
