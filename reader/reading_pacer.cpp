/*
 * A tool window that plays a text in a coloured band: a grey run of text with a coloured copy over
 * it, shown only as far as a wipe box reaches, above an editable text box, a tool row and a speed
 * panel that can be hidden. logic_ (a PacerLogic) holds the whole playing state. Each button,
 * slider, timer tick and text click calls one logic method and then showLogic(), which copies that
 * state into the widgets and starts or stops the play timer. Positions are given in twips and
 * turned into pixels by placeTwips. layoutPacer() works out the band width that the logic measures
 * its runs against.
 */
#include "reader/reading_pacer.h"

#include "controls/builtin_pictures.h"
#include "controls/picture_button.h"
#include "controls/plain_text.h"
#include "controls/tool_window_frame.h"
#include "controls/twips_place.h"
#include "controls/widget_look.h"
#include "platform/background_call.h"
#include "platform/number_text.h"
#include "platform/program_folder.h"
#include "platform/program_state.h"
#include "reader/text_file_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

namespace reader
{

namespace
{

using controls::placeTwips;
using controls::setBackground;
using platform::pixelsToTwips;
using platform::twipsToPixels;

// Twips, counted from the window's top left. kBandLeft also sets the band width in layoutPacer():
// for the starting 9030-twip width it is 9030 - 120 - 300 = 8610.
constexpr int kBandLeft = 120;
constexpr int kBandTop = 420;
constexpr int kBandHeight = 735;
constexpr int kToolRowTop = 1200;
constexpr int kTextTop = 1590;
const QColor kBandColour(192, 255, 255);

// Both runs use this font, so the coloured run covers the grey one glyph for glyph. twipsOf()
// measures with it too.
QFont runFont()
{
    QFont font(QStringLiteral("黑体"));
    font.setPointSizeF(21.75);
    font.setBold(true);
    return font;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    label->setStyleSheet(QStringLiteral("background: transparent; color: %1;").arg(colour.name()));
}

controls::PictureButton* textButton(QWidget* parent, const QString& caption, int left, int top, int width)
{
    auto* button = new controls::PictureButton(parent);
    button->setCaption(caption);
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(9.75);
    button->setCaptionFont(font);
    button->setCaptionColour(QColor(64, 64, 64));
    placeTwips(button, left, top, width, 345);
    return button;
}

// Every caption button sits 30 twips below the tool row and is 300 by 285 twips. Maximise and
// restore share the left edge at 8280, and toggleMaximised() shows only one of them at a time.
controls::PictureButton* captionButton(QWidget* parent, controls::CaptionGlyph glyph, int left)
{
    using controls::PictureSlot;
    auto* button = new controls::PictureButton(parent);
    button->setNormalPicture(controls::captionButtonPicture(glyph, PictureSlot::Normal));
    button->setHoverPicture(controls::captionButtonPicture(glyph, PictureSlot::Hover));
    button->setPressedPicture(controls::captionButtonPicture(glyph, PictureSlot::Pressed));
    button->setFocusPicture(controls::captionButtonPicture(glyph, PictureSlot::Focus));
    button->setCaption(QString());
    placeTwips(button, left, kToolRowTop + 30, 300, 285);
    return button;
}

} // namespace

ReadingPacer::ReadingPacer(QWidget* parent)
    : QWidget(parent, Qt::Tool), logic_([this](const QString& caption) { return twipsOf(caption); })
{
    setObjectName(QStringLiteral("ReadingPacer"));
    resize(twipsToPixels(9030), twipsToPixels(6555));
    setBackground(this, QColor(192, 192, 192));
    frame_ = new controls::ToolWindowFrame(this, controls::ToolWindowFrame::pacerVariant());
    setWindowTitle(QStringLiteral("阅读播放"));
    frame_->titleLabel()->setText(windowTitle());
    frame_->titleLabel()->adjustSize();
    // A release on this label shrinks or restores the window, and a double click on the title
    // strip maximises it; both are handled in eventFilter().
    shrinkLabel = controls::plainLabel(frame_->titleStrip(), QStringLiteral(">>>"));
    shrinkLabel->setToolTip(QStringLiteral("缩小或恢复界面"));
    shrinkLabel->setStyleSheet(QStringLiteral("color: rgb(224, 224, 224); background: transparent;"));
    shrinkLabel->installEventFilter(this);
    frame_->titleStrip()->installEventFilter(this);

    headBand = new QWidget(this);
    setBackground(headBand, kBandColour);
    // The grey run starts with the test caption and stays hidden until the logic's bandShown is
    // set.
    greyRun = controls::plainLabel(headBand, PacerLogic::kTestCaption);
    greyRun->setFont(runFont());
    placeTwips(greyRun, logic_.labelLeftTwips, 150);
    // The wipe box sits at the band's origin and holds the coloured run. Since a child widget is
    // clipped to its parent, the coloured text shows only as far as the wipe box is wide.
    wipeBox = new QWidget(headBand);
    setBackground(wipeBox, kBandColour);
    colouredRun = controls::plainLabel(wipeBox, QStringLiteral("---"));
    colouredRun->setFont(runFont());
    setTextColour(colouredRun, QColor(0, 192, 0));
    greyRun->hide();
    wipeBox->hide();
    playTimer = new QTimer(this);

    textBox = new QPlainTextEdit(this);
    textBox->viewport()->installEventFilter(this);
    pathLabel = controls::plainLabel(this, QStringLiteral("文件路径："));

    panelToggle = textButton(this, QStringLiteral(">>>"), 150, kToolRowTop, 600);
    QFont bold = panelToggle->captionFont();
    bold.setPointSize(12);
    bold.setBold(true);
    panelToggle->setCaptionFont(bold);
    // There are six swatches, 255 twips square and spaced 330 twips apart from 900, so the last
    // one starts at 2550. A release on a swatch gives its background colour to the coloured run.
    const QColor swatches[6] = {{0, 192, 0},   {255, 128, 0},   {128, 128, 128},
                                {192, 0, 192}, {128, 128, 255}, {192, 192, 0}};
    for (int i = 0; i < 6; ++i) {
        auto* swatch = controls::plainLabel(this);
        setBackground(swatch, swatches[i]);
        placeTwips(swatch, 900 + 330 * i, kToolRowTop + 45, 255, 255);
        swatch->installEventFilter(this);
        colourSwatches_.append(swatch);
    }
    minimiseButton = captionButton(this, controls::CaptionGlyph::Minimise, 7920);
    maximiseButton = captionButton(this, controls::CaptionGlyph::Maximise, 8280);
    closeButton = captionButton(this, controls::CaptionGlyph::Close, 8640);
    restoreButton = captionButton(this, controls::CaptionGlyph::Restore, 8280);
    restoreButton->hide();

    speedPanel = new QWidget(this);
    setBackground(speedPanel, QColor(224, 224, 240));
    speedPanel->installEventFilter(this);
    auto* speedCaption = controls::plainLabel(speedPanel, QStringLiteral("速度："));
    placeTwips(speedCaption, 120, 200);
    speedLabel = controls::plainLabel(speedPanel, QStringLiteral("50"));
    QFont speedFont = speedLabel->font();
    speedFont.setPointSize(15);
    speedFont.setBold(true);
    speedLabel->setFont(speedFont);
    setTextColour(speedLabel, QColor(0, 192, 0));
    placeTwips(speedLabel, 900, 90, 900, 420);
    speedSlider = new QSlider(Qt::Horizontal, speedPanel);
    // The slider starts at 50, which matches the label's starting text.
    speedSlider->setRange(0, 100);
    speedSlider->setValue(50);
    speedSlider->setToolTip(QStringLiteral("拖拉改变速度"));
    placeTwips(speedSlider, 120, 600, 3000, 300);
    downwardBox = new QCheckBox(QStringLiteral("向下"), speedPanel);
    downwardBox->setChecked(true);
    placeTwips(downwardBox, 120, 1050);
    ignoreClicksOption = new QRadioButton(QStringLiteral("不响应点位"), speedPanel);
    ignoreClicksOption->setChecked(true);
    placeTwips(ignoreClicksOption, 900, 1050);
    followClicksOption = new QRadioButton(QStringLiteral("响应点位"), speedPanel);
    followClicksOption->setToolTip(QStringLiteral("播放"));
    placeTwips(followClicksOption, 2250, 1050);
    openButton = textButton(speedPanel, QStringLiteral("打开 "), 120, 1550, 720);
    playButton = textButton(speedPanel, QStringLiteral("播字 "), 900, 1550, 720);
    pauseButton = textButton(speedPanel, QStringLiteral("暂停 "), 1680, 1550, 720);
    stopButton = textButton(speedPanel, QStringLiteral("停止 "), 2460, 1550, 720);
    speedPanel->resize(twipsToPixels(3300), twipsToPixels(2100));
    speedPanel->hide();

    connect(playTimer, &QTimer::timeout, this, &ReadingPacer::tick);
    connect(playButton, &controls::PictureButton::clicked, this, &ReadingPacer::play);
    connect(pauseButton, &controls::PictureButton::clicked, this, &ReadingPacer::pauseOrContinue);
    connect(stopButton, &controls::PictureButton::clicked, this, &ReadingPacer::stop);
    connect(openButton, &controls::PictureButton::clicked, this, [this] {
        const QString path = openTextFileDialog(this, platform::program::programFolder());
        if (!path.isEmpty())
            openFile(path);
    });
    // showLogic() writes the slider back only when it differs, and with its signals blocked, so
    // this handler does not run again in a loop.
    connect(speedSlider, &QSlider::valueChanged, this, [this](int value) {
        logic_.setSlider(value);
        showLogic();
    });
    connect(downwardBox, &QCheckBox::toggled, this, [this](bool ticked) { logic_.goOnDown = ticked; });
    connect(ignoreClicksOption, &QRadioButton::clicked, this, [this] {
        logic_.chooseNoClicks();
        showLogic();
        speedPanel->setFocus();
    });
    // Unlike the other option, this one only sets the flag and does not redraw.
    connect(followClicksOption, &QRadioButton::clicked, this, [this] {
        logic_.respondToClicks = true;
        speedPanel->setFocus();
    });
    connect(panelToggle, &controls::PictureButton::clicked, this, [this] {
        speedPanel->setVisible(speedPanel->isHidden());
        speedPanel->raise();
        panelToggle->setCaption(speedPanel->isVisible() ? QStringLiteral("<<<") : QStringLiteral(">>>"));
    });
    connect(textBox, &QPlainTextEdit::textChanged, this, &ReadingPacer::takeEditedText);
    // timerEnabled is cleared before stop(), so the redraw inside stop() stops the play timer
    // unless logic_.stop() sets the flag again.
    connect(closeButton, &controls::PictureButton::clicked, this, [this] {
        logic_.timerEnabled = false;
        stop();
        hide();
    });
    connect(minimiseButton, &controls::PictureButton::clicked, this, [this] {
        // Goes through the same toggle as the pause button before the window is minimised.
        pauseOrContinue();
        showMinimized();
    });
    connect(maximiseButton, &controls::PictureButton::clicked, this, &ReadingPacer::toggleMaximised);
    connect(restoreButton, &controls::PictureButton::clicked, this, &ReadingPacer::toggleMaximised);
    connect(frame_, &controls::ToolWindowFrame::unloadRequested, this, &ReadingPacer::unloadRequested);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Starts with its left edge 700 twips past the right edge of the primary screen.
    move(screen.width() + twipsToPixels(700), y());
    layoutPacer();
    showDefaultText();
    frame_->placeAtLoad();
}

void ReadingPacer::showDefaultText()
{
    // Read off the window's thread: the window shows at once, and the text follows unless the learner has
    // chosen a file or typed a text meanwhile.
    platform::runInBackground(
        this,
        [path = platform::program::programFolder() + QStringLiteral("/plyFs.dat")] {
            return PacerLogic::readDefaultText(path);
        },
        [this](const std::optional<QString>& text) {
            // The read text is dropped when the read failed, or when a file was opened or a text
            // was typed while it was being read.
            if (!text || !logic_.filePath.isEmpty() || !logic_.text.isEmpty())
                return;
            logic_.text = *text;
            showLogic();
        });
}

int ReadingPacer::twipsOf(const QString& caption) const
{
    // The grey label's own metrics: the run must fit the band as the label really draws it.
    return pixelsToTwips(greyRun->fontMetrics().horizontalAdvance(caption));
}

void ReadingPacer::openFile(const QString& path)
{
    // Indexing runs through indexer_ and reports back through the callback. If it fails,
    // fileOpened(false) is emitted and the logic and the path label keep their state.
    indexer_.start(path, [this, path](std::optional<BigFileIndex> index) {
        if (!index) {
            emit fileOpened(false);
            return;
        }
        logic_.openIndexed(path, std::move(*index));
        pathLabel->setText(path);
        pathLabel->adjustSize();
        showLogic();
        emit fileOpened(true);
    });
}

void ReadingPacer::play()
{
    logic_.play();
    showLogic();
}

void ReadingPacer::stop()
{
    logic_.stop();
    showLogic();
}

void ReadingPacer::pauseOrContinue()
{
    logic_.pauseOrContinue();
    showLogic();
}

void ReadingPacer::tick()
{
    logic_.tick();
    showLogic();
}

// Everything the window shows follows the logic's state.
void ReadingPacer::showLogic()
{
    // The logic keeps CR LF line ends, while the edit box holds LF only. The two are compared
    // without the CRs so that an unchanged text is not set again. While it is being set,
    // showingText_ stops takeEditedText() from writing the text back.
    if (textBox->toPlainText() != QString(logic_.text).remove(u'\r')) {
        showingText_ = true;
        textBox->setPlainText(logic_.text);
        showingText_ = false;
    }
    QTextCursor caret = textBox->textCursor();
    // The caret is clamped to characterCount() - 1 because the document also counts its final
    // paragraph separator. An empty box counts 1, so the caret goes to 0.
    caret.setPosition(std::min(PacerLogic::shownPosition(logic_.text, logic_.caret),
                               int(textBox->document()->characterCount() - 1)));
    textBox->setTextCursor(caret);
    textBox->setReadOnly(logic_.locked);

    greyRun->setText(logic_.greyCaption);
    greyRun->adjustSize();
    setTextColour(greyRun, logic_.greySilver ? QColor(192, 192, 192) : QColor(128, 128, 128));
    colouredRun->setText(logic_.colouredCaption);
    colouredRun->adjustSize();
    // The coloured run takes the grey run's position inside the wipe box. The box's origin is the
    // band's origin, so the two runs coincide.
    colouredRun->move(greyRun->pos());
    wipeBox->setGeometry(0, 0, twipsToPixels(logic_.wipeWidth), headBand->height());
    greyRun->setVisible(logic_.bandShown);
    wipeBox->setVisible(logic_.bandShown);

    if (speedSlider->value() != logic_.slider) {
        const QSignalBlocker quiet(speedSlider);
        speedSlider->setValue(logic_.slider);
    }
    speedLabel->setText(platform::plainNumberText(logic_.slider));
    pauseButton->setCaption(logic_.pauseCaption);
    pauseButton->setEnabled(logic_.pauseEnabled);

    // The timer runs only while enabled and with a positive interval. It is restarted only when
    // stopped or when its interval changed, so the redraw done on each tick does not push back the
    // next tick.
    if (logic_.timerEnabled && logic_.interval > 0) {
        if (!playTimer->isActive() || playTimer->interval() != logic_.interval)
            playTimer->start(logic_.interval);
    } else {
        playTimer->stop();
    }
}

void ReadingPacer::takeEditedText()
{
    if (showingText_)
        return;
    // The edited text goes back to the logic in its CR LF form.
    logic_.text = textBox->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

void ReadingPacer::layoutPacer()
{
    // For the starting window of 9030 by 6555 twips: the band is 8610 wide, the text box is 6555 -
    // 1590 - 400 = 4565 high, the speed panel's left edge is 120 + 8610 - 3300 = 5430, and the
    // path label's top is 1590 + 4565 + 76 = 6231.
    const int width = pixelsToTwips(this->width());
    const int height = pixelsToTwips(this->height());
    const int bandWidth = width - kBandLeft - 300;
    logic_.bandWidthTwips = bandWidth;
    frame_->layoutFrame();
    placeTwips(headBand, kBandLeft, kBandTop, bandWidth, kBandHeight);
    const int textHeight = std::max(0, height - kTextTop - 400);
    placeTwips(textBox, kBandLeft, kTextTop, bandWidth, textHeight);
    placeTwips(speedPanel, kBandLeft + bandWidth - 3300, kTextTop);
    pathLabel->adjustSize();
    placeTwips(pathLabel, kBandLeft, kTextTop + textHeight + 76);
    shrinkLabel->adjustSize();
    placeTwips(shrinkLabel, pixelsToTwips(frame_->titleStrip()->width()) - 600, 90);
    // The full height is remembered so that toggleShrunk() can restore it. Shrinking does not lay
    // the window out again, so it keeps the unshrunk value.
    fullHeightTwips_ = height;
    speedPanel->raise();
}

void ReadingPacer::toggleShrunk()
{
    if (!shrunk_) {
        shrunk_ = true;
        // Shrinking cuts the window off at the tool row's top, leaving only the title and the
        // band.
        resize(width(), panelToggle->y());
        shrinkLabel->setText(QStringLiteral(">>1 "));
    } else {
        shrunk_ = false;
        resize(width(), twipsToPixels(fullHeightTwips_));
        layoutPacer();
        shrinkLabel->setText(QStringLiteral(">>2 "));
    }
    frame_->layoutFrame();
    frame_->setRoundRegion();
}

void ReadingPacer::toggleMaximised()
{
    if (!maximised_) {
        // Unshrinking first makes the saved geometry the full-height one, so restoring from
        // maximised gives the whole window back.
        if (shrunk_)
            toggleShrunk();
        savedGeometry_ = geometry();
        setGeometry(screen()->geometry());
        maximised_ = true;
    } else {
        setGeometry(savedGeometry_);
        maximised_ = false;
    }
    layoutPacer();
    frame_->setRoundRegion();
    maximiseButton->setVisible(!maximised_);
    restoreButton->setVisible(maximised_);
}

bool ReadingPacer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == textBox->viewport() && type == QEvent::MouseButtonRelease) {
        // The caret position in the edit box is mapped back into the logic's CR LF text, the
        // reverse of shownPosition().
        logic_.textReleased(PacerLogic::textPosition(logic_.text, textBox->textCursor().position()));
        showLogic();
    } else if (watched == frame_->titleStrip() && type == QEvent::MouseButtonDblClick) {
        toggleMaximised();
        // The event is consumed so that the double click goes no further.
        return true;
    } else if (watched == shrinkLabel && type == QEvent::MouseButtonRelease) {
        toggleShrunk();
        return true;
    } else if (watched == speedPanel && type == QEvent::MouseButtonRelease) {
        // Clicking the panel's own background hides it, and the toggle's caption is reset to
        // match.
        speedPanel->hide();
        panelToggle->setCaption(QStringLiteral(">>>"));
    } else if (type == QEvent::MouseButtonRelease) {
        // qobject_cast gives null for anything that is not a label, and indexOf then gives -1, so
        // only swatches recolour the run.
        const int swatch = int(colourSwatches_.indexOf(qobject_cast<QLabel*>(watched)));
        if (swatch >= 0)
            setTextColour(colouredRun, colourSwatches_[swatch]->palette().color(QPalette::Window));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace reader
