/*
 * Builds the sound recorder window and wires it to a RecorderLogic that holds all its behaviour.
 * The logic is given the window's two SoundDevice members, the file paths from recorderFiles and a
 * file chooser. Each button click runs one logic command under platform::runGuarded. The logic's
 * viewChanged signal makes showLogic copy status, file name, seconds, repeat state and slider
 * position back into the controls, with signals blocked. Controls are placed in twips and
 * re-placed whenever the frame asks for a layout.
 */
#include "speech/sound_recorder_window.h"

#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/sound_file_dialog.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "platform/guarded_steps.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QStandardPaths>

namespace speech
{

namespace
{

using controls::placeTwips;
using platform::twipsToPixels;

// The window's size in twips, converted to pixels by twipsToPixels when the window is resized.
constexpr int kDesignWidthTwips = 5010;
constexpr int kDesignHeightTwips = 2835;

QFont windowFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    return font;
}

// The file to read is looked up from the program folder. The buffer file goes to a writable place,
// and any problem finding one is carried along for the logic to report.
RecorderFiles recorderFiles()
{
    const QString folder = platform::program::programFolder();
    const platform::ProgramFiles files(folder,
                                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const platform::WritePlace buffer = files.pathForWriting(QStringLiteral("mytemp.wav"));
    return {files.pathForReading(QStringLiteral("11.wav")), buffer.path, buffer.problem};
}

} // namespace

SoundRecorderWindow::SoundRecorderWindow(SoundFileChooser chooser)
{
    setObjectName(QStringLiteral("SoundRecorderWindow"));
    setWindowTitle(QStringLiteral("录音机"));
    setFont(windowFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(236, 240, 250));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(twipsToPixels(kDesignWidthTwips), twipsToPixels(kDesignHeightTwips));

    controls::FrameVariant variant;
    variant.maximiseButtons = false;
    variant.altF4Closes = false;
    // The frame has no maximise button and Alt+F4 does not close it; its close button and unload
    // request go out as unloadRequested.
    m_frame = new controls::ToolWindowFrame(this, variant);
    m_frame->titleLabel()->setText(QStringLiteral("录音机"));
    m_frame->titleLabel()->adjustSize();

    // Every command button gets the same caption font, point size and colour.
    const auto button = [this](const QString& caption) {
        auto* created = new controls::PictureButton(this);
        created->setCaptionFont(windowFont());
        created->setCaptionPointSize(10.5f);
        created->setCaptionColour(QColor(48, 48, 96));
        created->setCaption(caption);
        return created;
    };
    recordButton = button(QStringLiteral("录 音 "));
    listenButton = button(QStringLiteral("试 听 "));
    pauseButton = button(QStringLiteral("暂 停 "));
    stopButton = button(QStringLiteral("停 止 "));
    openButton = button(QStringLiteral("打 开 "));
    saveButton = button(QStringLiteral("保 存 "));

    const auto label = [this](const QString& text) {
        auto* created = controls::plainLabel(this, text);
        return created;
    };
    m_statusCaption = label(QStringLiteral("状态："));
    statusLabel = label(QString());
    m_timeCaption = label(QStringLiteral("时间："));
    secondsLabel = label(QString());
    secondsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_secondsUnitLabel = label(QStringLiteral("秒"));
    fileNameLabel = label(QString());

    // Neither takes the focus, so keys never move the slider or flip the switch behind the user's back.
    positionSlider = new QSlider(Qt::Horizontal, this);
    positionSlider->setFocusPolicy(Qt::NoFocus);
    repeatBox = new QCheckBox(QStringLiteral("重复播音"), this);
    repeatBox->setFocusPolicy(Qt::NoFocus);

    // Without a chooser given, the logic opens the sound file dialog through showSoundDialog,
    // which hides this window while the dialog is up.
    m_logic = new RecorderLogic(
        m_recordingDevice, m_fileDevice, recorderFiles(),
        chooser ? std::move(chooser)
                : [this](const QString& mode, const QString& title,
                         const QString& name) { return showSoundDialog(mode, title, name); },
        this);

    // Each click calls the given RecorderLogic member function inside platform::runGuarded.
    const auto clicked = [this](controls::PictureButton* control, void (speech::RecorderLogic::*handler)()) {
        connect(control, &controls::PictureButton::clicked, this,
                [this, handler] { platform::runGuarded([&] { (m_logic->*handler)(); }); });
    };
    clicked(recordButton, &RecorderLogic::record);
    clicked(listenButton, &RecorderLogic::listen);
    clicked(openButton, &RecorderLogic::openFile);
    clicked(saveButton, &RecorderLogic::saveRecording);
    clicked(pauseButton, &RecorderLogic::pause);
    clicked(stopButton, &RecorderLogic::stop);
    connect(repeatBox, &QCheckBox::toggled, m_logic, &RecorderLogic::setRepeating);
    // A drag seeks once, where it is let go.
    connect(positionSlider, &QSlider::valueChanged, this, [this](int value) {
        if (!positionSlider->isSliderDown())
            m_logic->seek(value);
    });
    connect(positionSlider, &QSlider::sliderReleased, this,
            [this] { m_logic->seek(positionSlider->value()); });
    connect(m_logic, &RecorderLogic::viewChanged, this, &SoundRecorderWindow::showLogic);

    connect(m_frame->minimiseButton(), &controls::PictureButton::clicked, this, &QWidget::showMinimized);
    connect(m_frame->closeButton(), &controls::PictureButton::clicked, this,
            &SoundRecorderWindow::unloadRequested);
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this,
            &SoundRecorderWindow::unloadRequested);
    // Called by the frame whenever it lays out its content, for example when the window comes back
    // from being minimised.
    m_frame->setContentLayout([this] {
        layoutControls();
        // Back from minimised, the recorder stays above the other windows.
        raise();
    });

