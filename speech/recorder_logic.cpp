#include "speech/recorder_logic.h"

#include "platform/program_state.h"
#include "platform/regular_file.h"
#include "platform/whole_file_save.h"

#include <QFileInfo>

namespace speech {

namespace {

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
    if (!source)
        return QStringLiteral("无法读取 %1").arg(QFileInfo(from).fileName());
    const platform::SaveOutcome saved = platform::saveWholeFile(to, source.bytes);
    return saved ? QString() : platform::saveFailureText(QFileInfo(to).fileName(), saved);
}

QString errorText(DeviceError error)
{
    switch (error) {
    case DeviceError::NotRegularFile: return QStringLiteral("不是普通文件");
    case DeviceError::TooLargeFile: return QStringLiteral("文件太大");
    case DeviceError::NoInputDevice: return QStringLiteral("没有录音设备");
    case DeviceError::NoOutputDevice: return QStringLiteral("没有放音设备");
    case DeviceError::WriteFailed: return QStringLiteral("保存失败");
    case DeviceError::None:
    case DeviceError::NotOpen:
    case DeviceError::UnreadableFile: break;
    }
    return QStringLiteral("无法打开文件");
}

} // namespace

RecorderLogic::RecorderLogic(MultimediaDevice& mymm2, MultimediaDevice& mymm3, RecorderFiles files,
                             SoundFileChooser chooseFile, QObject* parent)
    : QObject(parent)
    , mymm2(mymm2)
    , mymm3(mymm3)
    , m_files(std::move(files))
    , m_chooseFile(std::move(chooseFile))
    , m_status(QStringLiteral("准备就绪..."))
    , m_shownName(QStringLiteral("*.wav"))
{
    connect(&m_timer, &QTimer::timeout, this, &RecorderLogic::Timer1_Timer);
    connect(&mymm2, &MultimediaDevice::Done, this, [this] { deviceDone(this->mymm2); });
    connect(&mymm3, &MultimediaDevice::Done, this, [this] { deviceDone(this->mymm3); });
    connect(&mymm2, &MultimediaDevice::StatusUpdate, this, &RecorderLogic::mymm2_StatusUpdate);
    connect(&mymm3, &MultimediaDevice::StatusUpdate, this, &RecorderLogic::mymm3_StatusUpdate);
    connect(&mymm3, &MultimediaDevice::opened, this, &RecorderLogic::chosenFileOpened);
}

void RecorderLogic::Command6_Click()
{
    mymm3.command(DeviceCommand::Close);
    m_opening = false; // the close dropped a file being opened
    // A pause pending on an opened file's playback is no recording to resume.
    const bool recordingPaused = m_paused && !m_openedFileMode;
    m_openedFileMode = false;
    setMyloop(false);
    if (recordingPaused && mymm2.command(DeviceCommand::Record)) {
        setStatus(QStringLiteral("正在录音..."));
        m_paused = false;
        return; // the device's next status update restarts the counter
    }
    startNewRecording();
}

