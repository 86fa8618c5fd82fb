#include "wordlists/cp936_stream.h"

#include <QFileInfo>

namespace wordcount {

Cp936Stream::Cp936Stream(const QString& path, qint64 pieceBytes)
    : m_file(path), m_decoder("GBK"), m_pieceBytes(qMax<qint64>(1, pieceBytes))
{
    // A folder opens as a file on some systems and then fails on the first read; refuse it here.
    if (!QFileInfo(path).isDir())
        m_file.open(QIODevice::ReadOnly);
}

std::optional<QString> Cp936Stream::next()
{
    if (m_ended || !m_file.isOpen())
        return std::nullopt;
    const QByteArray bytes = m_file.read(m_pieceBytes);
    if (bytes.isEmpty()) {
        m_ended = true;
        m_failed = m_file.error() != QFileDevice::NoError;
        if (m_failed)
            return std::nullopt;
        // A lead byte at the very end waits in the decoder; one blank pushes it out as U+FFFD.
        QString rest = m_decoder(QByteArrayView(" "));
        rest.chop(1);
        return rest.isEmpty() ? std::nullopt : std::optional<QString>(rest);
    }
    return m_decoder(bytes);
}

} // namespace wordcount
