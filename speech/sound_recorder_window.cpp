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

namespace
{

using controls::placeTwips;
using platform::twipsToPixels;

constexpr int kDesignWidthTwips = 5010;
constexpr int kDesignHeightTwips = 2835;

QFont windowFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(10.5);
    return font;
}

speech::RecorderFiles recorderFiles()
{
    const QString folder = program::appFolder.isEmpty() ? platform::appFolder() : program::appFolder;
    const platform::ProgramFiles files(folder,
                                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const platform::WritePlace buffer = files.pathForWriting(QStringLiteral("mytemp.wav"));
    return {files.pathForReading(QStringLiteral("11.wav")), buffer.path, buffer.problem};
}

} // namespace

SoundRecorderWindow::SoundRecorderWindow(speech::SoundFileChooser chooser)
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
    m_frame = new controls::ToolWindowFrame(this, variant);
    m_frame->Label1()->setText(QStringLiteral("录音机"));
    m_frame->Label1()->adjustSize();

    const auto button = [this](const QString& caption) {
        auto* created = new controls::PictureButton(this);
        created->setFont(windowFont());
        created->setFontSize(10.5f);
        created->setForeColor(QColor(48, 48, 96));
        created->setCaption(caption);
        return created;
    };
    Command6 = button(QStringLiteral("录 音 "));
    Command7 = button(QStringLiteral("试 听 "));
    Command9 = button(QStringLiteral("暂 停 "));
    Command10 = button(QStringLiteral("停 止 "));
    Command4 = button(QStringLiteral("打 开 "));
    Command8 = button(QStringLiteral("保 存 "));

    const auto label = [this](const QString& text) {
        auto* created = controls::plainLabel(this, text);
        return created;
    };
    Label3 = label(QStringLiteral("状态："));
    whatnow = label(QString());
    Label1 = label(QStringLiteral("时间："));
    mytime = label(QString());
    mytime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = label(QStringLiteral("秒"));
    tempwav = label(QString());

    // Neither takes the focus, so keys never move the slider or flip the switch behind the user's back.
    mysl = new QSlider(Qt::Horizontal, this);
    mysl->setFocusPolicy(Qt::NoFocus);
    myloop = new QCheckBox(QStringLiteral("重复播音"), this);
    myloop->setFocusPolicy(Qt::NoFocus);

    m_logic = new speech::RecorderLogic(
        mymm2, mymm3, recorderFiles(),
        chooser ? std::move(chooser)
                : [this](const QString& mode, const QString& title,
                         const QString& name) { return showSoundDialog(mode, title, name); },
        this);

    const auto clicked = [this](controls::PictureButton* control, void (speech::RecorderLogic::*handler)()) {
        connect(control, &controls::PictureButton::Click, this,
                [this, handler] { platform::runGuarded([&] { (m_logic->*handler)(); }); });
    };
    clicked(Command6, &speech::RecorderLogic::Command6_Click);
    clicked(Command7, &speech::RecorderLogic::Command7_Click);
    clicked(Command4, &speech::RecorderLogic::Command4_Click);
    clicked(Command8, &speech::RecorderLogic::Command8_Click);
    clicked(Command9, &speech::RecorderLogic::Command9_Click);
    clicked(Command10, &speech::RecorderLogic::Command10_Click);
    connect(myloop, &QCheckBox::toggled, m_logic, &speech::RecorderLogic::setMyloop);
    // A drag seeks once, where it is let go.
    connect(mysl, &QSlider::valueChanged, this, [this](int value) {
        if (!mysl->isSliderDown())
            m_logic->mysl_Change(value);
    });
    connect(mysl, &QSlider::sliderReleased, this, [this] { m_logic->mysl_Change(mysl->value()); });
    connect(m_logic, &speech::RecorderLogic::viewChanged, this, &SoundRecorderWindow::showLogic);

    connect(m_frame->cmdB01(), &controls::PictureButton::Click, this, &QWidget::showMinimized);
    connect(m_frame->cmdB03(), &controls::PictureButton::Click, this, &SoundRecorderWindow::unloadRequested);
    connect(m_frame, &controls::ToolWindowFrame::unloadRequested, this,
            &SoundRecorderWindow::unloadRequested);
    m_frame->setContentLayout([this] {
        layoutControls();
        // Back from minimised, the recorder stays above the other windows.
        raise();
    });

    layoutControls();
    showLogic();
    m_frame->placeAtLoad();
}

SoundRecorderWindow::~SoundRecorderWindow()
{
    platform::runGuardedSteps([&] { m_logic->unload(); }, [] { program::recorderWindowState.clear(); });
}

QString SoundRecorderWindow::showSoundDialog(const QString& mode, const QString& title,
                                             const QString& defaultName)
{
    hide();
    const QString path = controls::showFileDialog(mode, title, defaultName, this);
    show();
    raise();
    return path;
}

void SoundRecorderWindow::layoutControls()
{
    placeTwips(tempwav, 240, 540, 4500, 255);
    placeTwips(Label3, 240, 900, 690, 255);
    placeTwips(whatnow, 930, 900, 2310, 255);
    placeTwips(Label1, 3300, 900, 690, 255);
    placeTwips(mytime, 3990, 900, 390, 255);
    placeTwips(Label4, 4440, 900, 300, 255);
    placeTwips(mysl, 180, 1260, 3300, 360);
    placeTwips(myloop, 3600, 1290, 1250, 300);
    controls::PictureButton* const row[] = {Command6, Command7, Command9, Command10, Command4, Command8};
    for (int i = 0; i < 6; ++i)
        placeTwips(row[i], 165 + i * 780, 1860, 720, 480);
    m_frame->layoutFrame();
}

void SoundRecorderWindow::showLogic()
{
    // While a chosen file is read the window answers; the commands that need its sound wait for it (the
    // logic passes over their clicks), and the slider, which would show a position, is off.
    const bool opening = m_logic->openingFile();
    mysl->setEnabled(!opening);
    if (opening)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
    whatnow->setText(m_logic->whatnow());
    // A long path or status can be read in full from the tooltip.
    whatnow->setToolTip(controls::plainToolTip(m_logic->whatnow()));
    tempwav->setText(m_logic->tempwav());
    tempwav->setToolTip(controls::plainToolTip(m_logic->tempwav()));
    mytime->setText(m_logic->mytime());
    const QSignalBlocker blockLoop(myloop);
    myloop->setChecked(m_logic->myloop());
    // Positions written here do not seek.
    const QSignalBlocker blockSlider(mysl);
    mysl->setRange(0, int(qMin<qint64>(m_logic->sliderMaximum(), INT_MAX)));
    if (!mysl->isSliderDown())
        mysl->setValue(int(qMin<qint64>(m_logic->sliderValue(), INT_MAX)));
}
