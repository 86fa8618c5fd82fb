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

class SoundRecorderWindow : public QWidget
{
    Q_OBJECT
  public:
    /// The load: parks the window off the screen, centres it, rounds its top corners and keeps it top-most.
    /// A chooser given here stands in for the sound file dialog.
    explicit SoundRecorderWindow(speech::SoundFileChooser chooser = {});
    /// The unload: closes the devices and empties recorderWindowState.
    ~SoundRecorderWindow() override;

    speech::RecorderLogic& logic() { return *m_logic; }

    controls::PictureButton* Command6 = nullptr;  // Record
    controls::PictureButton* Command7 = nullptr;  // Play
    controls::PictureButton* Command4 = nullptr;  // Open
    controls::PictureButton* Command8 = nullptr;  // Save
    controls::PictureButton* Command9 = nullptr;  // Pause
    controls::PictureButton* Command10 = nullptr; // Stop
    QCheckBox* myloop = nullptr;
    QSlider* mysl = nullptr;
    QLabel* whatnow = nullptr;
    QLabel* mytime = nullptr;
    QLabel* tempwav = nullptr;

  signals:
    /// The close button or the window manager's close: the owner unloads the window.
    void unloadRequested();

  private:
    QString showSoundDialog(const QString& mode, const QString& title, const QString& defaultName);
    void layoutControls();
    void showLogic();

    speech::SoundDevice mymm2;
    speech::SoundDevice mymm3;
    controls::ToolWindowFrame* m_frame = nullptr;
    speech::RecorderLogic* m_logic = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
};
