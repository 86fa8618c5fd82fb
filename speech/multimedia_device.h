#pragma once
// A sound device driven by command words, as the recorder drives its two devices: open a file, play,
// record, pause, stop, seek, save and close, with the last command that worked kept for the handlers to
// word their status line. Positions and lengths are milliseconds.

#include <QObject>
#include <QString>

namespace speech
{

enum class DeviceCommand { None, Open, Close, Play, Pause, Stop, Record, Save, Seek, Prev };

enum class DeviceError {
    None,
    NotOpen,
    UnreadableFile,
    /// A named pipe, a device, a folder: nothing a sound is read from.
    NotRegularFile,
    /// Larger than any sound the device holds.
    TooLargeFile,
    NoInputDevice,
    NoOutputDevice,
    WriteFailed
};

class MultimediaDevice : public QObject
{
    Q_OBJECT
  public:
    using QObject::QObject;

    /// The file that Open opens and Save writes.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& path) { m_fileName = path; }
    /// Where the next Seek goes.
    void setTo(qint64 ms) { m_seekTarget = ms; }

    /// Runs one command; true when it worked. A command that fails leaves lastCommand() as it was, so no
    /// handler takes the device for playing or recording when it is not.
    bool command(DeviceCommand command);
    DeviceCommand lastCommand() const { return m_lastCommand; }
    /// Opens fileName() as the Open command does, without waiting for the file to be read: opened() tells
    /// how it went. A Close, or another opening, drops the one under way, and opened() is not emitted for it.
    virtual void startOpen() = 0;
    /// Why the last command failed (None when it worked).
    DeviceError error() const { return m_error; }
    /// What the learner is told of that failure beyond error(), when the device knows more; else "".
    QString errorDetail() const { return m_errorDetail; }

    virtual bool isOpen() const = 0;
    /// The open sound's length, 0 when closed.
    virtual qint64 length() const = 0;
    /// The current position, 0 when closed; at length() once a playback has reached the end.
    virtual qint64 position() const = 0;

  signals:
    /// A playback has reached the end of the sound.
    void playbackFinished();
    /// Raised periodically while the device is open.
    void statusTick();
    /// An opening begun by startOpen() is over; ok as command(Open) would have returned.
    void opened(bool ok);

  protected:
    virtual DeviceError run(DeviceCommand command) = 0;
    qint64 seekTarget() const { return m_seekTarget; }
    void setErrorDetail(const QString& detail) { m_errorDetail = detail; }
    /// Ends an opening begun by startOpen() as command(Open) ends.
    void openFinished(DeviceError error);

  private:
    bool finish(DeviceCommand command, DeviceError error);

    QString m_fileName;
    qint64 m_seekTarget = 0;
    DeviceCommand m_lastCommand = DeviceCommand::None;
    DeviceError m_error = DeviceError::None;
    QString m_errorDetail;
};

} // namespace speech