    // Controls are placed and filled with the logic's state before the frame positions the window
    // for the first time.
    layoutControls();
    showLogic();
    m_frame->placeAtLoad();
}

SoundRecorderWindow::~SoundRecorderWindow()
{
    // Unloading the logic and clearing recorderWindowState run as two separate guarded steps.
    platform::runGuardedSteps([&] { m_logic->unload(); },
                              [] { platform::program::recorderWindowState.clear(); });
}

QString SoundRecorderWindow::showSoundDialog(const QString& mode, const QString& title,
                                             const QString& defaultName)
{
    // The window is hidden while the modal dialog is open, then shown and raised again whatever
    // the dialog returns.
    hide();
    const QString path = controls::showFileDialog(mode, title, defaultName, this);
    show();
    raise();
    return path;
}

void SoundRecorderWindow::layoutControls()
{
    placeTwips(fileNameLabel, 240, 540, 4500, 255);
    placeTwips(m_statusCaption, 240, 900, 690, 255);
    placeTwips(statusLabel, 930, 900, 2310, 255);
    placeTwips(m_timeCaption, 3300, 900, 690, 255);
    placeTwips(secondsLabel, 3990, 900, 390, 255);
    placeTwips(m_secondsUnitLabel, 4440, 900, 300, 255);
    placeTwips(positionSlider, 180, 1260, 3300, 360);
    placeTwips(repeatBox, 3600, 1290, 1250, 300);
    controls::PictureButton* const row[] = {recordButton, listenButton, pauseButton,
                                            stopButton,   openButton,   saveButton};
    // Six buttons, each 720 twips wide and 780 apart: the third, at i = 2, starts at 165 + 1560 =
    // 1725 twips.
    for (int i = 0; i < 6; ++i)
        placeTwips(row[i], 165 + i * 780, 1860, 720, 480);
    m_frame->layoutFrame();
}

void SoundRecorderWindow::showLogic()
{
    // While a chosen file is read the window answers; the commands that need its sound wait for it (the
    // logic passes over their clicks), and the slider, which would show a position, is off.
    const bool opening = m_logic->openingFile();
    positionSlider->setEnabled(!opening);
    if (opening)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    statusLabel->setText(m_logic->statusText());
    // A long path or status can be read in full from the tooltip.
    statusLabel->setToolTip(controls::plainToolTip(m_logic->statusText()));
    fileNameLabel->setText(m_logic->shownFileName());
    fileNameLabel->setToolTip(controls::plainToolTip(m_logic->shownFileName()));
    secondsLabel->setText(m_logic->secondsText());
    // Blocking the signal keeps setChecked from calling setRepeating back into the logic.
    const QSignalBlocker blockLoop(repeatBox);
    repeatBox->setChecked(m_logic->repeating());
    // Positions written here do not seek.
    const QSignalBlocker blockSlider(positionSlider);
    // The slider only takes int values, so larger values are capped: a maximum of 3,000,000,000
    // becomes 2,147,483,647.
    positionSlider->setRange(0, int(qMin<qint64>(m_logic->sliderMaximum(), INT_MAX)));
    // The value is left alone while the user holds the thumb, so a drag in progress is not pulled
    // back.
    if (!positionSlider->isSliderDown())
        positionSlider->setValue(int(qMin<qint64>(m_logic->sliderValue(), INT_MAX)));
}

} // namespace speech
