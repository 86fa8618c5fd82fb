#pragma once
// The reading pacer: a band above the text shows it one run at a time, each run uncovered in colour from
// the left at the speed of the slider. It plays the default practice text "plyFs.dat" or a chosen ".txt"
// file 30 lines a page. The steps live in PacerLogic; this window draws them and runs the timer.

#include "reader/background_index.h"
#include "reader/pacer_logic.h"

#include <QRect>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTimer;

namespace controls
{
class ToolWindowFrame;
class PictureButton;
} // namespace controls

namespace reader
{

class ReadingPacer : public QWidget
{
    Q_OBJECT
  public:
    explicit ReadingPacer(QWidget* parent = nullptr);

    PacerLogic& logic() { return logic_; }

    QLabel* greyRun = nullptr;     // the grey run
    QWidget* wipeBox = nullptr;    // the wipe box
    QLabel* colouredRun = nullptr; // the coloured run
    QWidget* headBand = nullptr;
    QPlainTextEdit* textBox = nullptr;
    QLabel* pathLabel = nullptr;
    QWidget* speedPanel = nullptr;
    QSlider* speedSlider = nullptr;
    QLabel* speedLabel = nullptr;
    QCheckBox* downwardBox = nullptr;
    QRadioButton* ignoreClicksOption = nullptr;
    QRadioButton* followClicksOption = nullptr;
    controls::PictureButton* panelToggle = nullptr;
    controls::PictureButton* closeButton = nullptr;
    controls::PictureButton* minimiseButton = nullptr;
    controls::PictureButton* maximiseButton = nullptr;
    controls::PictureButton* restoreButton = nullptr;
    controls::PictureButton* openButton = nullptr;
    controls::PictureButton* playButton = nullptr;
    controls::PictureButton* pauseButton = nullptr;
    controls::PictureButton* stopButton = nullptr;
    QTimer* playTimer = nullptr;

    /// Opens a file as the open button does once its dialog has returned path: its lines are counted on a
    /// thread of its own, then its first page is shown and fileOpened() emitted.
    void openFile(const QString& path);
    void play();
    void stop();
    void pauseOrContinue();
    /// Shrinks the window to its head band, or gives it its full height back.
    void toggleShrunk();
    /// Covers the screen, or puts the window back where it was.
    void toggleMaximised();
    void layoutPacer();

  signals:
    /// Alt then F4: the owner unloads the window.
    void unloadRequested();
    /// An open has ended: the first page is shown, or the file could not be read and nothing changed.
    void fileOpened(bool ok);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// Reads the default text "plyFs.dat" on a thread of its own and shows it.
    void showDefaultText();
    void tick();
    void showLogic();
    void takeEditedText();
    int twipsOf(const QString& caption) const;

    PacerLogic logic_;
    controls::ToolWindowFrame* frame_ = nullptr;
    QLabel* shrinkLabel = nullptr; // ">>>" in the title strip
    QList<QLabel*> colourSwatches_;
    QRect savedGeometry_;
    bool shrunk_ = false;
    bool maximised_ = false;
    int fullHeightTwips_ = 0;
    bool showingText_ = false; // the text area is being filled by the program, not edited
    BackgroundIndex indexer_;
};

} // namespace reader
