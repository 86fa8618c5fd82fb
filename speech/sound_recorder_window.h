#pragma once
// SoundRecorderWindow: the sound recorder window. The learner records into the buffer file, listens, pauses,
// stops, saves the recording as a wave file, and opens and plays any sound file, with a position slider, a
// seconds counter and a repeat switch. The behaviour lives in RecorderLogic; this window shows it and passes
// clicks on. Its close button unloads it, so the next opening starts afresh.

#include "speech/recorder_logic.h"
#include "speech/sound_device.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QSlider;

namespace controls
{
class ToolWindowFrame;
class PictureButton;
} // namespace controls

namespace speech
{

class SoundRecorderWindow : public QWidget
{
    Q_OBJECT
  public:
    /// The load: parks the window off the screen, centres it, rounds its top corners and keeps it top-most.
    /// A chooser given here stands in for the sound file dialog.
    explicit SoundRecorderWindow(SoundFileChooser chooser = {});
    /// The unload: closes the devices and empties recorderWindowState.
    ~SoundRecorderWindow() override;

    RecorderLogic& logic() { return *m_logic; }

    controls::PictureButton* recordButton = nullptr;
    controls::PictureButton* listenButton = nullptr;
    controls::PictureButton* openButton = nullptr;
    controls::PictureButton* saveButton = nullptr;
    controls::PictureButton* pauseButton = nullptr;
    controls::PictureButton* stopButton = nullptr;
    QCheckBox* repeatBox = nullptr;
    QSlider* positionSlider = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* secondsLabel = nullptr;
    QLabel* fileNameLabel = nullptr;

  signals:
    /// The close button or the window manager's close: the owner unloads the window.
    void unloadRequested();

  private:
    QString showSoundDialog(const QString& mode, const QString& title, const QString& defaultName);
    void layoutControls();
    void showLogic();

    SoundDevice m_recordingDevice;
    SoundDevice m_fileDevice;
    controls::ToolWindowFrame* m_frame = nullptr;
    RecorderLogic* m_logic = nullptr;
    QLabel* m_timeCaption = nullptr;
    QLabel* m_statusCaption = nullptr;
    QLabel* m_secondsUnitLabel = nullptr;
};

} // namespace speech
