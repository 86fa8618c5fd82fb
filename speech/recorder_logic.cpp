/*
 * Turns the recorder window's actions into command sequences on two devices: the recording device
 * records into and plays back the buffer file, and the file device plays a chosen file.
 * m_openedFileMode picks which device play, pause, stop and the counter act on. m_paused makes the
 * next play or record continue in place. m_opening blocks listen, pause, stop and seek while an
 * asynchronous open runs. Device signals feed the status line, slider and one-second counter, and
 * each visible change ends in viewChanged.
 */
#include "speech/recorder_logic.h"

#include "platform/program_state.h"
#include "platform/regular_file.h"
#include "platform/whole_file_save.h"

#include <QFileInfo>

namespace speech
{

namespace
{

constexpr int kCounterIntervalMs = 1000;
const QString kDefaultSoundName = QStringLiteral("mySound.wav");
const QString kBufferName = QStringLiteral("mytemp.wav");
// The template and the recordings are held whole while they are copied; the device holds no sound this
// large.
constexpr qint64 kLargestCopiedSound = qint64(1024) * 1024 * 1024;

// A copy is complete or not there at all: a failure leaves the target as it was. Returns what the learner is
// told of a failure, "" when the copy is made.
QString copyWholeFile(const QString& from, const QString& to)
{
    // Read as any outside file is: a pipe under the template's name must not stop the window.
    const platform::FileBytes source = platform::readRegularFile(from, kLargestCopiedSound);
    // A refused or unreadable source leaves the target untouched, and only its file name goes into
    // the message.
    if (!source)
        return QStringLiteral("无法读取 %1").arg(QFileInfo(from).fileName());
    const platform::SaveOutcome saved = platform::saveWholeFile(to, source.bytes);
    return saved ? QString() : platform::saveFailureText(QFileInfo(to).fileName(), saved);
}

QString errorText(DeviceError error)
{
    switch (error) {
    case DeviceError::NotRegularFile:
        return QStringLiteral("不是普通文件");
    case DeviceError::TooLargeFile:
        return QStringLiteral("文件太大");
    case DeviceError::NoInputDevice:
        return QStringLiteral("没有录音设备");
    case DeviceError::NoOutputDevice:
        return QStringLiteral("没有放音设备");
    case DeviceError::WriteFailed:
        return QStringLiteral("保存失败");
    case DeviceError::None:
    case DeviceError::NotOpen:
    case DeviceError::UnreadableFile:
        break;
    }
    return QStringLiteral("无法打开文件");
}

} // namespace

RecorderLogic::RecorderLogic(MultimediaDevice& recordingDevice, MultimediaDevice& fileDevice,
                             RecorderFiles files, SoundFileChooser chooseFile, QObject* parent)
    : QObject(parent), m_recordingDevice(recordingDevice), m_fileDevice(fileDevice),
      m_files(std::move(files)), m_chooseFile(std::move(chooseFile)), m_status(QStringLiteral("准备就绪...")),
      m_shownName(QStringLiteral("*.wav"))
{
    // Both devices report playback end and status ticks here; only the file device opens
    // asynchronously, so only its opened signal is handled.
    connect(&m_timer, &QTimer::timeout, this, &RecorderLogic::countSecond);
    connect(&m_recordingDevice, &MultimediaDevice::playbackFinished, this,
            [this] { deviceDone(this->m_recordingDevice); });
    connect(&m_fileDevice, &MultimediaDevice::playbackFinished, this,
            [this] { deviceDone(this->m_fileDevice); });
    connect(&m_recordingDevice, &MultimediaDevice::statusTick, this, &RecorderLogic::recordingDeviceUpdate);
    connect(&m_fileDevice, &MultimediaDevice::statusTick, this, &RecorderLogic::fileDeviceUpdate);
    connect(&m_fileDevice, &MultimediaDevice::opened, this, &RecorderLogic::chosenFileOpened);
}

void RecorderLogic::record()
{
    // Recording always leaves the opened-file mode, so the file device is closed first.
    m_fileDevice.command(DeviceCommand::Close);
    m_opening = false; // the close dropped a file being opened
    // A pause pending on an opened file's playback is no recording to resume.
    const bool recordingPaused = m_paused && !m_openedFileMode;
    m_openedFileMode = false;
    setRepeating(false);
    // Resumes a paused recording in place. If the device refuses, this falls through to a fresh
    // recording, which starts again from the template.
    if (recordingPaused && m_recordingDevice.command(DeviceCommand::Record)) {
        setStatus(QStringLiteral("正在录音..."));
        m_paused = false;
        return; // the device's next status update restarts the counter
    }
    startNewRecording();
}

bool RecorderLogic::startNewRecording()
{
    m_paused = false;
    // Puts the recording device back to its start and closes it before the buffer file is
    // overwritten.
    m_recordingDevice.command(DeviceCommand::Prev);
    m_recordingDevice.command(DeviceCommand::Pause);
    m_recordingDevice.command(DeviceCommand::Close);
    setCounting(false);
    // Each check below stops with its reason in the status line, with the counter already stopped.
    if (!QFileInfo::exists(m_files.templateFile)) {
        setStatus(QStringLiteral("找不到录音模板 11.wav"));
        return false;
    }
    if (!m_files.bufferFolderProblem.isEmpty()) {
        setStatus(m_files.bufferFolderProblem);
        return false;
    }
    // The buffer is overwritten with the template, so the new recording takes the template's
    // format.
    if (const QString problem = copyWholeFile(m_files.templateFile, m_files.bufferFile); !problem.isEmpty()) {
        setStatus(problem);
        return false;
    }
    m_recordingDevice.setFileName(m_files.bufferFile);
    if (!m_recordingDevice.command(DeviceCommand::Open) ||
        !m_recordingDevice.command(DeviceCommand::Record)) {
        // Read before the Close command below, so the message reports the failing Open or Record.
        const DeviceError error = m_recordingDevice.error();
        const QString detail = m_recordingDevice.errorDetail();
        m_recordingDevice.command(DeviceCommand::Close);
        failWith(error, detail);
        return false;
    }
    setStatus(QStringLiteral("正在录音..."));
    m_shownName = kBufferName;
    m_currentPath = m_files.bufferFile;
    m_recordSeconds = 0;
    setCounting(true);
    emit viewChanged();
    return true;
}

void RecorderLogic::listen()
{
    // While the chosen file is still being read there is nothing to play yet, so the click is
    // ignored.
    if (!m_opening)
        play();
}

bool RecorderLogic::play()
{
    // Reset here; pause() puts the old value back after a resume, so the counter goes on from
    // where it stood.
    m_recordSeconds = 0;
    if (m_paused) {
        // The device the pause was made on: the file device in opened-file mode, otherwise the
        // recording device.
        MultimediaDevice& device = m_openedFileMode ? m_fileDevice : m_recordingDevice;
        m_paused = false;
        // A device that cannot go on (closed meanwhile) plays afresh below.
        if (device.command(DeviceCommand::Play)) {
            setStatus(QStringLiteral("正在播音..."));
            setCounting(true);
            return true;
        }
    }
    bool played = false;
    if (m_openedFileMode) {
        m_recordingDevice.command(DeviceCommand::Close);
        m_fileDevice.command(DeviceCommand::Close);
        m_fileDevice.setFileName(m_currentPath);
        // The file is reopened from m_currentPath each time, so a fresh play starts at its
        // beginning.
        played = m_fileDevice.command(DeviceCommand::Open) && m_fileDevice.command(DeviceCommand::Play);
        if (!played)
            failWith(m_fileDevice.error(), m_fileDevice.errorDetail());
    } else {
        // The recording so far goes into the buffer file; a closed device has nothing to add.
        if (m_recordingDevice.isOpen() && !m_recordingDevice.command(DeviceCommand::Save)) {
            failWith(m_recordingDevice.error(), m_recordingDevice.errorDetail());
        } else {
            m_recordingDevice.command(DeviceCommand::Close);
            m_recordingDevice.setFileName(m_files.bufferFile);
            m_shownName = kBufferName;
            m_currentPath = m_files.bufferFile;
            // Reopening the buffer reads back what Save just wrote, so playback covers the whole
            // recording.
            played = m_recordingDevice.command(DeviceCommand::Open) &&
                     m_recordingDevice.command(DeviceCommand::Play);
            if (!played)
                failWith(m_recordingDevice.error(), m_recordingDevice.errorDetail());
        }
    }
    if (!played) {
        m_recordingDevice.command(DeviceCommand::Close);
        return false;
    }
    setStatus(QStringLiteral("正在播音..."));
    setCounting(true);
    return true;
}

void RecorderLogic::openFile()
{
    // Set before the dialog, so the recorder stays in opened-file mode even when the user cancels.
    m_openedFileMode = true;
    const QString path = chooseSoundFile(QStringLiteral("open"), QStringLiteral("打开文件"));
    m_recordingDevice.command(DeviceCommand::Close);
    m_fileDevice.command(DeviceCommand::Close);
    setCounting(false);
    // Closing m_fileDevice dropped any file still being read.
    m_opening = path.size() >= 4;
    emit viewChanged();
    if (!m_opening) {
        // Both devices are closed now: nothing is recording or playing any more.
        setStatus(QStringLiteral("准备就绪..."));
        return;
    }
    m_fileDevice.setFileName(path);
    m_fileDevice.startOpen();
}

void RecorderLogic::chosenFileOpened(bool ok)
{
    m_opening = false;
    if (!ok) {
        failWith(m_fileDevice.error(), m_fileDevice.errorDetail());
        emit viewChanged();
        return;
    }
    m_sliderMaximum = m_fileDevice.length();
    m_sliderValue = 0;
    m_shownName = m_fileDevice.fileName();
    m_currentPath = m_fileDevice.fileName();
    m_recordSeconds = 0;
    setStatus(QStringLiteral("准备就绪..."));
    emit viewChanged();
}

void RecorderLogic::saveRecording()
{
    if (m_openedFileMode)
        return; // only a recording can be saved
    const QString path = chooseSoundFile(QStringLiteral("save"), QStringLiteral("保存文件"));
    if (path.isEmpty())
        return;
    // As in play(), the recording is first written into the buffer, and then the buffer is copied
    // whole to the chosen path.
    if (m_recordingDevice.isOpen() && !m_recordingDevice.command(DeviceCommand::Save)) {
        failWith(m_recordingDevice.error(), m_recordingDevice.errorDetail());
        return;
    }
    m_recordingDevice.command(DeviceCommand::Close);
    m_recordingDevice.setFileName(m_files.bufferFile);
    if (const QString problem = copyWholeFile(m_files.bufferFile, path); !problem.isEmpty()) {
        failWith(DeviceError::WriteFailed, problem);
        return;
    }
    setStatus(QStringLiteral("录音已保存完毕  "));
}

void RecorderLogic::pause()
{
    if (m_opening)
        return;
    setCounting(false);
    if (m_openedFileMode) {
        m_fileDevice.command(DeviceCommand::Pause);
        // The status line doubles as the pause state: the first press shows the paused text, and
        // the second press finds that text and plays on.
        if (m_status != QStringLiteral("暂停播放")) {
            setStatus(QStringLiteral("暂停播放"));
            m_paused = true;
        } else {
            // A second press goes on playing, and the counter goes on from where it stood.
            const int seconds = m_recordSeconds;
            const bool played = play();
            // play() reset the counter; it is put back whether or not playing worked.
            m_recordSeconds = seconds;
            if (played)
                setStatus(QStringLiteral("继续播放"));
        }
        return;
    }
    // The status names what was paused. Any other last command leaves the status as it was, but
    // the pause is still sent.
    if (m_recordingDevice.lastCommand() == DeviceCommand::Play)
        setStatus(QStringLiteral("暂停播放"));
    else if (m_recordingDevice.lastCommand() == DeviceCommand::Record)
        setStatus(QStringLiteral("暂停录音"));
    m_recordingDevice.command(DeviceCommand::Pause);
    m_paused = true;
}

void RecorderLogic::stop()
{
    if (m_opening)
        return;
    m_recordSeconds = 0;
    showSeconds();
    setCounting(false);
    // A stop ends a pending pause too, so the next play starts afresh.
    m_paused = false;
    if (m_openedFileMode) {
        if (m_fileDevice.lastCommand() == DeviceCommand::Play)
            setStatus(QStringLiteral("停止播放"));
        // Pausing silences the file device, then closing drops the file; the next play opens it
        // again from m_currentPath.
        m_fileDevice.command(DeviceCommand::Pause);
        m_fileDevice.command(DeviceCommand::Close);
        return;
    }
    switch (m_recordingDevice.lastCommand()) {
    case DeviceCommand::Play:
        setStatus(QStringLiteral("停止播放"));
        break;
    case DeviceCommand::Record:
        setStatus(QStringLiteral("停止录音"));
        break;
    case DeviceCommand::Pause:
        setStatus(QStringLiteral("完全停止"));
        break;
    default:
        break;
    }
    // Stop keeps the buffer open on the recording device, whereas the file device above is closed.
    m_recordingDevice.command(DeviceCommand::Stop);
}

void RecorderLogic::setRepeating(bool checked)
{
    if (m_loop == checked)
        return;
    m_loop = checked;
    emit viewChanged();
}

void RecorderLogic::seek(qint64 value)
{
    if (m_opening)
        return;
    m_sliderValue = value;
    // The value goes to the file device as a seek target, and playback goes on from there. The
    // slider takes the new value at once.
    m_fileDevice.setTo(value);
    m_fileDevice.command(DeviceCommand::Seek);
    m_fileDevice.command(DeviceCommand::Play);
}

void RecorderLogic::deviceDone(MultimediaDevice& device)
{
    // Only a playback that reached its last position is announced; a finish after other commands
    // leaves the status as it is.
    if (device.lastCommand() == DeviceCommand::Play && atEnd(device))
        setStatus(QStringLiteral("播音结束"));
}

void RecorderLogic::recordingDeviceUpdate()
{
    // In opened-file mode the recording device is closed, so its ticks are ignored.
    if (m_openedFileMode)
        return;
    const bool playing = m_recordingDevice.lastCommand() == DeviceCommand::Play;
    if ((playing && !atEnd(m_recordingDevice)) || m_recordingDevice.lastCommand() == DeviceCommand::Record)
        setCounting(true);
    // With repeat on, a playback that reached its end starts again from the buffer.
    if (playing && m_loop && atEnd(m_recordingDevice))
        play();
}

void RecorderLogic::fileDeviceUpdate()
{
    if (m_fileDevice.lastCommand() != DeviceCommand::Play)
        return;
    if (!atEnd(m_fileDevice))
        setCounting(true);
    if (m_sliderValue != m_fileDevice.position()) {
        m_sliderValue = m_fileDevice.position();
        emit viewChanged();
    }
    // With repeat on, the opened file is played again from its start through play().
    if (m_loop && atEnd(m_fileDevice))
        play();
}

void RecorderLogic::countSecond()
{
    // The counter stops with the sound it counts: at the end of a playback, or when its device is closed.
    const MultimediaDevice& device = m_openedFileMode ? m_fileDevice : m_recordingDevice;
    // For a closed SoundDevice, length and position are both 0, so atEnd holds and the counter
    // stops. Recording is exempt because its position always equals its length.
    if (device.lastCommand() != DeviceCommand::Record && atEnd(device))
        setCounting(false);
    // The tick that finds the end still counts one more second after stopping the timer.
    ++m_recordSeconds;
    showSeconds();
}

void RecorderLogic::unload()
{
    setCounting(false);
    m_recordingDevice.command(DeviceCommand::Close);
    m_fileDevice.command(DeviceCommand::Close);
}

QString RecorderLogic::chooseSoundFile(const QString& mode, const QString& title)
{
    QString path = m_chooseFile ? m_chooseFile(mode, title, kDefaultSoundName) : QString();
    // A path starting with '*', like the "*.wav" placeholder, is treated as no choice.
    if (path.startsWith(u'*'))
        path.clear();
    const int lastSeparator = path.lastIndexOf(u'/');
    // The folder keeps its trailing slash: "/s/a.wav" gives "/s/". A bare name, or "/a.wav" with
    // the separator at 0, leaves the folder unchanged.
    if (lastSeparator > 0)
        platform::program::lastDialogFolder = path.left(lastSeparator + 1);
    m_chosenPath = path;
    return path;
}

void RecorderLogic::setStatus(const QString& text)
{
    if (m_status == text)
        return;
    m_status = text;
    emit viewChanged();
}

void RecorderLogic::setCounting(bool counting)
{
    // Only an inactive timer is started, so repeated calls do not push the next tick back.
    if (!counting)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(kCounterIntervalMs);
}

void RecorderLogic::showSeconds()
{
    m_secondsText = QString::number(m_recordSeconds);
    emit viewChanged();
}

void RecorderLogic::failWith(DeviceError error, const QString& detail)
{
    setCounting(false);
    // A device's own detail wins over the generic text for its error code.
    setStatus(detail.isEmpty() ? errorText(error) : detail);
}

bool RecorderLogic::atEnd(const MultimediaDevice& device) const
{
    // Both values are in milliseconds as the device reports them, so a closed device's 0 and 0
    // counts as at the end.
    return device.position() == device.length();
}

} // namespace speech
