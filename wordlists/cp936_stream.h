#pragma once
// A code page 936 text file read piece by piece, so a scan over a file of any size holds one piece in
// memory at a time. The pieces decode exactly as platform::decodeCp936 decodes the whole file.

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace wordcount {

class Cp936Stream {
public:
    static constexpr qint64 kDefaultPieceBytes = 1 << 20;

    /// Opens path for reading; isOpen() tells whether that worked.
    explicit Cp936Stream(const QString& path, qint64 pieceBytes = kDefaultPieceBytes);

    bool isOpen() const { return m_file.isOpen(); }
    /// The next piece of text, or nullopt at the end of the file or on a read error (failed() then
    /// tells which). A character cut off by the end of the file comes out as U+FFFD.
    std::optional<QString> next();
    bool failed() const { return m_failed; }

private:
    QFile m_file;
    QStringDecoder m_decoder;
    qint64 m_pieceBytes;
    bool m_ended = false;
    bool m_failed = false;
};

} // namespace wordcount
