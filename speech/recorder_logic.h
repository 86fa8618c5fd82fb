#pragma once
// The sound recorder's behaviour without its window: two devices (the recording device records into the
// buffer file and plays it back, the file device plays a file the user opened), the pause and repeat states,
// the status line, the file name shown, the position slider and the seconds counter. The window shows what
// this holds and passes its clicks on.

#include "speech/multimedia_device.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace speech
{

struct RecorderFiles {
    /// The empty wave file whose format every new recording takes ("11.wav").
    QString templateFile;
    /// The buffer that holds the current recording ("mytemp.wav").
    QString bufferFile;
    /// Why the folder of the buffer could not be made; empty when it is there.
    QString bufferFolderProblem;
};

/// Shows the sound file dialog: (mode "open" or "save", title, default name) to the chosen path or "".
using SoundFileChooser = std::function<QString(const QString&, const QString&, const QString&)>;

class RecorderLogic : public QObject
{
    Q_OBJECT
  public:
    RecorderLogic(MultimediaDevice& recordingDevice, MultimediaDevice& fileDevice, RecorderFiles files,
                  SoundFileChooser chooseFile, QObject* parent = nullptr);

    // What the window shows.
    QString statusText() const { return m_status; }
    QString shownFileName() const { return m_shownName; }
    QString secondsText() const { return m_secondsText; }
    bool repeating() const { return m_loop; }
    qint64 sliderMaximum() const { return m_sliderMaximum; }
    qint64 sliderValue() const { return m_sliderValue; }

    // The window's fields.
    bool recorderPaused() const { return m_paused; }
    bool openedFileMode() const { return m_openedFileMode; }
    int recordSeconds() const { return m_recordSeconds; }
    QString chosenSoundPath() const { return m_chosenPath; }
    /// The chosen file is being read: the commands that need its sound wait until it is there.
    bool openingFile() const { return m_opening; }
    /// The counter's interval: 1000 while counting, 0 while idle.
    int timerInterval() const { return m_timer.isActive() ? m_timer.interval() : 0; }

    // The user's actions.
    void record();
    void listen();
    void openFile();
    void saveRecording();
    void pause();
    void stop();
    void setRepeating(bool checked);
    /// The user moved the position slider.
    void seek(qint64 value);

    /// The counter's tick.
    void countSecond();
    /// The window's unload: the devices close.
    void unload();

  signals:
    /// Something the window shows has changed.
    void viewChanged();

  private:
    bool play();
    bool startNewRecording();
    void deviceDone(MultimediaDevice& device);
    void recordingDeviceUpdate();
    void fileDeviceUpdate();
    void chosenFileOpened(bool ok);
    QString chooseSoundFile(const QString& mode, const QString& title);
    void setStatus(const QString& text);
    void setCounting(bool counting);
    void showSeconds();
    /// The status line tells why a command failed: the detail when there is one.
    void failWith(DeviceError error, const QString& detail = {});
    bool atEnd(const MultimediaDevice& device) const;

    MultimediaDevice& m_recordingDevice;
    MultimediaDevice& m_fileDevice;
    const RecorderFiles m_files;
    SoundFileChooser m_chooseFile;
    QTimer m_timer;

    bool m_paused = false;
    bool m_openedFileMode = false;
    bool m_opening = false;
    int m_recordSeconds = 0;
    QString m_chosenPath;
    QString m_status;
    QString m_shownName;
    QString m_currentPath; // the file behind the shown name
    QString m_secondsText = QStringLiteral("0");
    bool m_loop = false;
    qint64 m_sliderMaximum = 0;
    qint64 m_sliderValue = 0;
};

} // namespace speech
