#pragma once
// A code page 936 text file read piece by piece, so a scan over a file of any size holds one piece in
// memory at a time. The pieces decode exactly as platform::decodeCp936 decodes the whole file.

#include "platform/regular_file.h"

#include <QString>
#include <QStringDecoder>
#include <memory>
#include <optional>

namespace wordlists
{

class Cp936Stream
{
  public:
    static constexpr qint64 kDefaultPieceBytes = 1 << 20;

    /// Reads the opened file; isOpen() tells whether it was opened.
    explicit Cp936Stream(std::shared_ptr<const platform::RegularFile> file,
                         qint64 pieceBytes = kDefaultPieceBytes);
    /// Opens path as any outside file is opened (a regular file, whatever its size) and reads it.
    explicit Cp936Stream(const QString& path, qint64 pieceBytes = kDefaultPieceBytes);

    bool isOpen() const { return bool(*m_file); }
    /// The next piece of text, or nullopt at the end of the file or on a read error (failed() then
    /// tells which). A character cut off by the end of the file comes out as U+FFFD.
    std::optional<QString> next();
    bool failed() const { return m_failed; }
    /// The bytes of the file read so far.
    qint64 bytesRead() const { return m_offset; }

  private:
    std::shared_ptr<const platform::RegularFile> m_file;
    QStringDecoder m_decoder;
    qint64 m_pieceBytes;
    qint64 m_offset = 0;
    bool m_ended = false;
    bool m_failed = false;
};

} // namespace wordlists
