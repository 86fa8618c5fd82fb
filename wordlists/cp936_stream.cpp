/*
 * Reads a code page 936 file in pieces through one GBK decoder that keeps its state between calls,
 * so a two-byte character split across two pieces still decodes whole. Each next() reads at
 * m_offset and moves the offset on; the first empty or failed read ends the stream for good.
 */
#include "wordlists/cp936_stream.h"

namespace wordlists
{

Cp936Stream::Cp936Stream(std::shared_ptr<const platform::RegularFile> file, qint64 pieceBytes)
    : m_file(std::move(file)), m_decoder("GBK"), m_pieceBytes(qMax<qint64>(1, pieceBytes))
{
}

Cp936Stream::Cp936Stream(const QString& path, qint64 pieceBytes)
    : Cp936Stream(std::make_shared<const platform::RegularFile>(path, platform::kNoSizeCeiling), pieceBytes)
{
}

std::optional<QString> Cp936Stream::next()
{
    if (m_ended || !isOpen())
        return std::nullopt;
    QByteArray bytes(qsizetype(m_pieceBytes), Qt::Uninitialized);
    const qint64 got = m_file->readAt(m_offset, bytes.data(), m_pieceBytes);
    if (got <= 0) {
        m_ended = true;
        m_failed = got < 0;
        if (m_failed)
            return std::nullopt;
        // A lead byte at the very end waits in the decoder; one blank pushes it out as U+FFFD.
        QString rest = m_decoder(QByteArrayView(" "));
        // Removes the blank's own character, leaving only what the held byte produced; with
        // nothing held this is empty and next() returns nullopt.
        rest.chop(1);
        return rest.isEmpty() ? std::nullopt : std::optional<QString>(rest);
    }
    m_offset += got;
    bytes.truncate(qsizetype(got));
    return m_decoder(bytes);
}

} // namespace wordlists