bool RecorderLogic::startNewRecording()
{
    m_paused = false;
    mymm2.command(DeviceCommand::Prev);
    mymm2.command(DeviceCommand::Pause);
    mymm2.command(DeviceCommand::Close);
    setCounting(false);
    if (!QFileInfo::exists(m_files.templateFile)) {
        setStatus(QStringLiteral("找不到录音模板 11.wav"));
        return false;
    }
    if (!m_files.bufferFolderProblem.isEmpty()) {
        setStatus(m_files.bufferFolderProblem);
        return false;
    }
    if (const QString problem = copyWholeFile(m_files.templateFile, m_files.bufferFile); !problem.isEmpty()) {
        setStatus(problem);
        return false;
    }
    mymm2.setFileName(m_files.bufferFile);
    if (!mymm2.command(DeviceCommand::Open) || !mymm2.command(DeviceCommand::Record)) {
        const DeviceError error = mymm2.error();
        const QString detail = mymm2.errorDetail();
        mymm2.command(DeviceCommand::Close);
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

void RecorderLogic::Command7_Click()
{
    if (!m_opening)
        play();
}

bool RecorderLogic::play()
{
    m_recordSeconds = 0;
    if (m_paused) {
        MultimediaDevice& device = m_openedFileMode ? mymm3 : mymm2;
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
        mymm2.command(DeviceCommand::Close);
        mymm3.command(DeviceCommand::Close);
        mymm3.setFileName(m_currentPath);
        played = mymm3.command(DeviceCommand::Open) && mymm3.command(DeviceCommand::Play);
        if (!played)
            failWith(mymm3.error(), mymm3.errorDetail());
    } else {
        // The recording so far goes into the buffer file; a closed device has nothing to add.
        if (mymm2.isOpen() && !mymm2.command(DeviceCommand::Save)) {
            failWith(mymm2.error(), mymm2.errorDetail());
        } else {
            mymm2.command(DeviceCommand::Close);
            mymm2.setFileName(m_files.bufferFile);
            m_shownName = kBufferName;
            m_currentPath = m_files.bufferFile;
            played = mymm2.command(DeviceCommand::Open) && mymm2.command(DeviceCommand::Play);
            if (!played)
                failWith(mymm2.error(), mymm2.errorDetail());
        }
    }
    if (!played) {
        mymm2.command(DeviceCommand::Close);
        return false;
    }
    setStatus(QStringLiteral("正在播音..."));
    setCounting(true);
    return true;
}

void RecorderLogic::Command4_Click()
{
    m_openedFileMode = true;
    const QString path = chooseSoundFile(QStringLiteral("open"), QStringLiteral("打开文件"));
    mymm2.command(DeviceCommand::Close);
    mymm3.command(DeviceCommand::Close);
    setCounting(false);
    // Closing mymm3 dropped any file still being read.
    m_opening = path.size() >= 4;
    emit viewChanged();
    if (!m_opening) {
        // Both devices are closed now: nothing is recording or playing any more.
        setStatus(QStringLiteral("准备就绪..."));
        return;
    }
    mymm3.setFileName(path);
    mymm3.startOpen();
}

void RecorderLogic::chosenFileOpened(bool ok)
{
    m_opening = false;
    if (!ok) {
        failWith(mymm3.error(), mymm3.errorDetail());
        emit viewChanged();
        return;
    }
    m_sliderMaximum = mymm3.length();
    m_sliderValue = 0;
    m_shownName = mymm3.fileName();
    m_currentPath = mymm3.fileName();
    m_recordSeconds = 0;
    setStatus(QStringLiteral("准备就绪..."));
    emit viewChanged();
}

void RecorderLogic::Command8_Click()
{
    if (m_openedFileMode)
        return; // only a recording can be saved
    const QString path = chooseSoundFile(QStringLiteral("save"), QStringLiteral("保存文件"));
    if (path.isEmpty())
        return;
    if (mymm2.isOpen() && !mymm2.command(DeviceCommand::Save)) {
        failWith(mymm2.error(), mymm2.errorDetail());
        return;
    }
    mymm2.command(DeviceCommand::Close);
    mymm2.setFileName(m_files.bufferFile);
    if (const QString problem = copyWholeFile(m_files.bufferFile, path); !problem.isEmpty()) {
        failWith(DeviceError::WriteFailed, problem);
        return;
    }
    setStatus(QStringLiteral("录音已保存完毕  "));
}

void RecorderLogic::Command9_Click()
{
    if (m_opening)
        return;
    setCounting(false);
    if (m_openedFileMode) {
        mymm3.command(DeviceCommand::Pause);
        if (m_status != QStringLiteral("暂停播放")) {
            setStatus(QStringLiteral("暂停播放"));
            m_paused = true;
        } else {
            // A second press goes on playing, and the counter goes on from where it stood.
            const int seconds = m_recordSeconds;
            const bool played = play();
            m_recordSeconds = seconds;
            if (played)
                setStatus(QStringLiteral("继续播放"));
        }
        return;
    }
    if (mymm2.lastCommand() == DeviceCommand::Play)
        setStatus(QStringLiteral("暂停播放"));
    else if (mymm2.lastCommand() == DeviceCommand::Record)
        setStatus(QStringLiteral("暂停录音"));
    mymm2.command(DeviceCommand::Pause);
    m_paused = true;
}

void RecorderLogic::Command10_Click()
{
    if (m_opening)
        return;
    m_recordSeconds = 0;
    showSeconds();
    setCounting(false);
    // A stop ends a pending pause too, so the next play starts afresh.
    m_paused = false;
    if (m_openedFileMode) {
        if (mymm3.lastCommand() == DeviceCommand::Play)
            setStatus(QStringLiteral("停止播放"));
        mymm3.command(DeviceCommand::Pause);
        mymm3.command(DeviceCommand::Close);
        return;
    }
    switch (mymm2.lastCommand()) {
    case DeviceCommand::Play: setStatus(QStringLiteral("停止播放")); break;
    case DeviceCommand::Record: setStatus(QStringLiteral("停止录音")); break;
    case DeviceCommand::Pause: setStatus(QStringLiteral("完全停止")); break;
    default: break;
    }
    mymm2.command(DeviceCommand::Stop);
}

void RecorderLogic::setMyloop(bool checked)
{
    if (m_loop == checked)
        return;
    m_loop = checked;
    emit viewChanged();
}

void RecorderLogic::mysl_Change(qint64 value)
{
    if (m_opening)
        return;
    m_sliderValue = value;
    mymm3.setTo(value);
    mymm3.command(DeviceCommand::Seek);
    mymm3.command(DeviceCommand::Play);
}

void RecorderLogic::deviceDone(MultimediaDevice& device)
{
    if (device.lastCommand() == DeviceCommand::Play && atEnd(device))
        setStatus(QStringLiteral("播音结束"));
}

void RecorderLogic::mymm2_StatusUpdate()
{
    if (m_openedFileMode)
        return;
    const bool playing = mymm2.lastCommand() == DeviceCommand::Play;
    if ((playing && !atEnd(mymm2)) || mymm2.lastCommand() == DeviceCommand::Record)
        setCounting(true);
    if (playing && m_loop && atEnd(mymm2))
        play();
}

void RecorderLogic::mymm3_StatusUpdate()
{
    if (mymm3.lastCommand() != DeviceCommand::Play)
        return;
    if (!atEnd(mymm3))
        setCounting(true);
    if (m_sliderValue != mymm3.position()) {
        m_sliderValue = mymm3.position();
        emit viewChanged();
    }
    if (m_loop && atEnd(mymm3))
        play();
}

void RecorderLogic::Timer1_Timer()
{
    // The counter stops with the sound it counts: at the end of a playback, or when its device is closed.
    const MultimediaDevice& device = m_openedFileMode ? mymm3 : mymm2;
    if (device.lastCommand() != DeviceCommand::Record && atEnd(device))
        setCounting(false);
    ++m_recordSeconds;
    showSeconds();
}

void RecorderLogic::unload()
{
    setCounting(false);
    mymm2.command(DeviceCommand::Close);
    mymm3.command(DeviceCommand::Close);
}

QString RecorderLogic::chooseSoundFile(const QString& mode, const QString& title)
{
    QString path = m_chooseFile ? m_chooseFile(mode, title, kDefaultSoundName) : QString();
    if (path.startsWith(u'*'))
        path.clear();
    const int lastSeparator = path.lastIndexOf(u'/');
    if (lastSeparator > 0)
        program::lastDialogFolder = path.left(lastSeparator + 1);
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
    if (!counting)
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start(kCounterIntervalMs);
}

void RecorderLogic::showSeconds()
{
    m_mytime = QString::number(m_recordSeconds);
    emit viewChanged();
}

void RecorderLogic::failWith(DeviceError error, const QString& detail)
{
    setCounting(false);
    setStatus(detail.isEmpty() ? errorText(error) : detail);
}

bool RecorderLogic::atEnd(const MultimediaDevice& device) const
{
    return device.position() == device.length();
}

} // namespace speech
